#pragma once

#include <functional>
#include <optional>
#include <string>

namespace smb3::ui {

class MainWindow;

// Starts the editor as smb3edit does, on `romPath` or on the image the start-up input
// box asks for, and runs its window until it closes. `shown` (if any) is told when the
// main window is first shown. The exit status: 1 when there was no image to edit.
int runEditor(const std::optional<std::string>& romPath, const std::string& settingsDir,
              const std::function<void(MainWindow&)>& shown = {});

} // namespace smb3::ui

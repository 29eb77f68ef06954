#include "ui/run_editor.h"

#include <QApplication>

#include "shell/editor.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace smb3::ui {

int runEditor(const std::optional<std::string>& romPath, const std::string& settingsDir,
              const std::function<void(MainWindow&)>& shown) {
    QtHost host;
    shell::Editor editor(host, settingsDir);
    if (!editor.startup(romPath))
        return 1; // no image to edit: cancelled, or the one chosen can't be used
    MainWindow window(editor, host);
    window.show();
    if (shown)
        shown(window);
    return QApplication::exec();
}

} // namespace smb3::ui

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace smb3::shell {

// The four settings kept in "Tarnek.ini", the zoom of the main window, the command
// that starts an emulator and the images opened last.
struct Settings {
    std::string lastFileName = "smario3.nes"; // "Load"/"Filename"
    // "Load"/"Recent1" to "Recent5": most recent first, at most kRecentImages.
    std::vector<std::string> recentImages;
    int startMapNumber = 1; // 1-9
    bool viewMapSprites = false;
    bool viewLevelBackg = false;
    int zoom = 1;                // 1-4
    bool askUnsaved = true;      // "Options"/"AskUnsaved": ask before dropping unsaved edits
    bool enemyLabels = false;    // "Options"/"EnemyLabels": each enemy's type and name shown
    std::string emulatorCommand; // "Options"/"Emulator"; empty: a known emulator on the PATH
    // "Options"/"WindowWidth" and "WindowHeight": the main window's size in screen
    // pixels as it was last; 0 when none is kept (nor written).
    int windowWidth = 0;
    int windowHeight = 0;
};

// The leading decimal number of a text (blanks and a sign allowed before it), 0 when
// there is none; saturates instead of overflowing.
long long leadingNumber(const std::string& text);

// " 1" for values from 0 up, "-1" below: a leading blank where a sign would stand.
std::string formatNumber(long long value);

std::string settingsFilePath(const std::string& settingsDir);
Settings readSettings(const std::string& file);
// Writes the four settings (then the zoom, the question's option, the window's size
// when one is kept and the recent images) in their order. On failure the old file
// stays whole and the message for the user is returned ("The settings could not be
// written to ..."). The emulator command is written by its dialog when it is set.
std::optional<std::string> writeSettings(const std::string& file, const Settings& s);

} // namespace smb3::shell

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/zoom_fit.h"

namespace smb3::window {
class DialogModel;
}

namespace smb3::shell {

enum class MessageIcon { Critical, Exclamation, Information };

// The answers to the question about unsaved edits.
enum class Answer { Save, Discard, Cancel };

// The message when the settings could not be written as the window closed (a front
// end on the command line says it on standard error too).
inline constexpr const char* kSettingsNotWritten = "Can't write the settings!";
// The title of the question before writing into an image that fails the file check.
inline constexpr const char* kUnexpectedImageWrite = "Write to an unexpected image?";

// What the editor needs from the front end that shows it: the window (Qt) or a
// headless replay. The editor never calls a front end any other way.
class Host {
public:
    virtual ~Host() = default;

    virtual void showMessage(const std::string& title, const std::string& text,
                             MessageIcon icon) = 0;
    // A question box with Save, Discard and Cancel. Without a window to ask in, the
    // edits are discarded, as the editor always did.
    virtual Answer askSaveChanges(const std::string& title, const std::string& text) {
        (void)title, (void)text;
        return Answer::Discard;
    }
    // A question with the buttons "Write anyway" and Cancel, Cancel the default: true to
    // write. Without a window to ask in, nothing is written.
    virtual bool confirmWrite(const std::string& title, const std::string& text) {
        (void)title, (void)text;
        return false;
    }
    // A message box with buttons that run commands besides its OK ("Save a copy as ...",
    // "Reload"): the index of the one pressed, or -1 for OK or the close box. Without a
    // window it is a message, and OK.
    virtual int showMessageWithChoices(const std::string& title, const std::string& text,
                                       MessageIcon icon, const std::vector<std::string>& choices) {
        (void)choices;
        showMessage(title, text, icon);
        return -1;
    }
    // A short note for the status bar, shown for a few seconds ("Saved World 3 to ...").
    virtual void statusMessage(const std::string& text) { (void)text; }

    // A modal input box; nullopt when cancelled.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // The About box; a front end may add what it knows of itself.
    virtual void showAbout(const std::string& title, const std::string& text) {
        showMessage(title, text, MessageIcon::Information);
    }

    virtual void splashShow(const std::string& /*versionText*/) {}
    virtual void splashProgress(int /*progressValue*/) {} // 0 to 1,000,000
    virtual void splashClose() {}

    // Runs the entry transition: calls drawFrame(ms elapsed) until `durationMs` have
    // passed, showing the view after each frame. A headless host may skip it.
    virtual void playEntryTransition(double durationMs,
                                     const std::function<void(double)>& drawFrame) {
        (void)durationMs, (void)drawFrame;
    }

    // The map tool window's visibility or contents changed: show the editor's
    // mapToolWindow() when there is one, hide it otherwise.
    virtual void mapToolChanged() {}

    // Where the main window stands on the screen, for placing the tool window beside
    // it; nullopt when there is no screen (replay).
    struct ScreenPlacement {
        int mainLeft = 0, mainTop = 0, mainWidth = 0; // outer frame, pixels
        int screenWidth = 0;
        int toolLeft = 0;         // the tool window's current left edge
        double logicalDpi = 96.0; // pixels per inch
    };
    virtual std::optional<ScreenPlacement> screenPlacement() { return std::nullopt; }
    virtual void moveMapTool(int left, int top) { (void)left, (void)top; }

    // The main window on its screen, for the zooms that fit; nullopt when there is no
    // screen (replay).
    virtual std::optional<WindowRoom> windowRoom() { return std::nullopt; }

    // Runs a modal dialog until its OK or Cancel (or its close box).
    virtual void runDialog(window::DialogModel& dialog) { (void)dialog; }

    // A file dialog: the file picked, or nullopt when cancelled (or there is none to
    // show, as in a replay). `forSaving` asks for a name to write, else an existing file.
    struct FileChoice {
        std::string title;
        std::string startPath; // the file or folder it opens at
        std::string filter;    // Qt's form: "Patches (*.ips *.bps);;All files (*)"
        bool forSaving = false;
    };
    virtual std::optional<std::string> chooseFile(const FileChoice& choice) {
        (void)choice;
        return std::nullopt;
    }

    // The system clipboard's text, for Cut, Copy and Paste. A host without one (a
    // replay, a test) keeps the text itself.
    virtual std::string clipboardText() { return m_clipboard; }
    virtual void setClipboardText(const std::string& text) { m_clipboard = text; }
    // Whether the clipboard holds any text, without reading it.
    virtual bool clipboardHasText() { return !m_clipboard.empty(); }

    // The object palette's visibility, entries or choice changed: show the editor's
    // objectPalette() when there is one, hide it otherwise.
    virtual void objectPaletteChanged() {}

private:
    std::string m_clipboard;
};

} // namespace smb3::shell

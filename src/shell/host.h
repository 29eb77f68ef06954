#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/zoom_fit.h"

namespace smb3::gfx {
class DialogModel;
}

namespace smb3::shell {

enum class MessageIcon { Critical, Exclamation, Information };

// What the editor needs from the front end that shows it: the window (Qt) or a
// headless replay. The editor never calls a front end any other way.
class Host {
public:
    virtual ~Host() = default;

    virtual void showMessage(const std::string& title, const std::string& text,
                             MessageIcon icon) = 0;
    // A modal input box; nullopt when cancelled.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // A file chooser for the image to open, starting beside `startPath`; nullopt when
    // cancelled.
    virtual std::optional<std::string> chooseImageFile(const std::string& title,
                                                       const std::string& startPath) {
        (void)title, (void)startPath;
        return std::nullopt;
    }
    // The About box; a front end may add what it knows of itself.
    virtual void showAbout(const std::string& title, const std::string& text) {
        showMessage(title, text, MessageIcon::Information);
    }

    virtual void splashShow(const std::string& /*versionText*/) {}
    virtual void splashProgress(int /*progressValue*/) {} // 0 to 1,000,000
    virtual void splashClose() {}

    // Runs the entry transition: calls drawFrame(ms elapsed) until 550 ms have passed,
    // showing the view after each frame. A headless host may skip it.
    virtual void playEntryTransition(const std::function<void(double)>& drawFrame) {
        (void)drawFrame;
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
    virtual void runDialog(gfx::DialogModel& dialog) { (void)dialog; }
};

} // namespace smb3::shell

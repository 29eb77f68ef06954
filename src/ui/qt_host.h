#pragma once

#include <chrono>
#include <memory>

#include <QPointer>

#include "shell/host.h"

class QWidget;

namespace smb3::shell {
class Editor;
}

namespace smb3::ui {

class MainWindow;
class MapToolWindow;
class ObjectPaletteWindow;
class SplashWindow;

// The editor's outside world in the Qt program: message boxes, the input box, the
// splash window, the entry transition on the main window's view, the modal dialogs
// and the map tool window. The main window attaches itself and its editor once it
// exists; before that, boxes have no parent and there is no tool window.
class QtHost : public shell::Host {
public:
    QtHost();
    ~QtHost() override;

    void attach(MainWindow& window, shell::Editor& editor);

    void showMessage(const std::string& title, const std::string& text,
                     shell::MessageIcon icon) override;
    int showMessageWithChoices(const std::string& title, const std::string& text,
                               shell::MessageIcon icon,
                               const std::vector<std::string>& choices) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    shell::Answer askSaveChanges(const std::string& title, const std::string& text) override;
    // "Write anyway" and Cancel, Cancel the default (Enter and Esc both cancel).
    bool confirmWrite(const std::string& title, const std::string& text) override;
    void statusMessage(const std::string& text) override;
    // The editor's About box, with the Qt version the program runs on and was built with.
    void showAbout(const std::string& title, const std::string& text) override;

    void splashShow(const std::string& versionText) override;
    void splashProgress(int progressValue) override;
    void splashClose() override;
    const SplashWindow* splash() const { return m_splash.get(); }

    void playEntryTransition(double durationMs,
                             const std::function<void(double)>& drawFrame) override;

    // Runs the dialog over the main window until its model is finished, then shows
    // the editor's state again.
    void runDialog(window::DialogModel& dialog) override;
    // A Qt file dialog over the window in front (the open dialog, else the main window).
    std::optional<std::string> chooseFile(const FileChoice& choice) override;

    void mapToolChanged() override;
    std::optional<ScreenPlacement> screenPlacement() override;
    void moveMapTool(int left, int top) override;
    std::optional<shell::WindowRoom> windowRoom() override;
    // The tool window while the editor shows one, else nullptr.
    MapToolWindow* mapToolWindow() const;

    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    // Whether the system clipboard holds text, asked of it once after each change:
    // on X every question is a round trip to the server, and the editor asks after
    // every event.
    bool clipboardHasText() override;
    void clipboardChanged() { m_clipboardKnown = false; }
    void objectPaletteChanged() override;
    // The object palette window while the editor shows it, else nullptr.
    ObjectPaletteWindow* objectPaletteWindow() const;
    // A shown palette moves beside the main window again (after a zoom).
    void placeObjectPalette();

private:
    void dropMapTool();
    void mapToolCloseBox();
    int mapToolZoom(const window::DialogModel& model) const;

    MainWindow* m_main = nullptr;
    QWidget* m_view = nullptr;
    shell::Editor* m_editor = nullptr;
    bool m_clipboardKnown = false;
    bool m_clipboardHasText = false;
    std::unique_ptr<SplashWindow> m_splash;
    std::chrono::steady_clock::time_point m_splashShown; // when the bar was last shown
    // A child of the main window; it may go with it.
    QPointer<MapToolWindow> m_tool;
    QPointer<ObjectPaletteWindow> m_palette;
};

} // namespace smb3::ui

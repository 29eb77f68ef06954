#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QFont>
#include <QMainWindow>

#include "shell/editor.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace smb3::ui {

class KeysWindow;
class OverviewWindow;
class QtHost;
class StatusLine;
class ViewWidget;
class WindowGoneWatch;

// A panel text as a label shows it: each of "\n\r", "\r\n", "\r" and "\n" is one
// line break (the editor writes LF CR between lines and a lone CR in sprite texts).
QString labelText(const std::string& text);

// The editor's main window: the view, the four panel labels, the Save and Reload
// buttons and the menu bar built from the editor's menu tree. Every key, click,
// menu item and button goes to the editor, and the window then shows the editor's
// state again; the editor and the host belong to the caller.
class MainWindow : public QMainWindow {
public:
    MainWindow(shell::Editor& editor, QtHost& host);

    // Shows what the editor holds now: view, panel, caption, menu items and zoom.
    void refresh();
    // The keys go to the main window again (after a click in a tool window).
    void takeKeys();

    ViewWidget* view() const { return m_view; }
    QLabel* panelLabel(int index) const { return m_labels.at(index); }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* reloadButton() const { return m_reload; }
    StatusLine* statusLine() const { return m_status; }
    // The action (or submenu action) of the menu item with that internal name.
    QAction* action(const std::string& name) const;
    // The keys window while "&Keys ..." has made one, else nullptr.
    KeysWindow* keysWindow() const { return m_keys; }
    // The scroll bars beside the view, each hidden while its whole extent is in view.
    QScrollBar* horizontalBar() const { return m_horizontalBar; }
    QScrollBar* verticalBar() const { return m_verticalBar; }
    // The overview tool window while "&Overview" is checked, else nullptr.
    OverviewWindow* overviewWindow() const;
    // The window on its screen: the available area, the client area at zoom 1 and
    // what the zoom does not enlarge.
    shell::WindowRoom roomOnScreen() const;
    // What "&Quit" does after the editor asked for it; ending the event loop unless
    // set otherwise.
    void onQuit(std::function<void()> quit) { m_quit = std::move(quit); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeView();
    void buildMenus();
    void syncMenus();
    void applyZoom(int zoom);
    void fitToScreen();
    void syncKeysWindow();
    void handleKey(QKeyEvent* event);
    void afterCommand();
    void syncShortcuts(QAction& action, const shell::MenuItem& item);
    void endLoop();
    void giveKeysToView();
    void windowGone();
    // The resizable client area (main_window_size.cpp).
    void makeScrollBars();
    void clientResized(bool byUser);
    void layoutClient();
    void syncScrollBars();
    void scrollBarMoved();
    void setClientSize(QSize size, bool byUser);
    QSize fittedClientSize(QSize wanted) const; // as large as the screen has room for
    void sizeForZoom();
    void restoreWindowSize();
    void syncOverview();
    void placeOverview();

    shell::Editor& m_editor;
    QtHost& m_host;
    QWidget* m_central = nullptr;
    ViewWidget* m_view = nullptr;
    std::array<QLabel*, 4> m_labels{};
    QPushButton* m_save = nullptr;
    QPushButton* m_reload = nullptr;
    StatusLine* m_status = nullptr;
    QScrollBar* m_horizontalBar = nullptr;
    QScrollBar* m_verticalBar = nullptr;
    OverviewWindow* m_overview = nullptr;
    bool m_sizing = false; // the window is taking a size of its own choosing
    KeysWindow* m_keys = nullptr;
    int m_keysZoom = 0; // the zoom at which the keys window was put beside this one
    bool m_watchingScreen = false;
    std::vector<std::pair<std::string, QAction*>> m_actions;
    std::vector<shell::MenuItem> m_shownItems; // each action's item as last shown, in order
    QFont m_baseFont;
    int m_zoom = 0;
    bool m_quitting = false;
    WindowGoneWatch* m_goneWatch = nullptr;
    std::function<void()> m_quit;
};

} // namespace smb3::ui

#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "shell/client_layout.h"
#include "ui/key_codes.h"
#include "ui/keys_window.h"
#include "ui/menu_items.h"
#include "ui/qt_host.h"
#include "ui/scaling.h"
#include "ui/status_line.h"
#include "ui/view_widget.h"
#include "ui/window_gone.h"

namespace smb3::ui {

namespace {

constexpr std::array<const char*, 4> kLabelTips{
    "What is selected: the map pointer, map sprite, object or enemy",
    "Where it stands: X (column) and Y (row)",
    "The type of the tile under the cursor, or the object set",
    "More about it: the tile's name, where the pointer leads, the sprite's item, the "
    "object's bank and type, or the enemy's name"};
constexpr const char* kSaveTip = "Write the world map or the level into the image (Ctrl+S)";
constexpr const char* kReloadTip = "Read the world map or the level again from the image";

// The client area. It holds the keyboard focus and gives every key to the main
// window's handler, Tab included: there is no focus chain to move along.
class KeyTarget : public QWidget {
public:
    KeyTarget(std::function<void(QKeyEvent*)> onKey, QWidget* parent)
        : QWidget(parent), m_onKey(std::move(onKey)) {
        setFocusPolicy(Qt::StrongFocus);
    }

    // The window took another size (the user, a zoom or a restored size).
    void onResize(std::function<void()> handler) { m_onResize = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override { m_onKey(event); }
    bool focusNextPrevChild(bool) override { return false; }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (m_onResize)
            m_onResize();
    }

private:
    std::function<void(QKeyEvent*)> m_onKey;
    std::function<void()> m_onResize;
};

QPushButton* makeButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Space and Enter are editing keys; a focused button would take them.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

// Whether the two items show the same in a menu (the submenus aside).
bool looksAlike(const shell::MenuItem& a, const shell::MenuItem& b) {
    return a.name == b.name && a.caption == b.caption && a.shortcuts == b.shortcuts &&
           a.checkable == b.checkable && a.checked == b.checked && a.enabled == b.enabled &&
           a.visible == b.visible && a.tooltip == b.tooltip;
}

} // namespace

QString labelText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            out += c;
            continue;
        }
        // Only the opposite character completes a pair and is skipped. "A\n\rB" becomes "A\nB",
        // while "A\n\nB" keeps both breaks, so empty lines survive.
        const char pair = c == '\n' ? '\r' : '\n';
        if (i + 1 < text.size() && text[i + 1] == pair)
            ++i;
        out += '\n';
    }
    return QString::fromStdString(out);
}

MainWindow::MainWindow(shell::Editor& editor, QtHost& host) : m_editor(editor), m_host(host) {
    auto* central = new KeyTarget([this](QKeyEvent* e) { handleKey(e); }, this);
    central->onResize([this] { clientResized(true); });
    m_central = central;
    setCentralWidget(m_central);

    makeView();
    for (size_t i = 0; i < m_labels.size(); ++i) {
        QLabel*& label = m_labels[i];
        label = new QLabel(m_central);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setToolTip(kLabelTips[i]);
    }
    m_baseFont = editorFont();
    m_save = makeButton("Save", m_central);
    m_reload = makeButton("Reload", m_central);
    m_save->setToolTip(kSaveTip);
    m_reload->setToolTip(kReloadTip);
    connect(m_save, &QPushButton::clicked, this, [this] {
        m_editor.save();
        afterCommand();
    });
    connect(m_reload, &QPushButton::clicked, this, [this] {
        m_editor.reload();
        afterCommand();
    });
    m_status = new StatusLine(this);
    setStatusBar(m_status);
    makeScrollBars();

    buildMenus();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        m_host.clipboardChanged();
        m_editor.clipboardChanged();
        syncMenus();
    });
    // The window is no smaller than the client area of the game's view at the zoom.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    m_goneWatch = new WindowGoneWatch(*this, [this] { windowGone(); });
    host.attach(*this, m_editor);
    refresh();
    restoreWindowSize();
    fitToScreen(); // a saved zoom too large for the screen is lowered at once
    m_central->setFocus();
}

// The view hands the mouse on to the editor, and shows what it drew after each event.
void MainWindow::makeView() {
    m_view = new ViewWidget(m_editor.view(), m_central, m_editor.zoom());
    m_view->onPress([this](int button, int shift, double x, double y) {
        m_editor.mouseDown(button, shift, x, y);
        afterCommand();
    });
    m_view->onMove([this](int button, int shift, double x, double y) {
        m_editor.mouseMove(button, shift, x, y);
        afterCommand();
    });
    m_view->onRelease([this](int button, int shift, double x, double y) {
        m_editor.mouseUp(button, shift, x, y);
        afterCommand();
    });
    m_view->onLeave([this] {
        m_editor.mouseLeftView();
        afterCommand();
    });
    m_view->onWheel([this](int delta, int shift, double x, double y) {
        m_editor.wheel(delta, shift, x, y);
        afterCommand();
    });
}

QAction* MainWindow::action(const std::string& name) const {
    for (const auto& [itemName, action] : m_actions)
        if (itemName == name)
            return action;
    return nullptr;
}

void MainWindow::buildMenus() {
    for (const shell::Menu& menu : m_editor.menus()) {
        QMenu* qmenu = menuBar()->addMenu(QString::fromStdString(menu.caption));
        if (menu.name == "Levels")
            connect(qmenu, &QMenu::aboutToShow, this, [this] {
                m_editor.openLevelsMenu();
                syncMenus();
            });
        // A menu opened from the keyboard leaves the menu bar holding the keyboard
        // after it closes; the keys go back to the view, once no other menu is open.
        connect(qmenu, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::activePopupWidget())
                    m_central->setFocus(Qt::OtherFocusReason);
            });
        });
        addMenuItems(*qmenu, menu.items, [this](const shell::MenuItem& item, QAction& action) {
            if (item.submenu.empty())
                connect(&action, &QAction::triggered, this, [this, name = item.name] {
                    m_editor.menuCommand(name);
                    afterCommand();
                });
            m_actions.emplace_back(item.name, &action);
        });
    }
}

// Some items give their shortcut to another in some modes (Ctrl+X, Ctrl+V).
void MainWindow::syncShortcuts(QAction& action, const shell::MenuItem& item) {
    const QList<QKeySequence> shortcuts = shortcutsOf(item);
    if (action.shortcuts() != shortcuts)
        action.setShortcuts(shortcuts);
}

void MainWindow::syncMenus() {
    // Kept current after every event, not only when a menu drops down, so that
    // the shortcut of an item that is off does nothing. An action is set again only
    // when its item looks otherwise than when it was last shown, or than it does.
    m_shownItems.resize(m_actions.size());
    for (size_t i = 0; i < m_actions.size(); ++i) {
        const shell::MenuItem* item = shell::findMenuItem(m_editor.menus(), m_actions[i].first);
        QAction& action = *m_actions[i].second;
        // A click on a checkable item checks its action before the editor is asked.
        if (!item || (looksAlike(*item, m_shownItems[i]) &&
                      (!item->checkable || action.isChecked() == item->checked)))
            continue;
        action.setText(QString::fromStdString(item->caption));
        // A disabled item keeps its shortcut in the menu: the user sees what it will be.
        action.setEnabled(item->enabled);
        action.setToolTip(QString::fromStdString(item->tooltip)); // none: the caption
        syncShortcuts(action, *item);
        action.setVisible(item->visible);
        if (item->checkable)
            action.setChecked(item->checked);
        m_shownItems[i] = *item;
        m_shownItems[i].submenu.clear(); // only the item itself is compared
    }
}

void MainWindow::applyZoom(int zoom) {
    m_zoom = zoom;
    m_view->setZoom(zoom);
    const QFont font = scaledFont(m_baseFont, zoom);
    for (QLabel* label : m_labels)
        label->setFont(font);
    m_save->setFont(font);
    m_reload->setFont(font);
    sizeForZoom(); // the window takes its new size now, not at the next event
    m_editor.mainWindowResized();
    m_host.placeObjectPalette(); // beside the window as it now stands
}

// A window manager gives the window its new place and size some time after a zoom
// asked for them, and the user moves it: the palette follows where it now stands.
void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    m_host.placeObjectPalette();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    m_host.placeObjectPalette();
}

// A click in a tool window made it the active window; a window manager may make it so
// only after the click's handler has run, so the main window takes the keys again once
// the events waiting now are done.
void MainWindow::takeKeys() {
    giveKeysToView();
    QTimer::singleShot(0, this, [this] { giveKeysToView(); });
}

void MainWindow::giveKeysToView() {
    raise();
    activateWindow();
    m_central->setFocus(Qt::OtherFocusReason);
}

shell::WindowRoom MainWindow::roomOnScreen() const {
    const QRect area = screen()->availableGeometry();
    QSize outer = frameGeometry().size();
    if (outer == size()) // not shown yet: the title bar is not known
        outer.rheight() += style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize client = m_central->size();
    return {area.width(),
            area.height(),
            shell::kSmallestClientWidth,
            shell::kSmallestClientHeight,
            outer.width() - client.width(),
            outer.height() - client.height()};
}

void MainWindow::fitToScreen() {
    m_editor.fitZoomToScreen();
    refresh();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    m_goneWatch->watch();
    if (!m_watchingScreen && windowHandle()) {
        m_watchingScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { fitToScreen(); });
    }
    fitToScreen(); // the frame is known now
}

void MainWindow::syncKeysWindow() {
    if (!m_editor.keysWindowShown()) {
        if (m_keys)
            m_keys->hide();
        return;
    }
    if (!m_keys)
        m_keys = new KeysWindow(
            [this] {
                m_editor.closeKeysWindow();
                activateWindow(); // the keys act here
            },
            this);
    // It opens beside the main window, and goes beside it again when either of them
    // changes size.
    const bool resized = m_keys->showText(m_editor.keysWindowText());
    if (resized || !m_keys->isVisible() || m_keysZoom != m_zoom) {
        m_keysZoom = m_zoom;
        if (const QScreen* where = screen())
            m_keys->placeBeside(frameGeometry(), *where);
    }
    if (!m_keys->isVisible())
        m_keys->show();
}

void MainWindow::refresh() {
    if (m_editor.zoom() != m_zoom)
        applyZoom(m_editor.zoom());
    m_view->showChanges();
    layoutClient();
    syncScrollBars();
    const auto& panel = m_editor.panel();
    for (size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(labelText(panel[i]));
    setWindowTitle(QString::fromStdString(m_editor.caption()));
    syncMenus();
    m_status->show(m_editor.status());
    m_view->setToolTip(QString::fromStdString(m_editor.recordTip()));
    syncKeysWindow();
    syncOverview();
}

void MainWindow::afterCommand() {
    if (m_editor.quitRequested()) {
        // "&Quit" ends the program without the shutdown of a closed window.
        endLoop();
        return;
    }
    refresh();
}

void MainWindow::endLoop() {
    m_quitting = true;
    m_goneWatch->stop();
    if (m_quit)
        m_quit();
    else
        QCoreApplication::exit(0);
}

// Destroyed from outside, the window can ask nothing: the edits go unsaved and the
// program ends rather than running on without a window.
void MainWindow::windowGone() {
    m_editor.windowGone();
    endLoop();
}

void MainWindow::handleKey(QKeyEvent* event) {
    // An ignored key event would travel up from the client area to this window's keyPressEvent()
    // and be handled twice.
    event->accept();
    const int code = virtualKeyCode(event->key(), event->modifiers());
    if (code == 0)
        return;
    m_editor.keyDown(code, modifierSet(event->modifiers()));
    afterCommand();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    handleKey(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Cancel in the question about unsaved edits keeps the window open.
    m_editor.keepWindowSize(width(), height());
    if (!m_quitting && !m_editor.close()) {
        event->ignore();
        return;
    }
    m_goneWatch->stop();
    event->accept();
}

} // namespace smb3::ui

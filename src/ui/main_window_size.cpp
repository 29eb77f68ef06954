// The main window's resizable client area: the view's room, the layout around it, the
// scroll bars, the window's kept size and the overview window.
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include "shell/client_layout.h"
#include "ui/main_window.h"
#include "ui/overview_window.h"
#include "ui/tool_placement.h"
#include "ui/view_scroll_bar.h"
#include "ui/view_widget.h"

namespace smb3::ui {

namespace {

QRect rectOf(const shell::ClientBox& b) {
    return {b.x, b.y, b.width, b.height};
}

QScrollBar* makeBar(Qt::Orientation orientation, QWidget* parent) {
    auto* bar = new ViewScrollBar(orientation, parent);
    bar->setFocusPolicy(Qt::NoFocus); // the keys belong to the client area
    bar->hide();
    return bar;
}

void showRange(QScrollBar* bar, const shell::Editor::ScrollRange& range) {
    const QSignalBlocker quiet(bar); // the editor's own scroll is no move of the bar
    bar->setRange(0, range.last);
    bar->setPageStep(range.page);
    bar->setSingleStep(1);
    bar->setValue(range.position);
    bar->setVisible(range.last > 0);
}

} // namespace

OverviewWindow* MainWindow::overviewWindow() const {
    return m_overview;
}

void MainWindow::makeScrollBars() {
    m_horizontalBar = makeBar(Qt::Horizontal, m_central);
    m_verticalBar = makeBar(Qt::Vertical, m_central);
    for (QScrollBar* bar : {m_horizontalBar, m_verticalBar})
        connect(bar, &QScrollBar::valueChanged, this, [this] { scrollBarMoved(); });
}

// The view takes the room the client area has for it, in whole blocks of the zoom; a
// size the user gave is the one the zooms keep.
void MainWindow::clientResized(bool byUser) {
    if (m_sizing || m_zoom == 0)
        return;
    const game::ViewSize before = m_editor.window().viewRoom;
    m_editor.clientResized(m_central->width(), m_central->height(), byUser);
    if (m_editor.window().viewRoom != before)
        refresh();
}

void MainWindow::layoutClient() {
    const shell::ClientLayout at = shell::layoutClient(m_editor.viewSize(), m_zoom);
    m_view->move(at.view.x, at.view.y); // the view widget takes the size of its picture
    for (size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setGeometry(rectOf(at.labels[i]));
    m_save->setGeometry(rectOf(at.save));
    m_reload->setGeometry(rectOf(at.reload));
    m_horizontalBar->setGeometry(rectOf(at.horizontalBar));
    m_verticalBar->setGeometry(rectOf(at.verticalBar));
}

void MainWindow::syncScrollBars() {
    showRange(m_horizontalBar, m_editor.horizontalScroll());
    showRange(m_verticalBar, m_editor.verticalScroll());
}

void MainWindow::scrollBarMoved() {
    m_editor.scrollTo(m_horizontalBar->value(), m_verticalBar->value());
    afterCommand();
}

// The window takes the size of that client area plus its bars at once, and can then be
// made larger (or smaller, down to the game's view) again.
void MainWindow::setClientSize(QSize size, bool byUser) {
    m_sizing = true;
    m_central->setFixedSize(size);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    m_central->setMinimumSize(shell::kSmallestClientWidth * m_zoom,
                              shell::kSmallestClientHeight * m_zoom);
    m_central->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    layout()->activate();
    m_sizing = false;
    clientResized(byUser);
}

QSize MainWindow::fittedClientSize(QSize wanted) const {
    if (!screen())
        return wanted;
    const shell::WindowRoom room = roomOnScreen();
    const shell::WindowSize fitted = shell::fitWindowSize(
        {wanted.width(), wanted.height()},
        {shell::kSmallestClientWidth * m_zoom, shell::kSmallestClientHeight * m_zoom},
        {room.availableWidth, room.availableHeight}, room.fixedWidth, room.fixedHeight);
    return {fitted.width, fitted.height};
}

// A new zoom keeps the window's size, as far as the zoom's smallest window and the
// screen let it.
void MainWindow::sizeForZoom() {
    const shell::WindowSize client = m_editor.zoomedClientSize();
    setClientSize({client.width, client.height}, false);
}

// The size kept from the last run, made smaller where it does not fit the screen.
void MainWindow::restoreWindowSize() {
    const auto [width, height] = m_editor.keptWindowSize();
    if (width <= 0 || height <= 0)
        return;
    const QSize bars = size() - m_central->size();
    setClientSize(fittedClientSize(QSize(width, height) - bars), true);
}

void MainWindow::syncOverview() {
    if (!m_editor.overviewShown()) {
        if (m_overview) {
            m_overview->hide();
            m_overview->deleteLater(); // this may run in its own close event
            m_overview = nullptr;
        }
        return;
    }
    if (!m_overview) {
        m_overview = new OverviewWindow(m_editor.overview(), this);
        m_overview->onPress([this](double x, double y) {
            m_editor.overviewPress(x, y);
            afterCommand();
        });
        m_overview->onWidth([this](int width) {
            m_editor.setOverviewWidth(width);
            if (m_overview)
                m_overview->refresh();
        });
        m_overview->onCloseBox([this] {
            m_editor.closeOverview();
            afterCommand(); // the check mark goes
            activateWindow();
        });
        placeOverview();
        m_overview->show();
        placeOverview(); // its frame is known now
    }
    m_overview->refresh();
}

// A new overview window opens beside the main window, as the keys window does.
void MainWindow::placeOverview() {
    placeToolBeside(*m_overview, *this);
}

} // namespace smb3::ui

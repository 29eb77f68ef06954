#include "ui/map_tool_window.h"

#include <QCloseEvent>
#include <QPushButton>

#include "ui/control_panel.h"

namespace smb3::ui {

MapToolWindow::MapToolWindow(dialogs::MapToolModel& model, int zoom,
                             std::function<void()> onCloseBox, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_model(&model), m_onCloseBox(std::move(onCloseBox)) {
    setWindowTitle(QString::fromStdString(model.title()));
    // Shown beside the main window, which keeps the keys.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_panel = new ControlPanel(model, zoom, this);
    m_panel->onEvent([this] { used(); });
    // Space and Enter are editing keys of the main window, never a press of these.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setFocusPolicy(Qt::NoFocus);
    setFixedSize(m_panel->size());
}

int MapToolWindow::zoom() const {
    return m_panel->zoom();
}

void MapToolWindow::refresh() {
    m_panel->refresh();
}

void MapToolWindow::detach() {
    m_model = nullptr;
    m_panel->detach();
}

void MapToolWindow::used() {
    if (m_model && m_onUse)
        m_onUse();
}

void MapToolWindow::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    used();
}

// The window takes no keys. A window manager makes it the active window when it is
// clicked, at times only after the click's handler gave the keys back: they go back
// to the main window again whenever it becomes active.
bool MapToolWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        used();
    return handled;
}

void MapToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_model && m_onCloseBox)
        m_onCloseBox();
}

} // namespace smb3::ui

#include "ui/map_tool_window.h"

#include <QCloseEvent>

#include "ui/control_panel.h"

namespace smb3::ui {

MapToolWindow::MapToolWindow(worldmap::MapToolModel& model, std::function<void()> onCloseBox,
                             QWidget* parent)
    : QWidget(parent, Qt::Tool), m_model(&model), m_onCloseBox(std::move(onCloseBox)) {
    setWindowTitle(QString::fromStdString(model.title()));
    // Shown beside the main window, which keeps the keys.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_panel = new ControlPanel(model, 1, this);
    setFixedSize(m_panel->size());
}

void MapToolWindow::refresh() {
    m_panel->refresh();
}

void MapToolWindow::detach() {
    m_model = nullptr;
    m_panel->detach();
}

void MapToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_model && m_onCloseBox)
        m_onCloseBox();
}

} // namespace smb3::ui

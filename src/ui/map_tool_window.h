#pragma once

#include <functional>

#include <QWidget>

#include "worldmap/map_tool.h"

namespace smb3::ui {

class ControlPanel;

// The non-modal "Map objects" tool window beside the main window, built from the
// editor's tool model at zoom 1 (it keeps its size when the main window zooms, so
// that it fits the room left for it). Its close box runs `onCloseBox`; the host
// hides and deletes the window when the editor drops the model.
class MapToolWindow : public QWidget {
public:
    MapToolWindow(worldmap::MapToolModel& model, std::function<void()> onCloseBox, QWidget* parent);

    worldmap::MapToolModel* model() const { return m_model; }
    ControlPanel* panel() const { return m_panel; }
    // Shows the model again, its tile palette included.
    void refresh();
    // The model is gone: nothing of it is touched again.
    void detach();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    worldmap::MapToolModel* m_model;
    std::function<void()> m_onCloseBox;
    ControlPanel* m_panel = nullptr;
};

} // namespace smb3::ui

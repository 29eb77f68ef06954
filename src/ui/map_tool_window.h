#pragma once

#include <functional>

#include <QWidget>

#include "dialogs/map_tool.h"

namespace smb3::ui {

class ControlPanel;

// The non-modal "Map objects" tool window beside the main window, built from the
// editor's tool model at the zoom of the main window's view. Its close box runs
// `onCloseBox`; the host hides and deletes the window when the editor drops the model.
class MapToolWindow : public QWidget {
public:
    MapToolWindow(dialogs::MapToolModel& model, int zoom, std::function<void()> onCloseBox,
                  QWidget* parent);

    dialogs::MapToolModel* model() const { return m_model; }
    ControlPanel* panel() const { return m_panel; }
    int zoom() const;
    // What runs after every click in the window: the host gives the keys back to the
    // main window there, so that the editing keys go on working.
    void onUse(std::function<void()> handler) { m_onUse = std::move(handler); }
    // Shows the model again, its tile palette included.
    void refresh();
    // The model is gone: nothing of it is touched again.
    void detach();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void used();

    dialogs::MapToolModel* m_model;
    std::function<void()> m_onCloseBox;
    std::function<void()> m_onUse;
    ControlPanel* m_panel = nullptr;
};

} // namespace smb3::ui

#pragma once

#include <functional>

#include <QWidget>

#include "edit/overview.h"

namespace smb3::ui {

// The "Overview" tool window: the overview model's picture (the whole world map or
// level with the part in view outlined) at the window's width. A press or a drag with
// the left button runs `onPress` at the overview's pixel; a new width runs `onWidth`,
// after which refresh() takes the picture's new height. The close box runs `onCloseBox`.
class OverviewWindow : public QWidget {
public:
    using PressHandler = std::function<void(double, double)>;

    OverviewWindow(const edit::OverviewModel& model, QWidget* parent);

    void onPress(PressHandler handler) { m_press = std::move(handler); }
    void onWidth(std::function<void(int)> handler) { m_width = std::move(handler); }
    void onCloseBox(std::function<void()> handler) { m_closeBox = std::move(handler); }
    // Shows the model's picture as it is now; the window's height follows it.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void press(QMouseEvent* event);

    const edit::OverviewModel& m_model;
    PressHandler m_press;
    std::function<void(int)> m_width;
    std::function<void()> m_closeBox;
};

} // namespace smb3::ui

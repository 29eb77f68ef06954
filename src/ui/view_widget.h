#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QWidget>

#include "gfx/surface.h"

namespace smb3::ui {

// The main window's drawing surface: shows the editor's view surface enlarged by
// the integer zoom without smoothing, and hands presses and moves on to the editor
// in view pixels (the position divided by the zoom), with the button and modifier
// sets the editor's handlers take, and the wheel's angle delta likewise. The surface
// belongs to the editor.
//
// The enlarged picture is kept: what changed in the surface is enlarged once into it,
// and a paint copies the asked part of it to the screen without scaling.
class ViewWidget : public QWidget {
public:
    // button, modifier set, x and y in view pixels
    using MouseHandler = std::function<void(int, int, double, double)>;
    // angle delta (eighths of a degree), modifier set, x and y in view pixels
    using WheelHandler = std::function<void(int, int, double, double)>;

    // The surface is enlarged at once by `zoom`.
    ViewWidget(const gfx::Surface& surface, QWidget* parent, int zoom = 1);

    // Enlarges the surface whole by another zoom; nothing when it is the zoom already.
    void setZoom(int zoom);
    // Enlarges what changed in the surface since it was last shown and repaints that
    // part only; nothing when the surface is as shown. A surface of another size (the
    // view took another size) is enlarged whole and the widget takes its size.
    void showChanges();
    int zoom() const { return m_zoom; }
    void onPress(MouseHandler handler) { m_press = std::move(handler); }
    void onMove(MouseHandler handler) { m_move = std::move(handler); }
    void onRelease(MouseHandler handler) { m_release = std::move(handler); }
    void onWheel(WheelHandler handler) { m_wheel = std::move(handler); }
    // The mouse left the widget (no button held).
    void onLeave(std::function<void()> handler) { m_leave = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void deliver(const MouseHandler& handler, int button, QMouseEvent* event);
    // Brings the enlarged picture up to the surface; returns the part of the widget
    // that changed (empty when nothing did).
    QRect takeChanges();
    void enlargeAll();
    void enlarge(int x1, int y1, int x2, int y2); // a rectangle of m_shown into m_scaled

    const gfx::Surface& m_surface;
    int m_zoom = 1;
    gfx::Surface m_shown; // the surface as last enlarged
    // m_shown enlarged by the zoom. Its rows lie a little more than a row's width apart:
    // a copy between two pictures whose rows start at nearly the same place in a 4 KiB
    // page runs many times slower, and a screen's picture of 1024 pixels a row would
    // otherwise meet it row after row.
    std::vector<uint32_t> m_scaled;
    int m_scaledWidth = 0;
    int m_scaledHeight = 0;
    int m_stride = 0;
    MouseHandler m_press;
    MouseHandler m_move;
    MouseHandler m_release;
    WheelHandler m_wheel;
    std::function<void()> m_leave;
};

} // namespace smb3::ui

#include "ui/view_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "ui/key_codes.h"

namespace smb3::ui {

ViewWidget::ViewWidget(const gfx::Surface& surface, QWidget* parent)
    : QWidget(parent), m_surface(surface) {
    // The keys belong to the main window; a click here must not take them away.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves without a button tell the status bar where the mouse is
    setZoom(1);
}

void ViewWidget::setZoom(int zoom) {
    m_zoom = zoom;
    setFixedSize(m_surface.width() * zoom, m_surface.height() * zoom);
    update();
}

void ViewWidget::paintEvent(QPaintEvent*) {
    // The pixels are 0xFFRRGGBB, which is what Format_RGB32 reads; no copy is made.
    const QImage image(reinterpret_cast<const uchar*>(m_surface.data()), m_surface.width(),
                       m_surface.height(), QImage::Format_RGB32);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, m_surface.width() * m_zoom, m_surface.height() * m_zoom), image);
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    // Only the button that went down counts for a press; while a button is held
    // the widget keeps the mouse, so moves outside it still arrive here.
    deliver(m_press, buttonSet(event->button()), event);
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    deliver(m_move, buttonSet(event->buttons()), event);
}

void ViewWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
    if (!m_wheel)
        return;
    // Some systems turn Shift+wheel into a sideways delta: it is the same wheel.
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const QPointF pos = event->position() / m_zoom;
    m_wheel(delta, modifierSet(event->modifiers()), pos.x(), pos.y());
}

void ViewWidget::deliver(const MouseHandler& handler, int button, QMouseEvent* event) {
    event->accept();
    if (!handler)
        return;
    const QPointF pos = event->position() / m_zoom;
    handler(button, modifierSet(event->modifiers()), pos.x(), pos.y());
}

} // namespace smb3::ui

#include "ui/view_widget.h"

#include <algorithm>

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

#include "gfx/changes.h"
#include "gfx/scale.h"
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
    enlargeAll();
    update();
}

void ViewWidget::showChanges() {
    const QRect changed = takeChanges();
    if (!changed.isEmpty())
        update(changed);
}

void ViewWidget::enlargeAll() {
    m_shown = m_surface;
    gfx::scaleNearest(m_shown, m_zoom, m_scaled);
}

QRect ViewWidget::takeChanges() {
    const gfx::PixelRect r = gfx::changedRect(m_shown, m_surface);
    if (r.empty())
        return {};
    if (m_shown.width() != m_surface.width() || m_shown.height() != m_surface.height()) {
        enlargeAll();
    } else {
        for (int y = r.y1; y < r.y2; ++y)
            std::copy(m_surface.row(y) + r.x1, m_surface.row(y) + r.x2, m_shown.row(y) + r.x1);
        gfx::scaleNearestRect(m_shown, m_zoom, r.x1, r.y1, r.x2, r.y2, m_scaled);
    }
    return {r.x1 * m_zoom, r.y1 * m_zoom, (r.x2 - r.x1) * m_zoom, (r.y2 - r.y1) * m_zoom};
}

void ViewWidget::paintEvent(QPaintEvent* event) {
    // A repaint asked for without showChanges still shows the surface as it is now;
    // what changed outside the part asked for is painted next.
    const QRegion unpainted = QRegion(takeChanges()).subtracted(event->region());
    if (!unpainted.isEmpty())
        update(unpainted);
    // The pixels are 0xFFRRGGBB, which is what Format_RGB32 reads; no copy is made.
    const QImage image(reinterpret_cast<const uchar*>(m_scaled.data()), m_scaled.width(),
                       m_scaled.height(), QImage::Format_RGB32);
    const QRect part = event->rect() & image.rect();
    QPainter painter(this);
    painter.drawImage(part.topLeft(), image, part);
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

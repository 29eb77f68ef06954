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

namespace {

// Pixels between the end of one enlarged row and the start of the next: 64 bytes, so
// that from row to row the start moves by a cache line within a page.
constexpr int kRowGap = 16;

} // namespace

ViewWidget::ViewWidget(const gfx::Surface& surface, QWidget* parent, int zoom)
    : QWidget(parent), m_surface(surface), m_zoom(zoom) {
    // The keys belong to the main window; a click here must not take them away.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves without a button tell the status bar where the mouse is
    enlargeAll();
}

void ViewWidget::setZoom(int zoom) {
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    enlargeAll();
    update();
}

void ViewWidget::showChanges() {
    const QRect changed = takeChanges();
    if (!changed.isEmpty())
        update(changed);
}

// The widget takes the enlarged size of the surface: a zoom or a view of another size.
void ViewWidget::enlargeAll() {
    m_shown = m_surface;
    setFixedSize(m_shown.width() * m_zoom, m_shown.height() * m_zoom);
    m_scaledWidth = m_shown.width() * m_zoom;
    m_scaledHeight = m_shown.height() * m_zoom;
    m_stride = m_scaledWidth + kRowGap;
    m_scaled.assign(static_cast<size_t>(m_stride) * m_scaledHeight, 0xFF000000u);
    enlarge(0, 0, m_shown.width(), m_shown.height());
}

void ViewWidget::enlarge(int x1, int y1, int x2, int y2) {
    gfx::scaleNearestRect(m_shown, m_zoom, x1, y1, x2, y2,
                          gfx::PixelRows{m_scaled.data(), m_scaledWidth, m_scaledHeight, m_stride});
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
        enlarge(r.x1, r.y1, r.x2, r.y2);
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
    const QImage image(reinterpret_cast<const uchar*>(m_scaled.data()), m_scaledWidth,
                       m_scaledHeight, m_stride * 4, QImage::Format_RGB32);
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

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    // The button that went up.
    deliver(m_release, buttonSet(event->button()), event);
}

void ViewWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (m_leave)
        m_leave();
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
    const QPointF pos = event->position() / std::max(m_zoom, 1);
    handler(button, modifierSet(event->modifiers()), pos.x(), pos.y());
}

} // namespace smb3::ui

/*
 * Paints the overview model's picture and turns mouse and size changes into handler calls; the
 * model itself is only read here. A new width goes out through resizeEvent() to the handler, and
 * once the model has a picture of that width, refresh() sets the matching height. That resize
 * reaches resizeEvent() again, where the widths now agree and the exchange ends.
 */
#include "ui/overview_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace smb3::ui {

namespace {

constexpr int kSmallestWidth = 64;

} // namespace

OverviewWindow::OverviewWindow(const edit::OverviewModel& model, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_model(model) {
    setWindowTitle("Overview");
    // Shown beside the main window, which keeps the keys.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMinimumWidth(kSmallestWidth);
    resize(std::max(m_model.width(), kSmallestWidth), std::max(m_model.height(), 1));
}

void OverviewWindow::refresh() {
    const int height = std::max(m_model.height(), 1);
    if (height != this->height())
        setFixedHeight(height);
    update();
}

void OverviewWindow::paintEvent(QPaintEvent* event) {
    const gfx::Surface& picture = m_model.picture();
    QPainter painter(this);
    // WA_OpaquePaintEvent means Qt clears nothing beforehand, so the part the picture leaves
    // uncovered is filled here.
    painter.fillRect(event->rect(), Qt::black);
    if (picture.width() == 0 || picture.height() == 0)
        return;
    // The pixels are 0xFFRRGGBB, which is what Format_RGB32 reads; no copy is made.
    const QImage image(reinterpret_cast<const uchar*>(picture.data()), picture.width(),
                       picture.height(), picture.width() * 4, QImage::Format_RGB32);
    const QRect part = event->rect() & image.rect();
    painter.drawImage(part.topLeft(), image, part);
}

void OverviewWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        press(event);
}

void OverviewWindow::mouseMoveEvent(QMouseEvent* event) {
    // A move event's button() is NoButton, so the held buttons are tested instead.
    if (event->buttons() & Qt::LeftButton)
        press(event);
}

void OverviewWindow::press(QMouseEvent* event) {
    event->accept();
    if (!m_press)
        return;
    const QPointF at = event->position();
    // A drag can leave the window while the button is held; at width 256, x = 300 is reported as
    // 255.
    m_press(std::clamp(at.x(), 0.0, width() - 1.0), std::clamp(at.y(), 0.0, height() - 1.0));
}

void OverviewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_width && width() != m_model.width())
        m_width(width());
}

void OverviewWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_closeBox)
        m_closeBox();
}

} // namespace smb3::ui

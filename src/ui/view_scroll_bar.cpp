#include "ui/view_scroll_bar.h"

#include <cstdlib>

#include <QEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace smb3::ui {

namespace {

// How far Fusion's drawing of the slider's ends reaches either side of them.
constexpr int kEndReach = 4;

} // namespace

ViewScrollBar::ViewScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

bool ViewScrollBar::event(QEvent* event) {
    const bool handled = QScrollBar::event(event);
    // Fusion paints every pixel of a bar that is always shown: nothing behind it needs
    // painting first, and its pixels can be moved. (Polishing took that away, for bars
    // that fade in and out over what they scroll.)
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent,
                     style()->name().compare("fusion", Qt::CaseInsensitive) == 0 &&
                         !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this));
    return handled;
}

void ViewScrollBar::sliderChange(SliderChange change) {
    const QRect before = m_slider;
    const int valueBefore = m_value;
    m_slider = sliderRect();
    m_value = value();
    const auto atEnd = [this](int v) { return v <= minimum() || v >= maximum(); };
    if (change == SliderValueChange && !before.isEmpty() && before.size() == m_slider.size() &&
        !atEnd(valueBefore) && !atEnd(m_value) && movesKnownSlider())
        moveSlider(before, m_slider);
    else
        QScrollBar::sliderChange(change); // the whole bar
}

void ViewScrollBar::resizeEvent(QResizeEvent* event) {
    QScrollBar::resizeEvent(event);
    m_slider = sliderRect();
}

// How far the drawing of the slider's ends reaches is known for Qt's Fusion style, whose
// bars are opaque; any other style has its bar painted whole.
bool ViewScrollBar::movesKnownSlider() const {
    return testAttribute(Qt::WA_OpaquePaintEvent);
}

QRect ViewScrollBar::sliderRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

// The slider looks the same all along its middle wherever it stands: within the
// rectangle it covers before and after, its picture moves over and Qt paints the groove
// it uncovered; its ends, old and new, are painted again.
void ViewScrollBar::moveSlider(const QRect& from, const QRect& to) {
    const QPoint by = to.topLeft() - from.topLeft();
    if (by.isNull())
        return;
    if (std::abs(by.x()) < from.width() && std::abs(by.y()) < from.height())
        scroll(by.x(), by.y(), from | to);
    else
        update(from | to); // the two places do not overlap: nothing to move
    update(ends(from) + ends(to));
}

QRegion ViewScrollBar::ends(const QRect& slider) const {
    const QRect r = slider;
    if (orientation() == Qt::Horizontal)
        return QRegion(r.left() - kEndReach, r.top(), 2 * kEndReach, r.height()) +
               QRegion(r.right() + 1 - kEndReach, r.top(), 2 * kEndReach, r.height());
    return QRegion(r.left(), r.top() - kEndReach, r.width(), 2 * kEndReach) +
           QRegion(r.left(), r.bottom() + 1 - kEndReach, r.width(), 2 * kEndReach);
}

} // namespace smb3::ui

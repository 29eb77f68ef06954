#pragma once

#include <QRect>
#include <QRegion>
#include <QScrollBar>

namespace smb3::ui {

// A scroll bar beside the view. When a scroll moves its slider and nothing else, the
// slider's picture is moved over (as QWidget::scroll moves pixels) and only the groove it
// uncovered and its two ends are painted again: a whole bar's paint draws its long edge
// lines, which Qt 6.4's raster engine hands to its thread pool a few hundred pixels at a
// time, and that was a third of the time from a scrolling key to the painted frame. At
// either end of the range, for any other change and in any style but Fusion (whose
// drawing of the slider is known), the whole bar is painted.
class ViewScrollBar : public QScrollBar {
public:
    ViewScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void sliderChange(SliderChange change) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool movesKnownSlider() const;
    QRect sliderRect() const;
    void moveSlider(const QRect& from, const QRect& to);
    // Strips across the slider's two ends, as far as their drawing may reach.
    QRegion ends(const QRect& slider) const;

    QRect m_slider;  // where the slider was last drawn
    int m_value = 0; // and at which value
};

} // namespace smb3::ui

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include "ui/view_scroll_bar.h"

namespace smb3::ui {
namespace {

// A window holding one bar 400 pixels long, as the main window holds the bars beside
// the view.
struct BarWindow {
    QWidget window;
    ViewScrollBar* bar;
    QRect place;

    explicit BarWindow(Qt::Orientation orientation)
        : bar(new ViewScrollBar(orientation, &window)),
          place(orientation == Qt::Horizontal ? QRect(10, 10, 400, 17) : QRect(10, 10, 17, 400)) {
        window.resize(430, 430);
        bar->setGeometry(place);
        bar->setRange(0, 100);
        bar->setPageStep(20);
        window.show();
        QApplication::processEvents();
    }
    // The bar as the window shows it now (the offscreen screen reads the window's
    // backing store), and as the style draws it afresh.
    QImage shown() const {
        return window.screen()
            ->grabWindow(window.winId(), place.x(), place.y(), place.width(), place.height())
            .toImage();
    }
    QImage drawn() const { return bar->grab().toImage().convertToFormat(shown().format()); }
};

// Scrolls that move the slider a little, past its own length, back, onto and off the
// ends of the range: the bar the window shows is the bar the style draws at that value.
TEST(ViewScrollBar, ShowsTheSliderWhereItIsAfterEveryMove) {
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        BarWindow w(orientation);
        ASSERT_TRUE(w.shown() == w.drawn());
        for (const int value : {1, 2, 5, 4, 40, 41, 39, 100, 99, 98, 0, 1, 60, 30}) {
            w.bar->setValue(value);
            QApplication::processEvents();
            EXPECT_TRUE(w.shown() == w.drawn())
                << (orientation == Qt::Horizontal ? "across" : "down") << ", at " << value;
        }
    }
}

} // namespace
} // namespace smb3::ui

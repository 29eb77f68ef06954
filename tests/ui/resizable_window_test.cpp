/*
 * Checks how the main window shares its client area between the level or map view, the panel
 * beside it and the scroll bars. A test resizes the window or changes the zoom, then reads the
 * result from the editor (columns, rows, scroll values) and from the widgets' geometry, which have
 * to agree. The sizes follow one sum: at zoom 1 the client area is the view plus 153 pixels across
 * and 15 down, at 16 pixels a block. Tests that skip enterLevel run on the world map, which keeps
 * its scroll in a value of its own.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "shell/profile_file.h"
#include "ui/overview_window.h"
#include "ui/view_widget.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

// The window resized so that its client area takes that size.
void resizeClient(MainWindow& w, int width, int height) {
    // Taken before the resize, since resize() sets the size of the whole window and not of the
    // client area.
    const QSize bars = w.size() - w.centralWidget()->size();
    w.resize(QSize(width, height) + bars);
}

// Into the first level of world 1.
void enterLevel(Session& s) {
    s.key(Qt::Key_P);
    s.key(Qt::Key_Space);
    // A failed ASSERT returns from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_EQ(s.editor.mode(), 2);
}

using ResizableWindowTest = SessionTest;

TEST_F(ResizableWindowTest, TheViewTakesTheRoomInWholeBlocksOfTheZoom) {
    struct Case {
        int zoom, width, height; // the client area asked for
        int columns, rows;
        QRect view, firstLabel, saveButton;
    };
    // Pixels short of a whole block add nothing: 424 - 153 = 271 gives 16 columns, 425 - 153 = 272
    // gives 17. At zoom 2, 850 x 542 holds the same 17 x 16 blocks as 425 x 271 does at zoom 1,
    // with the positions and sizes doubled.
    const Case cases[] = {
        {1, 409, 255, 16, 15, {6, 8, 256, 240}, {272, 8, 129, 16}, {268, 224, 65, 25}},
        {1, 424, 270, 16, 15, {6, 8, 256, 240}, {272, 8, 129, 16}, {268, 224, 65, 25}},
        {1, 425, 271, 17, 16, {6, 8, 272, 256}, {288, 8, 129, 16}, {284, 240, 65, 25}},
        {1, 1000, 400, 52, 24, {6, 8, 832, 384}, {848, 8, 129, 16}, {844, 368, 65, 25}},
        // More rows than the level has: its 27.
        {1, 600, 600, 27, 27, {6, 8, 432, 432}, {448, 8, 129, 16}, {444, 416, 65, 25}},
        {2, 850, 542, 17, 16, {12, 16, 544, 512}, {576, 16, 258, 32}, {568, 480, 130, 50}},
    };
    MainWindow& w = *s.window;
    ASSERT_NO_FATAL_FAILURE(enterLevel(s));
    for (const Case& c : cases) {
        w.action("zoom" + std::to_string(c.zoom))->trigger();
        resizeClient(w, c.width, c.height);
        const std::string at = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_EQ(w.centralWidget()->size(), QSize(c.width, c.height)) << at;
        EXPECT_EQ(s.editor.viewSize(), (game::ViewSize{c.columns, c.rows})) << at;
        // The editor's image stays at 16 pixels a column whatever the zoom; the widget that shows
        // it is what grows.
        EXPECT_EQ(s.editor.view().width(), c.columns * 16) << at;
        EXPECT_EQ(w.view()->geometry(), c.view) << at;
        EXPECT_EQ(w.panelLabel(0)->geometry(), c.firstLabel) << at;
        EXPECT_EQ(w.saveButton()->geometry(), c.saveButton) << at;
    }
}

TEST_F(ResizableWindowTest, TheWindowIsNeverSmallerThanTheGamesView) {
    MainWindow& w = *s.window;
    for (const int zoom : {1, 2}) {
        w.action("zoom" + std::to_string(zoom))->trigger();
        // Made larger first, so that the next call really has to shrink the window down to its
        // minimum.
        resizeClient(w, 500 * zoom, 300 * zoom);
        w.resize(100, 100);
        EXPECT_EQ(w.centralWidget()->size(), QSize(409 * zoom, 255 * zoom)) << zoom;
        EXPECT_EQ(s.editor.viewSize(), (game::ViewSize{16, 15})) << zoom;
        EXPECT_EQ(w.view()->geometry(), QRect(6 * zoom, 8 * zoom, 256 * zoom, 240 * zoom));
    }
}

TEST_F(ResizableWindowTest, AMapViewHasTheMapsColumnsAndFifteenRows) {
    MainWindow& w = *s.window;
    resizeClient(w, 1000, 600);                               // room for 52 x 36 blocks
    EXPECT_EQ(s.editor.viewSize(), (game::ViewSize{16, 15})); // world 1: one screen
    EXPECT_FALSE(w.horizontalBar()->isVisible());
    EXPECT_FALSE(w.verticalBar()->isVisible());
    s.key(Qt::Key_PageDown); // world 2: two screens
    EXPECT_EQ(s.editor.viewSize(), (game::ViewSize{32, 15}));
    EXPECT_EQ(w.view()->geometry(), QRect(6, 8, 512, 240));
    EXPECT_EQ(w.panelLabel(0)->geometry().x(), 528);
    resizeClient(w, 409 + 16 * 10, 255); // 26 of its 32 columns
    EXPECT_EQ(s.editor.viewSize(), (game::ViewSize{26, 15}));
    EXPECT_TRUE(w.horizontalBar()->isVisible());
    // 32 columns less the 26 in view leave 6 to scroll.
    EXPECT_EQ(w.horizontalBar()->maximum(), 6);
    EXPECT_EQ(w.horizontalBar()->pageStep(), 26);
    w.horizontalBar()->setValue(4);
    EXPECT_EQ(s.value("mapScroll"), 4);
}

TEST_F(ResizableWindowTest, ScrollBarsShowAndSetTheScrollAndGoWhenAllIsInView) {
    MainWindow& w = *s.window;
    ASSERT_NO_FATAL_FAILURE(enterLevel(s));
    QScrollBar* across = w.horizontalBar();
    QScrollBar* down = w.verticalBar();
    // The game's view: both bars in the margins round the view.
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(down->isVisible());
    EXPECT_EQ(across->geometry(), QRect(6, 248, 256, 7));
    EXPECT_EQ(down->geometry(), QRect(262, 8, 6, 240));
    // Maximum plus page step gives the extent scrolled over: 240 + 16 = 256 columns and 12 + 15 =
    // 27 rows.
    EXPECT_EQ(across->maximum(), 240);
    EXPECT_EQ(across->pageStep(), 16);
    EXPECT_EQ(down->maximum(), 12);
    EXPECT_EQ(down->pageStep(), 15);

    across->setValue(100);
    down->setValue(5);
    EXPECT_EQ(s.value("lvlScrollX"), 100);
    EXPECT_EQ(s.value("lvlScrollY"), 5);
    // The keys and the wheel move the bars.
    s.key(Qt::Key_Right);
    EXPECT_EQ(s.value("lvlScrollX"), 101);
    EXPECT_EQ(across->value(), 101);
    const QPointF at(100, 100);
    // One wheel notch, 120 units, moves the view up one row, from 5 to 4.
    QWheelEvent wheel(at, w.view()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view(), &wheel);
    EXPECT_EQ(s.value("lvlScrollY"), 4);
    EXPECT_EQ(down->value(), 4);

    // Every row in view: the vertical bar goes; every column too: both go.
    resizeClient(w, 409, 255 + 16 * 12);
    EXPECT_TRUE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
    // With 15 + 12 = 27 rows in view nothing is left to scroll, so the offset of 4 drops to 0.
    EXPECT_EQ(s.value("lvlScrollY"), 0);
    EXPECT_EQ(across->geometry(), QRect(6, 440, 256, 7));
    resizeClient(w, 409 + 16 * 240, 255 + 16 * 12);
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
    EXPECT_EQ(s.value("lvlScrollX"), 0);
    // Smaller again: the bars come back.
    resizeClient(w, 409, 255);
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(down->isVisible());
}

} // namespace
} // namespace smb3::ui

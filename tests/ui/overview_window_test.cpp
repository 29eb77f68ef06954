#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "shell/profile_file.h"
#include "shell/settings.h"
#include "ui/object_palette_window.h"
#include "ui/overview_window.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

constexpr QRgb kYellow = 0xFFFFFF00; // the outline's inner ring
constexpr QRgb kBlack = 0xFF000000;  // its outer ring

QRgb shownAt(QWidget& window, int x, int y) {
    return window.grab().toImage().pixel(x, y);
}

using OverviewWindowTest = SessionTest;

TEST_F(OverviewWindowTest, ShowsTheLevelFollowsTheScrollAndAClickMovesTheView) {
    MainWindow& w = *s.window;
    s.key(Qt::Key_P);
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    EXPECT_EQ(w.overviewWindow(), nullptr);
    w.action("overview")->trigger();
    EXPECT_TRUE(w.action("overview")->isChecked());
    OverviewWindow* overview = w.overviewWindow();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_FALSE(overview->frameGeometry().intersects(w.frameGeometry())) << "it opens beside";
    // The whole level, 2560 x 432 pixels (160 columns), at a fifth.
    EXPECT_EQ(overview->size(), QSize(512, 86));
    s.editor.scrollTo(0, 0);
    w.refresh();
    EXPECT_EQ(shownAt(*overview, 0, 20), kBlack);
    EXPECT_EQ(shownAt(*overview, 1, 20), kYellow);
    EXPECT_NE(shownAt(*overview, 321, 30), kYellow);

    // Columns 100 to 115, rows 5 to 19: pixels 320 to 371 and 16 to 63.
    s.editor.scrollTo(100, 5);
    w.refresh();
    EXPECT_EQ(shownAt(*overview, 320, 30), kBlack);
    EXPECT_EQ(shownAt(*overview, 321, 30), kYellow);
    EXPECT_EQ(shownAt(*overview, 370, 40), kYellow);
    EXPECT_EQ(shownAt(*overview, 371, 40), kBlack);
    EXPECT_NE(shownAt(*overview, 1, 20), kYellow);

    // Pixel (256, 50) is block (80, 15) of the level: the view centred on it.
    QTest::mouseClick(overview, Qt::LeftButton, {}, QPoint(256, 50));
    EXPECT_EQ(s.value("lvlScrollX"), 72);
    EXPECT_EQ(s.value("lvlScrollY"), 8);
    EXPECT_EQ(w.horizontalBar()->value(), 72);
    EXPECT_EQ(w.verticalBar()->value(), 8);
    EXPECT_EQ(shownAt(*overview, 231, 40), kYellow);
    // A drag to the level's last column, 159.
    QMouseEvent drag(QEvent::MouseMove, QPointF(510, 20), overview->mapToGlobal(QPointF(510, 20)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(overview, &drag);
    EXPECT_EQ(s.value("lvlScrollX"), 151);
    EXPECT_EQ(s.value("lvlScrollY"), 0);

    // Its own close box clears the check mark.
    overview->close();
    EXPECT_FALSE(w.action("overview")->isChecked());
    EXPECT_FALSE(s.editor.overviewShown());
    EXPECT_EQ(w.overviewWindow(), nullptr);
}

// The palette and the overview both open beside the main window, neither over the
// other, whichever opens first.
TEST_F(OverviewWindowTest, OpensBesideTheMainWindowClearOfTheObjectPalette) {
    MainWindow& w = *s.window;
    s.key(Qt::Key_P);
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    w.action("objpalette")->trigger();
    w.action("overview")->trigger();
    const QWidget* palette = s.host.objectPaletteWindow();
    const QWidget* overview = w.overviewWindow();
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(overview, nullptr);
    EXPECT_FALSE(overview->frameGeometry().intersects(w.frameGeometry()));
    EXPECT_FALSE(palette->frameGeometry().intersects(w.frameGeometry()));
    EXPECT_FALSE(overview->frameGeometry().intersects(palette->frameGeometry()));
}

TEST_F(OverviewWindowTest, FollowsAnotherWorldAndTheWindowsWidth) {
    MainWindow& w = *s.window;
    w.action("overview")->trigger();
    OverviewWindow* overview = w.overviewWindow();
    ASSERT_NE(overview, nullptr);
    // World 1's nine rows of one screen, 256 x 144 pixels: twice their size.
    EXPECT_EQ(overview->size(), QSize(512, 288));
    s.key(Qt::Key_PageDown); // world 2: two screens
    EXPECT_EQ(overview->size(), QSize(512, 144));
    overview->resize(256, 144);
    EXPECT_EQ(s.editor.overview().width(), 256);
    EXPECT_EQ(overview->size(), QSize(256, 72));
}

// The window's size is written on close and taken again at start-up, as large as the
// screen (1366 x 768 here) has room for.
TEST(WindowSize, IsKeptOnCloseAndRestoredShrunkToTheScreen) {
    QSize client;
    {
        Session s;
        ASSERT_TRUE(s.open());
        const QSize bars = s.window->size() - s.window->centralWidget()->size();
        s.window->resize(QSize(700, 400) + bars);
        s.window->close();
        EXPECT_EQ(shell::readSettings(s.settingsPath()).windowWidth, 700);
        Session again;
        test::writeFile(again.settingsPath(), test::readFile(s.settingsPath()));
        ASSERT_TRUE(again.open());
        EXPECT_EQ(again.window->width(), 700);
        EXPECT_EQ(again.window->centralWidget()->size(), QSize(700, 400));
        EXPECT_EQ(again.editor.viewSize(), (game::ViewSize{16, 15})); // world 1's one screen
    }
    Session s;
    ASSERT_TRUE(shell::writeProfileString(s.settingsPath(), "Options", "WindowWidth", " 5000"));
    ASSERT_TRUE(shell::writeProfileString(s.settingsPath(), "Options", "WindowHeight", " 3000"));
    ASSERT_TRUE(s.open());
    const QRect area = s.window->screen()->availableGeometry();
    EXPECT_EQ(area, QRect(0, 0, 1366, 768));
    EXPECT_EQ(s.window->width(), 1366);
    EXPECT_GT(s.window->height(), 700);
    EXPECT_LE(s.window->frameGeometry().height(), 768);
}

} // namespace
} // namespace smb3::ui

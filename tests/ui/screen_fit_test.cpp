#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>
#include <QTest>

#include "shell/profile_file.h"
#include "ui/map_tool_window.h"
#include "ui/view_widget.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

// The test program's offscreen platform has two screens (see test_main.cpp).
QScreen* screenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    // Throwing fails the test with the name in the message, so no null screen reaches setScreen().
    throw std::runtime_error(std::string("no screen ") + name);
}

// The results stand in the order of the zooms, 1x first, so the tests can compare them with a
// plain list.
std::vector<bool> zoomItemsEnabled(const MainWindow& w) {
    std::vector<bool> enabled;
    for (const char* name : {"zoom1", "zoom2", "zoom3", "zoom4"})
        enabled.push_back(w.action(name)->isEnabled());
    return enabled;
}

using ScreenFitTest = SessionTest;

TEST_F(ScreenFitTest, OnlyZoomsThatFitTheScreenCanBeChosen) {
    MainWindow& w = *s.window;
    ASSERT_EQ(w.screen()->name(), "small"); // 1366 x 768: 2x fits, 3x does not
    EXPECT_EQ(zoomItemsEnabled(w), (std::vector<bool>{true, true, false, false}));

    w.setScreen(screenNamed("large")); // 2560 x 1440
    EXPECT_EQ(zoomItemsEnabled(w), (std::vector<bool>{true, true, true, true}));
    w.action("zoom4")->trigger();
    // The view is 409 x 255 at 1x, so 4x gives 1636 x 1020. At 3x it would be 1227 x 765, which
    // leaves 3 of the small screen's 768 rows for the rest of the window.
    EXPECT_EQ(w.centralWidget()->size(), QSize(1636, 1020));

    // Back on the small screen the window takes the largest zoom that fits.
    w.setScreen(screenNamed("small"));
    EXPECT_EQ(s.editor.zoom(), 2);
    EXPECT_TRUE(w.action("zoom2")->isChecked());
    EXPECT_EQ(w.centralWidget()->size(), QSize(818, 510));
    EXPECT_LE(w.frameGeometry().height(), w.screen()->availableGeometry().height());
}

// A zoom keeps the window's size where it is larger than the zoom's smallest window; a
// round trip gives it back. A zoom the screen has no room for says why.
TEST_F(ScreenFitTest, AZoomKeepsTheWindowsSizeAndADisabledOneSaysWhy) {
    MainWindow& w = *s.window;
    EXPECT_EQ(w.action("zoom3")->toolTip().toStdString().rfind("3x needs 768 \u00D7 720 for the "
                                                               "view; the screen has room for ",
                                                               0),
              0u);
    w.setScreen(screenNamed("large"));
    const QSize bars = w.size() - w.centralWidget()->size();
    w.resize(QSize(1500, 800) + bars);
    ASSERT_EQ(w.centralWidget()->size(), QSize(1500, 800));
    w.action("zoom2")->trigger();
    EXPECT_EQ(w.centralWidget()->size(), QSize(1500, 800));
    w.action("zoom4")->trigger(); // 4x's smallest is larger
    EXPECT_EQ(w.centralWidget()->size(), QSize(1636, 1020));
    w.action("zoom1")->trigger();
    EXPECT_EQ(w.centralWidget()->size(), QSize(1500, 800));
}

// In a level the status bar says more than the smallest window has room for; it never
// widens the window, so zooming back to 1x gives the window its 1x size again.
TEST_F(ScreenFitTest, ZoomingInAndOutInALevelGivesTheWindowItsSizeBack) {
    MainWindow& w = *s.window;
    w.setScreen(screenNamed("large"));
    w.action("zoom1")->trigger();
    w.action("enterlevelM")->trigger();
    ASSERT_EQ(s.editor.mode(), 2);
    const QSize bars = w.size() - w.centralWidget()->size();
    ASSERT_EQ(w.size() - bars, QSize(409, 255));
    for (const char* zoom : {"zoom2", "zoom3", "zoom1"})
        w.action(zoom)->trigger();
    EXPECT_EQ(w.centralWidget()->size(), QSize(409, 255));
    EXPECT_EQ(w.size() - bars, QSize(409, 255));
}

TEST(ScreenFit, ASavedZoomThatDoesNotFitIsLoweredAtStartUp) {
    Session s;
    ASSERT_TRUE(shell::writeProfileString(s.settingsPath(), "Options", "Zoom", " 4"));
    ASSERT_TRUE(s.open());
    EXPECT_EQ(s.editor.zoom(), 2);
    EXPECT_EQ(s.window->centralWidget()->size(), QSize(818, 510));
    EXPECT_TRUE(s.window->action("zoom2")->isChecked());
    EXPECT_FALSE(s.window->action("zoom4")->isEnabled());
}

TEST_F(ScreenFitTest, TheHeaderDialogKeepsItsSizeAtZoomTwoAndFitsTheSmallScreen) {
    s.window->action("zoom2")->trigger();
    s.key(Qt::Key_P);
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    // Queued before the action below, because trigger() does not return until the dialog has
    // closed.
    whenDialogOpens([&](DialogWindow& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Edit level header");
        EXPECT_EQ(d.size(), QSize(568, 624));
        EXPECT_EQ(controlWidget<QWidget>(d, "OK").geometry(), QRect(400, 590, 73, 25));
        const QRect area = d.screen()->availableGeometry();
        EXPECT_LE(d.frameGeometry().height(), area.height());
        EXPECT_LE(d.frameGeometry().width(), area.width());
        d.reject();
    });
    s.window->action("movestart")->trigger();
}

TEST_F(ScreenFitTest, TheMapToolWindowFollowsTheZoomAndAClickInItGivesBackTheKeys) {
    ASSERT_TRUE(s.activate());
    s.key(Qt::Key_J, Qt::ControlModifier);
    ASSERT_NE(s.host.mapToolWindow(), nullptr);
    EXPECT_EQ(s.host.mapToolWindow()->size(), QSize(256, 277));
    // With room on the left only, the larger window goes there.
    s.window->move(600, 100);
    s.window->action("zoom2")->trigger();
    MapToolWindow* tool = s.host.mapToolWindow();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(tool->size(), QSize(512, 554));
    EXPECT_FALSE(tool->frameGeometry().intersects(s.window->frameGeometry()));
    EXPECT_LT(tool->frameGeometry().left(), s.window->frameGeometry().left());
    EXPECT_EQ(tool->frameGeometry().top(), s.window->frameGeometry().top());

    // A tool window counts as active with its main window: where the keys go is the
    // focus window. The tool window, made active as a window manager does on a click,
    // gives them back at once. (80, 400) on the palette at zoom 2 is tile C2.
    tool->activateWindow();
    QTest::mouseClick(&controlWidget<ViewWidget>(*tool, "Map"), Qt::LeftButton, {},
                      QPoint(80, 400));
    EXPECT_EQ(s.value("mapToolTile"), 0xC2);
    ASSERT_TRUE(keysGoTo(*s.window));
    s.key(Qt::Key_6);
    EXPECT_EQ(s.label(1).toStdString(), "X: 01   Y: 00");
}

} // namespace
} // namespace smb3::ui

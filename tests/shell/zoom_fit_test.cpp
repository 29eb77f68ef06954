#include <gtest/gtest.h>

#include <fstream>

#include "shell/editor_fixture.h"
#include "shell/profile_file.h"
#include "shell/zoom_fit.h"

using namespace smb3;
using shell::WindowRoom;

namespace {

// The main window's client area at zoom 1 with a frame, title and menu bar around it.
WindowRoom screenOf(int width, int height) {
    return {width, height, 409, 255, 8, 60};
}

} // namespace

TEST(ZoomFit, TheLargestZoomWhoseWindowFitsTheAvailableArea) {
    struct Case {
        WindowRoom room;
        int zoom;
    };
    const Case cases[] = {
        {screenOf(1366, 728), 2},  {screenOf(1920, 1040), 3},
        {screenOf(2560, 1400), 4}, {screenOf(800, 560), 1},
        {screenOf(300, 200), 1},  // not even 1x: 1 all the same
        {screenOf(1235, 825), 3}, // 3 * 409 + 8 and 3 * 255 + 60: just fits
        {screenOf(1234, 825), 2},  {screenOf(1235, 824), 2},
        {screenOf(4000, 4000), 4}, // never beyond 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::largestFittingZoom(c.room), c.zoom)
            << c.room.availableWidth << " x " << c.room.availableHeight;
}

TEST(ZoomFit, ZoomItemsThatWouldNotFitTheScreenAreDisabled) {
    struct Case {
        std::optional<WindowRoom> room;
        std::array<bool, 4> enabled;
    };
    const Case cases[] = {{screenOf(1366, 728), {true, true, false, false}},
                          {screenOf(2560, 1400), {true, true, true, true}},
                          {screenOf(800, 560), {true, false, false, false}},
                          {std::nullopt, {true, true, true, true}}}; // no screen: replay
    test::EditorFixture f;
    shell::Editor& editor = f.start();
    for (const Case& c : cases) {
        f.host.room = c.room;
        editor.fitZoomToScreen();
        for (int z = 1; z <= 4; ++z)
            EXPECT_EQ(f.item("zoom" + std::to_string(z)).enabled,
                      c.enabled[static_cast<size_t>(z - 1)])
                << "zoom " << z << " on " << (c.room ? c.room->availableWidth : 0);
    }
}

TEST(ZoomFit, ASavedZoomTooLargeForTheScreenIsLoweredAtStartUpAndOnAnotherScreen) {
    test::EditorFixture f;
    ASSERT_TRUE(shell::writeProfileString(f.settingsDir + "Tarnek.ini", "Options", "Zoom", " 4"));
    f.host.room = screenOf(1366, 728);
    shell::Editor& editor = f.start();
    EXPECT_EQ(editor.zoom(), 2);
    EXPECT_TRUE(f.item("zoom2").checked);
    EXPECT_FALSE(f.item("zoom4").checked);

    // A larger screen leaves the zoom as it is and lets it grow.
    f.host.room = screenOf(2560, 1400);
    editor.fitZoomToScreen();
    EXPECT_EQ(editor.zoom(), 2);
    editor.menuCommand("zoom4");
    EXPECT_EQ(editor.zoom(), 4);
    // Back on the laptop's screen the window shrinks to what fits.
    f.host.room = screenOf(1366, 728);
    editor.fitZoomToScreen();
    EXPECT_EQ(editor.zoom(), 2);
    editor.close();
    EXPECT_EQ(shell::readProfileString(f.settingsDir + "Tarnek.ini", "Options", "Zoom"), "2");
}

// A zoom keeps the client area the user gave the window: the view shows more or fewer
// whole blocks; the window grows only to the zoom's smallest and shrinks only to the
// screen, and a round trip of zooms gives it back.
TEST(ZoomFit, AZoomKeepsTheWindowsSizeAndARoundTripGivesItBack) {
    test::EditorFixture f;
    f.host.room = screenOf(1920, 1040); // room up to 3x
    shell::Editor& e = f.start();
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    e.clientResized(1000, 600, true);
    struct Step {
        const char* item;
        int width, height; // the client area at that zoom
        int columns, rows;
    };
    const Step steps[] = {
        {"zoom2", 1000, 600, 21, 17}, // (1000 - 2 x 153) / 32, (600 - 2 x 15) / 32
        {"zoom3", 1227, 765, 16, 15}, // grown to 3x's smallest window
        {"zoom1", 1000, 600, 52, 27}, // back as the user left it
        {"zoom2", 1000, 600, 21, 17},
    };
    EXPECT_EQ(e.viewSize(), (game::ViewSize{52, 27}));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        e.menuCommand(s.item);
        EXPECT_EQ(e.zoomedClientSize(), (shell::WindowSize{s.width, s.height}));
        EXPECT_EQ(e.viewSize(), (game::ViewSize{s.columns, s.rows}));
        EXPECT_EQ(e.view().width(), 16 * s.columns);
    }
    // Larger than the screen: cut to what its free area leaves beside the frame.
    e.clientResized(3000, 2000, true);
    EXPECT_EQ(e.zoomedClientSize(), (shell::WindowSize{1912, 980}));
}

// A zoom that does not fit says why, on its item and when its key is pressed.
TEST(ZoomFit, ADisabledZoomSaysWhy) {
    test::EditorFixture f;
    f.host.room = screenOf(1366, 728);
    shell::Editor& e = f.start();
    EXPECT_EQ(f.item("zoom2").tooltip, "");
    EXPECT_EQ(f.item("zoom3").tooltip,
              "3x needs 768 \u00D7 720 for the view; the screen has room for 899 \u00D7 623");
    EXPECT_EQ(f.item("zoom4").tooltip,
              "4x needs 1024 \u00D7 960 for the view; the screen has room for 746 \u00D7 608");
    e.keyDown('4', edit::kCtrl);
    EXPECT_EQ(e.zoom(), 1);
    ASSERT_FALSE(f.host.notes.empty());
    EXPECT_EQ(f.host.notes.back(), f.item("zoom4").tooltip);
    // On a larger screen every zoom fits and none says anything.
    f.host.room = screenOf(2560, 1400);
    e.fitZoomToScreen();
    EXPECT_EQ(f.item("zoom4").tooltip, "");
}

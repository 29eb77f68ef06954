#include <gtest/gtest.h>

#include "shell/client_layout.h"

using namespace smb3;
using shell::ClientBox;
using shell::WindowSize;

TEST(ClientLayout, TheViewsRoomIsWholeBlocksOfTheZoomAtLeastTheGamesView) {
    struct Case {
        int width, height, zoom;
        int columns, rows;
    };
    const Case cases[] = {
        {409, 255, 1, 16, 15},   // the smallest window
        {424, 270, 1, 16, 15},   // a block less one pixel more
        {425, 271, 1, 17, 16},   // a block more
        {300, 200, 1, 16, 15},   // smaller than the smallest: the game's view
        {818, 510, 2, 16, 15},   // the smallest at 2x
        {849, 541, 2, 16, 15},   // less than a 2x block more
        {850, 542, 2, 17, 16},   // a 2x block more
        {1892, 1020, 4, 20, 15}, // 4x on a 1920 x 1080 screen
        {4249, 687, 1, 256, 42}, // past the level: the editor limits it
        {1233, 399, 1, 67, 24},
    };
    for (const Case& c : cases) {
        const game::ViewSize room = shell::viewRoomFor(c.width, c.height, c.zoom);
        EXPECT_EQ(room.columns, c.columns) << c.width << " x " << c.height << " at " << c.zoom;
        EXPECT_EQ(room.rows, c.rows) << c.width << " x " << c.height << " at " << c.zoom;
    }
}

TEST(ClientLayout, TheGamesViewKeepsTheSmallestLayoutWithTheBarsInTheMargins) {
    const shell::ClientLayout at1 = shell::layoutClient({16, 15}, 1);
    EXPECT_EQ(at1.view, (ClientBox{6, 8, 256, 240}));
    EXPECT_EQ(at1.horizontalBar, (ClientBox{6, 248, 256, 7}));
    EXPECT_EQ(at1.verticalBar, (ClientBox{262, 8, 6, 240}));
    EXPECT_EQ(at1.labels[0], (ClientBox{272, 8, 129, 16}));
    EXPECT_EQ(at1.labels[1], (ClientBox{272, 24, 129, 24}));
    EXPECT_EQ(at1.labels[2], (ClientBox{272, 48, 129, 16}));
    EXPECT_EQ(at1.labels[3], (ClientBox{272, 64, 129, 145}));
    EXPECT_EQ(at1.save, (ClientBox{268, 224, 65, 25}));
    EXPECT_EQ(at1.reload, (ClientBox{340, 224, 65, 25}));
    EXPECT_EQ(at1.width, 409);
    EXPECT_EQ(at1.height, 255);

    const shell::ClientLayout at2 = shell::layoutClient({16, 15}, 2);
    EXPECT_EQ(at2.view, (ClientBox{12, 16, 512, 480}));
    EXPECT_EQ(at2.horizontalBar, (ClientBox{12, 496, 512, 14}));
    EXPECT_EQ(at2.verticalBar, (ClientBox{524, 16, 12, 480}));
    EXPECT_EQ(at2.labels[3], (ClientBox{544, 128, 258, 290}));
    EXPECT_EQ(at2.save, (ClientBox{536, 448, 130, 50}));
    EXPECT_EQ(at2.width, 818);
    EXPECT_EQ(at2.height, 510);
}

TEST(ClientLayout, ALargerViewMovesThePanelRightAndTheButtonsDown) {
    // 20 x 18 blocks: 64 pixels wider and 48 higher than the game's view.
    const shell::ClientLayout at1 = shell::layoutClient({20, 18}, 1);
    EXPECT_EQ(at1.view, (ClientBox{6, 8, 320, 288}));
    EXPECT_EQ(at1.horizontalBar, (ClientBox{6, 296, 320, 7}));
    EXPECT_EQ(at1.verticalBar, (ClientBox{326, 8, 6, 288}));
    EXPECT_EQ(at1.labels[0], (ClientBox{336, 8, 129, 16}));
    EXPECT_EQ(at1.labels[3], (ClientBox{336, 64, 129, 193}));
    EXPECT_EQ(at1.save, (ClientBox{332, 272, 65, 25}));
    EXPECT_EQ(at1.reload, (ClientBox{404, 272, 65, 25}));
    EXPECT_EQ(at1.width, 473);
    EXPECT_EQ(at1.height, 303);

    const shell::ClientLayout at3 = shell::layoutClient({20, 18}, 3);
    EXPECT_EQ(at3.view, (ClientBox{18, 24, 960, 864}));
    EXPECT_EQ(at3.labels[3], (ClientBox{1008, 192, 387, 579}));
    EXPECT_EQ(at3.reload, (ClientBox{1212, 816, 195, 75}));
    EXPECT_EQ(at3.width, 1419);
    EXPECT_EQ(at3.height, 909);
}

TEST(ClientLayout, AKeptWindowSizeIsMadeToFitTheScreen) {
    struct Case {
        WindowSize kept, available;
        WindowSize fitted;
    };
    // The smallest window 409 x 300, a frame of 8 x 30.
    const Case cases[] = {
        {{1000, 700}, {1366, 768}, {1000, 700}}, // fits as it is
        {{1400, 900}, {1366, 768}, {1358, 738}}, // too large both ways
        {{1400, 500}, {1366, 768}, {1358, 500}}, // too wide only
        {{300, 200}, {1366, 768}, {409, 300}},   // smaller than the smallest window
        {{1000, 700}, {400, 320}, {409, 300}},   // a screen smaller than the smallest
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::fitWindowSize(c.kept, {409, 300}, c.available, 8, 30), c.fitted)
            << c.kept.width << " x " << c.kept.height;
}

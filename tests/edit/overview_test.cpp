/*
 * Checks the small picture of a whole map or level: how it is scaled, how the part in view is
 * outlined on it, and where a press on it scrolls the view. The expected colours come from
 * namedPicture, whose pixels spell out their own position, so a wrong colour tells which source
 * pixel was taken instead. The first two tests drive an OverviewModel alone. The other two fill an
 * EditScene and take an EditState from it for one view size; after a press the new scroll is read
 * back from the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "edit/overview.h"
#include "edit_scene.h"

namespace smb3::edit::test {
namespace {

using gfx::rgb;

// A whole picture whose every pixel names its place: red its column / 16, green
// its row.
gfx::Surface namedPicture(int width, int height) {
    // Blue holds the column's remainder by 16, so red and blue together give the exact column: 404
    // is red 25, blue 4.
    gfx::Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.setPixel(x, y, rgb(x / 16, y, x % 16));
    return s;
}

struct ScaleCase {
    const char* what;
    int pictureWidth, pictureHeight, width;
    double scale;
    // The picture's height times the scale, the fraction dropped: 432 * 0.15625 is 67.5 and gives
    // 67.
    int height;
    int x, y;          // an overview pixel away from the outline
    gfx::Rgb expected; // the whole picture's pixel shown there
};

TEST(Overview, ScalesTheWholePictureToItsWidthWithoutSmoothing) {
    // The shown pixel is the source position divided by the scale and cut to whole numbers. At
    // 0.25, overview pixel (101, 30) shows column 404, row 120: rgb(25, 120, 4). At 0.15625, x 399
    // is 2553.6, so column 2553 = 159 * 16 + 9.
    const ScaleCase cases[] = {
        {"a map of 8 screens", 2048, 144, 512, 0.25, 36, 101, 30, rgb(25, 120, 4)},
        {"a map of 1 screen", 256, 144, 512, 2.0, 288, 101, 30, rgb(3, 15, 2)},
        {"a whole level", 4096, 432, 512, 0.125, 54, 300, 50, rgb(150, 400 & 255, 0)},
        {"a level of 160 columns", 2560, 432, 400, 0.15625, 67, 399, 66, rgb(159, 422 & 255, 9)},
    };
    for (const ScaleCase& c : cases) {
        OverviewModel o;
        o.setWidth(c.width);
        o.setPicture(namedPicture(c.pictureWidth, c.pictureHeight));
        EXPECT_DOUBLE_EQ(o.scale(), c.scale) << c.what;
        EXPECT_EQ(o.width(), c.width) << c.what;
        EXPECT_EQ(o.height(), c.height) << c.what;
        EXPECT_EQ(o.picture().width(), c.width) << c.what;
        EXPECT_EQ(o.picture().pixel(c.x, c.y), c.expected) << c.what;
    }
}

TEST(Overview, OutlinesThePartInViewOverThePicture) {
    OverviewModel o;
    o.setPicture(namedPicture(2048, 144)); // scale 0.25: a block is 4 pixels
    // The part is given in blocks as column, row, columns and rows: its last pixel across is (40 +
    // 32) * 4 - 1 = 287.
    o.setPart({40, 0, 32, 9});             // pixels 160-287 across, 0-35 down
    struct Point {
        int x, y;
        gfx::Rgb expected;
    };
    // Pairs on both sides of each edge show an outer ring one pixel wide, an inner ring within it,
    // and the untouched picture on either side. Pixel 162 is the first past both rings: source
    // column 648 = 40 * 16 + 8.
    const Point points[] = {
        {159, 10, rgb(39, 40, 12)},       {160, 10, OverviewModel::kOuter},
        {161, 10, OverviewModel::kInner}, {162, 10, rgb(40, 40, 8)},
        {287, 10, OverviewModel::kOuter}, {286, 10, OverviewModel::kInner},
        {288, 10, rgb(72, 40, 0)},        {200, 0, OverviewModel::kOuter},
        {200, 1, OverviewModel::kInner},  {200, 35, OverviewModel::kOuter},
    };
    for (const Point& p : points)
        EXPECT_EQ(o.picture().pixel(p.x, p.y), p.expected) << p.x << ", " << p.y;
    // Moving the part draws the outline again from the picture: none is left behind.
    o.setPart({0, 0, 16, 9});
    EXPECT_EQ(o.picture().pixel(160, 10), rgb(40, 40, 0));
    // The part now ends after 16 blocks of 4 pixels, so its last pixel is 63.
    EXPECT_EQ(o.picture().pixel(63, 10), OverviewModel::kOuter);
    // A new width scales again and keeps the part.
    o.setWidth(1024);
    // At 1024 wide the scale is 0.5 and a block 8 pixels: the same part ends at 16 * 8 - 1 = 127.
    EXPECT_EQ(o.picture().pixel(127, 10), OverviewModel::kOuter);
    EXPECT_EQ(o.part(), (OverviewModel::Part{0, 0, 16, 9}));
}

struct PressCase {
    const char* what;
    int mode;
    game::ViewSize view;
    double x, y;
    // The vertical scroll is compared for level modes alone; map cases leave it 0.
    int scrollXAfter, scrollYAfter; // mapScroll, or the level's scroll
};

TEST(Overview, APressCentresTheViewOnThePointThenLimitsIt) {
    using namespace game;
    // The block under the press, less half the view, is the new scroll. Map, x 100: pixel 400,
    // column 25, less 16 gives 9. Level, (256, 27): block (128, 13), less (16, 10) gives (112, 3).
    // At the map's right end 127 - 16 = 111 is cut to 128 - 32 = 96, the last scroll that fills
    // the view.
    const PressCase cases[] = {
        {"map, middle", kMapPointersMode, {32, 15}, 100, 30, 9, 0},
        {"map, near the left end", kMapEditingMode, {32, 15}, 10, 5, 0, 0},
        {"map, the right end", kMapSpritesMode, {32, 15}, 511, 35, 96, 0},
        {"map, game view", kMapEditingMode, {16, 15}, 511, 0, 112, 0},
        {"map, whole map in view", kMapEditingMode, {128, 15}, 300, 0, 0, 0},
        {"level, middle", kObjectEditingMode, {32, 20}, 256, 27, 112, 3},
        {"level, top-left", kEnemyEditingMode, {32, 20}, 0, 0, 0, 0},
        {"level, bottom-right", kObjectEditingMode, {32, 20}, 511, 53, 224, 7},
        {"level, game view", kObjectEditingMode, {16, 15}, 511, 53, 240, 12},
    };
    for (const PressCase& c : cases) {
        EditScene scene;
        scene.mode = c.mode;
        scene.map.maxScroll = 112; // 8 screens
        // The starting scrolls differ from every expected one, so a press that did nothing would
        // fail.
        scene.view.mapScroll = 50;
        scene.levelView.scrollX = 50;
        scene.levelView.scrollY = 5;
        OverviewModel o; // 512 wide: the map at 0.25, the level at 0.125
        o.setPicture(isMapMode(c.mode) ? gfx::Surface(2048, 144) : gfx::Surface(4096, 432));
        EditState s = scene.state(c.view);
        overviewPress(s, o, c.x, c.y);
        if (isMapMode(c.mode)) {
            EXPECT_EQ(scene.view.mapScroll, c.scrollXAfter) << c.what;
        } else {
            EXPECT_EQ(scene.levelView.scrollX, c.scrollXAfter) << c.what;
            EXPECT_EQ(scene.levelView.scrollY, c.scrollYAfter) << c.what;
        }
    }
}

// In a map mode the part is 9 rows high from row 0 though the view has 15 rows; in a level mode
// both scrolls and both view sizes go into it.
TEST(Overview, ThePartInViewFollowsTheModeAndTheViewSize) {
    EditScene scene;
    scene.view.mapScroll = 20;
    scene.levelView.scrollX = 30;
    scene.levelView.scrollY = 4;
    scene.mode = game::kMapEditingMode;
    EXPECT_EQ(partInView(scene.state({40, 15})), (OverviewModel::Part{20, 0, 40, 9}));
    scene.mode = game::kEnemyEditingMode;
    EXPECT_EQ(partInView(scene.state({40, 20})), (OverviewModel::Part{30, 4, 40, 20}));
}

} // namespace
} // namespace smb3::edit::test

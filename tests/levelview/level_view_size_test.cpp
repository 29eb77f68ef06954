#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level_scene.h"

namespace smb3::levelview::test {
namespace {

constexpr int kBlock = 16;

// A level with records all over it: objects of both sizes, ones reaching past a
// screen's edge, enemies (hatched), the selected object outlined.
void populate(LevelScene& s) {
    s.footprint(0, 0x90, 3, 2);
    s.footprint(0, 0x91, 2, 3, 1, 1);
    s.fillPicture(0, 0x90, cellOf(0x21, 0x22, 0x23, 0x24));
    s.fillPicture(0, 0x91, cellOf(0x31, 0xFF, 0x33, 0x34));
    s.fillPicture(0, 0x05, cellOf(0x41, 0x42, 0x43, 0x44));
    for (int x = 0; x < 256; x += 7)
        s.object(0, x, (x * 5) % 27, x % 2 ? 0x90 : 0x91);
    s.object4(0, 14, 13, 0x05, 6); // across the first screen's right and bottom edges
    s.object4(0, 250, 20, 0x06, 9);
    for (int x = 3; x < 256; x += 11)
        s.enemy(x % 200, x, (x * 3) % 27);
    s.enemyFootprint(0x28, 2, 2);
    s.lvl.objectSelection.primary = 2;
    s.showSelection = true;
}

// The scene drawn into a view of `columns` x `rows` blocks at that scroll position.
Surface drawView(LevelScene& s, int columns, int rows, int scrollX, int scrollY) {
    s.view = Surface(columns * kBlock, rows * kBlock);
    s.scrollX = scrollX;
    s.scrollY = scrollY;
    s.draw();
    return s.view;
}

// Where two surfaces' w x h pixels from (ax, ay) and (bx, by) first differ, or "".
std::string firstDifference(const Surface& a, int ax, int ay, const Surface& b, int bx, int by,
                            int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.pixel(ax + x, ay + y) != b.pixel(bx + x, by + y))
                return "pixel (" + std::to_string(ax + x) + ", " + std::to_string(ay + y) + ")";
    return "";
}

struct SizeCase {
    int columns, rows, scrollX, scrollY;
    bool viewBg, viewSheets;
    int mode;
};

TEST(LevelViewSize, ShowsTheGameViewAtTheTopLeftAndWhatItShowsAtOtherScrollsBeyond) {
    const SizeCase cases[] = {
        {16, 15, 37, 4, false, false, 2},   {17, 15, 0, 0, false, false, 2},
        {32, 15, 100, 12, false, false, 2}, {16, 27, 5, 0, true, false, 2},
        {40, 20, 216, 7, false, true, 3},   {64, 24, 192, 3, true, true, 2},
        {256, 27, 0, 0, false, false, 3},   {256, 27, 0, 0, true, false, 2},
    };
    for (const SizeCase& c : cases) {
        const std::string what = std::to_string(c.columns) + " x " + std::to_string(c.rows) +
                                 " at " + std::to_string(c.scrollX) + ", " +
                                 std::to_string(c.scrollY);
        LevelScene s(1);
        populate(s);
        s.viewBg = c.viewBg;
        s.viewSheets = c.viewSheets;
        s.mode = c.mode;
        const Surface big = drawView(s, c.columns, c.rows, c.scrollX, c.scrollY);
        const window::PanelTexts bigPanel = s.panel;
        const Surface seed = drawView(s, 16, 15, c.scrollX, c.scrollY);
        EXPECT_EQ(firstDifference(big, 0, 0, seed, 0, 0, 256, 240), "") << what;
        EXPECT_EQ(bigPanel, s.panel) << what;
        // Each screen of the large view against the game view scrolled onto it (or as
        // far as it goes), block by block.
        for (int top = 0; top < c.rows; top += 15)
            for (int left = 0; left < c.columns; left += 16) {
                const int sx = std::min(c.scrollX + left, level::kMaxScrollX);
                const int sy = std::min(c.scrollY + top, level::kMaxScrollY);
                s.viewSheets = false; // they stand over the game view's blocks only
                const Surface other = drawView(s, 16, 15, sx, sy);
                s.viewSheets = c.viewSheets;
                for (int r = top; r < std::min(top + 15, c.rows); ++r)
                    for (int col = left; col < std::min(left + 16, c.columns); ++col) {
                        if (c.viewSheets && col < 16 && r < 15)
                            continue; // the sheets stand over the game view's own blocks
                        const int ox = (c.scrollX + col - sx) * kBlock;
                        const int oy = (c.scrollY + r - sy) * kBlock;
                        ASSERT_EQ(firstDifference(big, col * kBlock, r * kBlock, other, ox, oy,
                                                  kBlock, kBlock),
                                  "")
                            << what << ", block " << col << ", " << r;
                    }
            }
    }
}

TEST(LevelViewSize, TheSheetsStayOverTheGameViewsRowsInATallerView) {
    LevelScene s(1);
    s.viewSheets = true;
    drawView(s, 16, 16, 0, 0);
    // Row 240 on is the level again: background where there is no record.
    EXPECT_EQ(s.blocks(0, 240, 16, 1),
              grid({"---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- "
                    "----"}));
    // The last tile row shown of the first sheet: place 50 of its fourth band.
    EXPECT_EQ(s.tileAt(0, 232), "50.3");
}

} // namespace
} // namespace smb3::levelview::test

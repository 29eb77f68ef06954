/*
 * Checks the basic drawing rules of the level view on small scenes: how a cell becomes tiles,
 * which objects reach the surface, how wide pictures repeat, and what the background, sheets and
 * selection outline add. The tests fill a LevelScene's tables, add records, set the view switches
 * and then call draw(). Results are read as tile tokens where the picture matters and as raw
 * pixels where an edge or colour does, partly against the sheets in the scene's graphics. Records
 * are selected by their index, so the order in which objects are added matters there too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level_scene.h"

namespace smb3::levelview::test {
namespace {

constexpr Rgb kBlack = rgb(0, 0, 0);

// With the background pattern off, zero means that nothing visible was drawn. Pixels of a drawn
// tile that have the background colour are not counted.
int nonBackgroundPixels(const LevelScene& s) {
    int n = 0;
    for (int y = 0; y < s.view.height(); ++y)
        for (int x = 0; x < s.view.width(); ++x)
            n += s.view.pixel(x, y) != s.background();
    return n;
}

// The four arguments of a cell run top-left, top-right, bottom-left, bottom-right. The second cell
// holds 7F and 80, the last tile of the first sheet and the first of the second, and FE, the last
// number before FF, which leaves its place blank.
TEST(LevelViewTiles, CellsDrawTheirFourTilesFromTheSheetOfEachHalfWithTheObjectSubPalette) {
    LevelScene s(1);
    s.footprint(1, 0x13, 4, 1);
    s.objPal[1][1][0x13] = 2;
    s.objPic.set(1, 0x13, 0, 0, cellOf(0xB4, 0xB6, 0xB5, 0xB7));
    s.objPic.set(1, 0x13, 0, 1, cellOf(0x05, 0x7F, 0x80, 0xFE));
    s.objPic.set(1, 0x13, 0, 2, cellOf(0xFF, 0xFF, 0x5B, 0xFF)); // bottom-left only
    s.objPic.set(1, 0x13, 0, 3, objpics::kEmptyCell);
    s.object(1, 5, 3, 0x13);
    s.draw();
    EXPECT_EQ(s.tiles(80, 48, 8, 2), grid({"B4.2 B6.2 05.2 7F.2 ---- ---- ---- ----",
                                           "B5.2 B7.2 80.2 FE.2 5B.2 ---- ---- ----"}));

    // Tile B4 with sub-palette 2 is the 8 x 8 square of the second sheet at
    // ((B4 mod 16) * 8, ((B4 / 16) * 8) mod 64 + 128), copied as it is.
    const Surface& sheet = s.graphics.gfxo[kSecondSheet];
    // Worked out for B4: column 4 gives x = 32, and row 11 gives 88, which is 24 after mod 64 and
    // 152 with the 128 added.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(s.view.pixel(80 + x, 48 + y), sheet.pixel(4 * 8 + x, 24 + 128 + y));
    // Its top-left pixel has colour value 1 (place 0x34 has bit 7 clear): slot 9, whose
    // NES colour 0x09 is 004200; the bottom-right pixel is slot 0, the background.
    EXPECT_EQ(s.view.pixel(80, 48), rgb(0x00, 0x42, 0x00));
    EXPECT_EQ(s.view.pixel(87, 55), s.background());
}

// The third object replaces just the bottom-left tile of the first, 13 by 5B, and the fourth, with
// an empty cell, changes nothing. Drawing FF as a filled tile would wipe out the objects beneath.
TEST(LevelViewTiles, TransparentTilesLeaveEarlierObjectsVisible) {
    LevelScene s(1);
    s.fillPicture(0, 0x90, cellOf(0x11, 0x12, 0x13, 0x14));
    s.fillPicture(0, 0x91, cellOf(0xFF, 0xFF, 0x5B, 0xFF));
    s.fillPicture(0, 0x92, objpics::kEmptyCell);
    s.object(0, 2, 1, 0x90);
    s.object(0, 3, 1, 0x90);
    s.object(0, 2, 1, 0x91);
    s.object(0, 3, 1, 0x92);
    s.draw();
    EXPECT_EQ(s.tiles(32, 16, 4, 2), grid({"11.0 12.0 11.0 12.0", "5B.0 14.0 13.0 14.0"}));
}

struct EdgeCase {
    const char* what;
    int width, height;
    int x, y, w, h, l, u; // anchor and footprint; the view stands at column 10, row 5
    bool drawn;
};

// At this scroll a 256 x 240 view shows columns 10-25 and rows 5-19, so column 26 and row 20 are
// the first ones outside. The extent runs from the anchor minus l or u: an anchor at column 26
// with l = 1 also covers column 25 and must be drawn. One more pixel of width or height brings
// column 26 or row 20 into view.
TEST(LevelViewObjects, AreDrawnWhenTheirExtentOverlapsTheSurfaceByAnyPixel) {
    const EdgeCase cases[] = {
        {"entirely left", 256, 240, 9, 8, 1, 1, 0, 0, false},
        {"last column at the left edge", 256, 240, 9, 8, 2, 1, 0, 0, true},
        {"entirely right", 256, 240, 26, 8, 1, 1, 0, 0, false},
        {"anchor right, reaching back by its left extent", 256, 240, 26, 8, 1, 1, 1, 0, true},
        {"entirely above", 256, 240, 12, 4, 1, 1, 0, 0, false},
        {"last row at the top edge", 256, 240, 12, 4, 1, 2, 0, 0, true},
        {"entirely below", 256, 240, 12, 20, 1, 1, 0, 0, false},
        {"anchor below, reaching up by its top extent", 256, 240, 12, 20, 1, 1, 0, 1, true},
        {"one pixel column of a wider surface", 257, 240, 26, 8, 1, 1, 0, 0, true},
        {"one pixel row of a taller surface", 256, 241, 12, 20, 1, 1, 0, 0, true},
    };
    for (const EdgeCase& c : cases) {
        LevelScene s(1, c.width, c.height);
        s.scrollX = 10;
        s.scrollY = 5;
        s.footprint(0, 0x90, c.w, c.h, c.l, c.u);
        s.fillPicture(0, 0x90, cellOf(0x21, 0x22, 0x23, 0x24));
        s.object(0, c.x, c.y, 0x90);
        s.draw();
        EXPECT_EQ(nonBackgroundPixels(s) > 0, c.drawn) << c.what;
    }
    // The single pixel column shown is the first pixel column of tile 21.
    LevelScene s(1, 257, 240);
    s.fillPicture(0, 0x90, cellOf(0x21, 0x22, 0x23, 0x24));
    s.object(0, 16, 2, 0x90);
    s.draw();
    // One pixel column of a block is 16 pixels high, and the count requires them all to differ
    // from the background. Tile 21 starts at x = 8, y = 16 of the first sheet.
    EXPECT_EQ(nonBackgroundPixels(s), 16);
    EXPECT_EQ(s.view.pixel(256, 32), s.graphics.gfxo[kFirstSheet].pixel(8, 16));
}

struct RepeatCase {
    int set, bank, width;
    std::vector<int> columns; // picture column drawn in each block column; -1 none
};

// From block column 20 on, the picture column is 16 + (column - 16) mod 4, so column 20 shows 16
// and column 33 shows 17. Sets 3 and 14 are exempt in bank 3 alone; the cases with set 3 in bank 0
// and set 4 in bank 3 show that both set and bank must match.
TEST(LevelViewObjects, WideObjectsRepeatPictureColumns16To19ExceptHillsAndUndergroundBank3) {
    const std::vector<int> wrapped = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                      12, 13, 14, 15, 16, 17, 18, 19, 16, 17, 18, 19,
                                      16, 17, 18, 19, 16, 17, 18, 19, 16, 17};
    std::vector<int> full;
    for (int c = 0; c < 34; ++c)
        full.push_back(c < 32 ? c : -1); // nothing beyond the table's 32 columns
    const RepeatCase cases[] = {
        {1, 0, 34, wrapped}, {3, 0, 34, wrapped}, {4, 3, 34, wrapped},
        {3, 3, 34, full},    {14, 3, 34, full},
    };
    for (const RepeatCase& c : cases) {
        LevelScene s(c.set, 16 * 34, 240);
        s.footprint(c.bank, 0x20, c.width, 1);
        // Tile number equals picture column, so the token drawn in a block tells which column it
        // came from.
        for (int col = 0; col < objpics::kPicCols; ++col)
            s.objPic.set(c.bank, 0x20, 0, col, cellOf(col, col, col, col));
        s.object(c.bank, 0, 2, 0x20);
        s.draw();
        std::string expected;
        for (int col : c.columns)
            expected += (expected.empty() ? "" : " ") + (col < 0 ? "----" : token(col, 0));
        EXPECT_EQ(s.blocks(0, 32, c.width, 1), expected + "\n")
            << "object set " << c.set << ", bank " << c.bank;
    }
}

TEST(LevelViewObjects, Bank7IsNotDrawnButStillOutlinedWhenSelected) {
    LevelScene s(1);
    s.fillPicture(6, 0x10, cellOf(1, 2, 3, 4));
    s.object(6, 2, 2, 0x10); // the last bank with pictures is drawn
    s.object(7, 5, 2, 0x10);
    // Index 1 is the bank 7 object, the second one added.
    s.lvl.objectSelection.primary = 1;
    s.showSelection = true;
    s.draw();
    EXPECT_EQ(s.blocks(32, 32, 1, 1), grid({"01.0"}));
    // Sampling starts two pixels inside the block, past the inner box that runs along its edge at
    // 80, 32, so the outline does not disturb the reading.
    EXPECT_EQ(s.tileAt(82, 34), "----"); // inside the outline
    EXPECT_EQ(s.view.pixel(79, 31), kBlack);
    EXPECT_EQ(s.view.pixel(80, 32), rgb(255, 240, 200));
}

struct PatternCase {
    int set;
    const char* block; // top-left, top-right / bottom-left, bottom-right
};

// The block is looked for at the first, a middle and the last position of the surface, which fails
// if filling stops at the size of the game view or shifts with the scroll.
TEST(LevelViewBackground, FillsTheWholeSurfaceWithTheBlockOfTheObjectSet) {
    const PatternCase cases[] = {
        {2, "60.2 62.2\n61.2 63.2\n"},  {4, "05.2 07.2\n06.2 08.2\n"},
        {12, "05.2 07.2\n06.2 08.2\n"}, {7, "99.1 99.1\n99.1 99.1\n"},
        {1, "05.3 07.3\n06.3 08.3\n"},  {14, "05.3 07.3\n06.3 08.3\n"},
    };
    for (const PatternCase& c : cases) {
        // A whole-level surface: every block of it, the last ones included.
        LevelScene s(c.set, 16 * 32, 16 * 27);
        s.scrollX = 3; // the pattern does not move with the view
        s.scrollY = 2;
        s.viewBg = true;
        s.draw();
        EXPECT_EQ(s.tiles(0, 0, 2, 2), c.block) << "object set " << c.set;
        EXPECT_EQ(s.tiles(16 * 31, 16 * 26, 2, 2), c.block) << "object set " << c.set;
        EXPECT_EQ(s.tiles(16 * 7, 16 * 13, 2, 2), c.block) << "object set " << c.set;
    }
    // Sizes that are no multiple of the block still repeat the block to the edges.
    LevelScene odd(7, 257, 241);
    odd.viewBg = true;
    odd.draw();
    // Comparing with the top-left block covers the cut-off blocks too: x = 256 has to equal x = 0.
    // This shows repetition alone, so the block itself is checked after the loop.
    for (int y = 0; y < 241; ++y)
        for (int x = 0; x < 257; ++x)
            ASSERT_EQ(odd.view.pixel(x, y), odd.view.pixel(x % 16, y % 16)) << x << "," << y;
    EXPECT_EQ(odd.tiles(0, 0, 2, 2), "99.1 99.1\n99.1 99.1\n");

    LevelScene off(1);
    off.draw();
    EXPECT_EQ(nonBackgroundPixels(off), 0);
}

// The object lies in the left half and the enemy in the right, so either would spoil the
// comparison if it were drawn over the sheets. The sheets stand side by side, 128 pixels wide
// each, and 240 rows are compared.
TEST(LevelViewSheets, CoverTheViewWithBothLevelSheetsInTheirColours) {
    LevelScene s(1);
    s.fillPicture(0, 0x90, cellOf(1, 2, 3, 4));
    s.object(0, 3, 3, 0x90);
    s.enemy(0x20, 9, 4);
    s.viewSheets = true;
    s.draw();
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 128; ++x) {
            ASSERT_EQ(s.view.pixel(x, y), s.graphics.gfxo[kFirstSheet].pixel(x, y));
            ASSERT_EQ(s.view.pixel(128 + x, y), s.graphics.gfxo[kSecondSheet].pixel(x, y));
        }
}

struct OutlineCase {
    const char* what;
    int mode;
    bool showSelection;
    bool is4;
    bool outlined;
};

// Mode 2 is object mode and mode 3 enemy mode. An outline needs both object mode and
// showSelection, and the last two cases switch off one of them at a time.
TEST(LevelViewSelection, OutlinesTheSelectedObjectOnlyInObjectMode) {
    const OutlineCase cases[] = {
        {"3-byte, object mode", 2, true, false, true},
        {"4-byte, object mode", 2, true, true, true},
        {"enemy mode", 3, true, false, false},
        {"whole-level render", 2, false, false, false},
    };
    for (const OutlineCase& c : cases) {
        LevelScene s(1);
        s.mode = c.mode;
        s.showSelection = c.showSelection;
        // Pictures all empty, so that only the outlines can show.
        s.fillPicture(0, 0x90, objpics::kEmptyCell);
        s.fillPicture(2, 0x61, objpics::kEmptyCell);
        s.fillPicture(0, 0x91, objpics::kEmptyCell);
        s.fourByteTable[1][2][0x61] = true;
        s.object(0, 1, 1, 0x90);
        if (c.is4) {
            // Length byte 2 gives three columns, 5-7, and type 61 gives two rows, 6-7.
            s.object4(2, 5, 6, 0x61, 2); // 3 blocks long, 2 high
        } else {
            s.footprint(0, 0x91, 3, 2, 1, 2); // columns 4-7, rows 4-7
            s.object(0, 5, 6, 0x91);
        }
        s.lvl.objectSelection.primary = 1;
        s.draw();
        // Outer black box one pixel outside the extent, inner box on its edge.
        const int x1 = c.is4 ? 80 : 64, y1 = c.is4 ? 96 : 64;
        const int x2 = 127, y2 = 127;
        // The inner colour depends on the record size, so the 4-byte case also fails if it is
        // outlined as a 3-byte object.
        const Rgb inner = c.is4 ? rgb(160, 240, 255) : rgb(255, 240, 200);
        // The first two points lie on the black outer box at opposite corners. The other four lie
        // on the inner box: two corners and the middles of the top and left edges, which a box
        // drawn as corners alone would miss.
        const Rgb corners[] = {s.view.pixel(x1 - 1, y1 - 1),
                               s.view.pixel(x2 + 1, y2 + 1),
                               s.view.pixel(x1, y1),
                               s.view.pixel(x2, y2),
                               s.view.pixel((x1 + x2) / 2, y1),
                               s.view.pixel(x1, (y1 + y2) / 2)};
        if (c.outlined) {
            EXPECT_EQ(corners[0], kBlack) << c.what;
            EXPECT_EQ(corners[1], kBlack) << c.what;
            for (int k = 2; k < 6; ++k)
                EXPECT_EQ(corners[k], inner) << c.what << " point " << k;
        } else {
            for (const Rgb p : corners)
                EXPECT_NE(p, inner) << c.what;
            // The colour check above would let a black outer box pass; since the pictures are
            // empty, requiring no visible pixel rules that out as well.
            EXPECT_EQ(nonBackgroundPixels(s), 0) << c.what;
        }
    }
}

} // namespace
} // namespace smb3::levelview::test

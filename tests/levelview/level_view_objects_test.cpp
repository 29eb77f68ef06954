/*
 * Builds small level scenes, draws them and compares the resulting view with text naming the tile
 * and sub-palette at each place. A test fills the footprint, picture and sub-palette tables of a
 * LevelScene, adds records, calls draw() and reads the view back through blocks() or tileAt().
 * Tables and records have to be in place before draw(), and a record drawn later covers earlier
 * ones, so the order of the object calls is part of what is tested. Table-driven tests make a new
 * scene per case, while the last test keeps one scene per object set and empties its record lists
 * between rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "level_scene.h"

// Object rules of the level view: the Fortress wall, sub-palettes per cell, the
// Plain ground rows, the ground scans, 4-byte objects and the picture table's limits.
namespace smb3::levelview::test {
namespace {

// The four corners hold the same tile, so a drawn cell reads as 77 whichever corner is sampled,
// and a different sub-palette shows up as the digit after the dot.
constexpr int32_t kSeven = cellOf(0x77, 0x77, 0x77, 0x77);
constexpr int kNone = -1;

// One line of tokens for tiles drawn with sub-palette k; kNone for background.
std::string line(const std::vector<int>& tiles, int k) {
    // The result has the form blocks() returns for one row, tokens parted by single spaces and
    // ended by a newline, so several lines can be joined and compared with a taller area.
    std::string out;
    for (int t : tiles)
        out += (out.empty() ? "" : " ") + (t == kNone ? std::string("----") : token(t, k));
    return out + "\n";
}

std::vector<int> plus(std::vector<int> tiles, int by) {
    for (int& t : tiles)
        t += by;
    return tiles;
}

// The sub-palette digit of the top-left tile of each block, "." for anything else.
std::string subPaletteMap(const LevelScene& s, int x, int y, int cols, int rows) {
    // A drawn tile reads like "77.2", with the dot at index 2 and the sub-palette at index 3.
    // Background reads "----", has no dot there and becomes ".", so a missing block cannot pass
    // for sub-palette 0.
    std::string out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::string t = s.tileAt(x + 16 * c, y + 16 * r);
            out += t[2] == '.' ? t[3] : '.';
        }
        out += "\n";
    }
    return out;
}

// The background pattern is on so that three outcomes can be told apart in one row: pattern left
// alone, area erased to plain background, and object tile.
TEST(LevelViewFortress, TheWallErasesA256By432AreaBeforeItIsDrawn) {
    LevelScene s(2, 16 * 22, 16 * 27);
    s.viewBg = true;
    s.footprint(0, 3, 16, 27);
    // The wall's own picture is empty, so anything seen inside its area comes from the erasing or
    // from the object added after it.
    s.fillPicture(0, 3, objpics::kEmptyCell);
    s.fillPicture(0, 0x90, cellOf(0x30, 0x31, 0x32, 0x33));
    s.object(0, 5, 3, 0x90);  // inside the wall's area: erased
    s.object(0, 2, 3, 0x90);  // left of it: kept
    s.object(0, 21, 3, 0x90); // right of it: kept
    s.object(0, 4, 0, 3);     // the wall: pixels 64-319 across, 0-431 down
    s.object(0, 6, 3, 0x90);  // drawn after the wall: shown
    s.draw();
    const std::string P = "60.2", E = "----", O = "30.0"; // pattern, erased, object
    // Row 3 by column: 0-1 pattern, 2 object, 3 pattern, 4-5 erased (the object at 5 is gone), 6
    // the later object, 7-19 erased, 20 pattern, 21 object.
    std::string row3 = P + " " + P + " " + O + " " + P + " " + E + " " + E + " " + O;
    std::string row26 = P + " " + P + " " + P + " " + P;
    for (int c = 7; c < 20; ++c)
        row3 += " " + E;
    for (int c = 4; c < 20; ++c)
        row26 += " " + E;
    // Pixel 48 is row 3 and pixel 416 is row 26, the last one the wall covers. Checking the last
    // row catches an erased area that stops short.
    EXPECT_EQ(s.blocks(0, 48, 22, 1), row3 + " " + P + " " + O + "\n");
    EXPECT_EQ(s.blocks(0, 416, 22, 1), row26 + " " + P + " " + P + "\n");
}

TEST(LevelViewFortress, TheWallMixesSubPalettesByRowAndColumn) {
    LevelScene s(2, 256, 16 * 27);
    s.footprint(0, 3, 16, 27);
    s.fillPicture(0, 3, kSeven);
    // The fixed rules of the wall yield 0, 1 and 2, so a 3 in the map marks a cell that took its
    // value from the table.
    s.objPal[2][0][3] = 3;
    s.object(0, 0, 0, 3);
    s.draw();
    const char* rows0To14 = "1111111111111111\n";
    std::string expected;
    for (int r = 0; r < 15; ++r)
        expected += rows0To14;
    expected += "2222222222222222\n";
    // Rows 16-20 use the table's 3 except in columns 1 and 15, which take 2.
    for (int r = 16; r < 21; ++r)
        expected += "3233333333333332\n";
    // Rows 21-23 differ from the rows above in columns 12 and 13 alone, which take 1.
    for (int r = 21; r < 24; ++r)
        expected += "3233333333331132\n";
    expected += "3233333311111112\n"; // row 24: columns 8 on, but 1 and 15 stay 2
    expected += "0000000000000000\n0000000000000000\n";
    EXPECT_EQ(subPaletteMap(s, 0, 0, 16, 27), expected);
}

// The entry is the value written into the sub-palette table. The rows string has one digit per
// picture row, so "211" means that the top row departs from an entry of 1.
struct SubPaletteCase {
    int set, bank, type, entry;
    const char* rows; // sub-palette of picture rows 0, 1, 2
};

// Next to the cases with an exception stand near misses that change one property: type 02 beside
// 00 and 01, type 50 beside 4F, bank 0 against bank 3. They fail if an exception is applied too
// widely.
TEST(LevelViewObjects, TakeTheirSubPaletteFromTheTableWithTopRowExceptions) {
    const SubPaletteCase cases[] = {
        {3, 3, 0x00, 1, "011"},
        {14, 3, 0x01, 1, "011"},
        {3, 3, 0x02, 1, "111"},
        {3, 0, 0x00, 1, "111"},
        {4, 0, 0x30, 1, "211"},
        {12, 0, 0x4F, 1, "211"},
        {4, 0, 0x50, 1, "111"},
        {4, 3, 0x30, 1, "111"},
        {1, 4, 0x30, 3, "333"},
        // Object sets 0 and 15 have no palette entries: sub-palette 0 whatever the
        // table holds.
        {0, 0, 0x30, 2, "000"},
        {15, 1, 0x30, 2, "000"},
    };
    for (const SubPaletteCase& c : cases) {
        LevelScene s(c.set);
        s.footprint(c.bank, c.type, 1, 3);
        s.fillPicture(c.bank, c.type, kSeven);
        s.objPal[c.set][c.bank][c.type] = static_cast<uint8_t>(c.entry);
        s.object(c.bank, 1, 1, c.type);
        s.draw();
        // The reference binds to a temporary string made from the char pointer, which lives until
        // the end of the loop body, so the substr() calls below are valid.
        const std::string& rows = c.rows;
        EXPECT_EQ(subPaletteMap(s, 16, 16, 1, 3),
                  rows.substr(0, 1) + "\n" + rows.substr(1, 1) + "\n" + rows.substr(2, 1) + "\n")
            << "object set " << c.set << ", bank " << c.bank << ", type " << c.type;
    }
}

// For ground types the picture row is picked by level row, not by distance from the anchor. Type
// 4F stands at row 1, where level row 25 would be picture row 24, yet it must show the 40-based
// tiles of picture row 25. Columns 20 and 21 show tiles 54 and 55 there, whereas the row above
// wraps them to 10 and 11 (all hex).
TEST(LevelViewPlain, GroundRow25TakesItsOwnUnwrappedPictureRowAndRow26StaysEmpty) {
    const std::vector<int> wrapped = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                      11, 12, 13, 14, 15, 16, 17, 18, 19, 16, 17};
    const std::vector<int> unwrapped = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                        11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    const std::vector<int> empty(22, kNone);
    struct Case {
        int type, y;
        std::vector<int> row24, row25, row26;
    };
    const Case cases[] = {
        {0x10, 0, wrapped, plus(unwrapped, 0x40), empty},
        {0x4F, 1, wrapped, plus(unwrapped, 0x40), empty},
        {0x50, 0, wrapped, plus(wrapped, 0x40), wrapped}, // not ground: drawn as it is
    };
    for (const Case& c : cases) {
        LevelScene s(1, 16 * 22, 16 * 27);
        s.footprint(0, c.type, 22, 27);
        // Picture row 25 holds tiles 40 + column, every other row tile = column.
        for (int r = 0; r < objpics::kPicRows; ++r)
            for (int col = 0; col < objpics::kPicCols; ++col) {
                // Adding 40 hex keeps the column readable in the tile number and tells picture row
                // 25 from the other rows, which are alike.
                const int t = r == 25 ? 0x40 + col : col;
                s.objPic.set(0, c.type, r, col, cellOf(t, t, t, t));
            }
        s.object(0, 0, c.y, c.type);
        s.draw();
        EXPECT_EQ(s.blocks(0, 16 * 24, 22, 3),
                  line(c.row24, 0) + line(c.row25, 0) + line(c.row26, 0))
            << "type " << c.type << " at row " << c.y;
    }
}

TEST(LevelViewObjects, PictureRowsBeyondTheTableAreNotDrawn) {
    // Sky bank 0 types D0-DF are up to 32 rows tall; the table has 27.
    LevelScene s(4, 256, 16 * 32);
    s.footprint(0, 0xDF, 1, 32);
    s.fillPicture(0, 0xDF, kSeven);
    s.object(0, 1, 0, 0xDF);
    s.draw();
    // Rows 0-26 show the tile and the resize adds five background rows, 27-31, for the part of the
    // footprint that has no picture.
    std::vector<int> column(27, 0x77);
    column.resize(32, kNone);
    std::string expected;
    for (int t : column)
        expected += line({t}, 0);
    EXPECT_EQ(s.blocks(16, 0, 1, 32), expected);
}

// An object placed beneath the tested one. A 3-byte stopper is given a footprint one row high from
// w, l and u; a 4-byte one ignores those and passes len as its length byte.
struct Stopper {
    int bank, type, x, y;
    int w = 1, l = 0, u = 0; // footprint of a 3-byte stopper
    bool is4 = false;
    int len = 0;
};

struct GroundCase {
    const char* what;
    int set, bank, type;
    int w, h, l; // footprint of the object that reaches down, anchored at (20, 1)
    std::vector<Stopper> stoppers;
    int rows; // picture rows drawn
};

// Rows of the object's picture drawn in its anchor column, counted from its top.
int rowsDrawn(const LevelScene& s) {
    // Counting starts at row 1, the anchor row, and ends at the first block that is not tile 77 or
    // at the scene's 27 rows. A gap in the picture would therefore end the count early.
    int n = 0;
    while (1 + n < 27 && s.tileAt(20 * 16, 16 * (1 + n)) == "77.0")
        ++n;
    return n;
}

// A cut picture ends in the row above the stopper. With the anchor at row 1, a stopper whose top
// is at row 5 leaves rows 1-4, so 4 is expected; without a cut the full height of 10 remains.
TEST(LevelViewGroundScan, CutsObjectsReachingDownAboveTheObjectsBeneathThem) {
    const std::vector<Stopper> none;
    // The slope gains a block on both sides per row: at row 5, four rows down, it spans columns
    // 16-24, so stoppers at 16 and 24 count and those at 15 and 25 do not. Where several qualify,
    // the last in the list decides for a slope: tops at 4 then 7 give 6 rows, 7 then 4 give 3. A
    // pillar keeps columns 20-22 and takes the nearest, so tops at 8 and 5 give 4 in either order.
    const GroundCase cases[] = {
        // Pirhana plant slope (set 5, bank 0, type 5): widens by a block per row.
        {"slope alone", 5, 0, 5, 8, 10, 7, none, 10},
        {"slope, object under the anchor", 5, 0, 5, 8, 10, 7, {{0, 0x90, 20, 5}}, 4},
        {"slope, object at its widened right edge", 5, 0, 5, 8, 10, 7, {{0, 0x90, 24, 5}}, 4},
        {"slope, object past its right edge", 5, 0, 5, 8, 10, 7, {{0, 0x90, 25, 5}}, 10},
        {"slope, object at its widened left edge", 5, 0, 5, 8, 10, 7, {{0, 0x90, 16, 5}}, 4},
        {"slope, object past its left edge", 5, 0, 5, 8, 10, 7, {{0, 0x90, 15, 5}}, 10},
        {"slope, the left extent of the object below counts",
         5,
         0,
         5,
         8,
         10,
         7,
         {{0, 0x90, 26, 5, 1, 2}},
         4},
        {"slope, the top extent of the object below counts",
         5,
         0,
         5,
         8,
         10,
         7,
         {{0, 0x90, 20, 7, 1, 0, 2}},
         4},
        {"slope, a 4-byte object's length counts",
         5,
         0,
         5,
         8,
         10,
         7,
         {{0, 0x90, 14, 5, 1, 0, 0, true, 2}},
         4},
        {"slope, another slope does not stop it", 5, 0, 5, 8, 10, 7, {{0, 5, 28, 5}}, 10},
        {"slope, objects level with or above it do not",
         5,
         0,
         5,
         8,
         10,
         7,
         {{0, 0x90, 20, 1}, {0, 0x91, 20, 0}},
         10},
        {"slope, the later of two decides, the farther",
         5,
         0,
         5,
         8,
         10,
         7,
         {{0, 0x90, 20, 4}, {0, 0x91, 20, 7}},
         6},
        {"slope, the later of two decides, the nearer",
         5,
         0,
         5,
         8,
         10,
         7,
         {{0, 0x91, 20, 7}, {0, 0x90, 20, 4}},
         3},
        {"slope, a later object below the footprint leaves the whole footprint",
         5,
         0,
         5,
         8,
         10,
         7,
         {{0, 0x90, 20, 4}, {0, 0x91, 20, 16}},
         10},
        {"slope in the Giant set", 11, 0, 5, 8, 10, 7, {{0, 0x90, 20, 5}}, 4},
        {"type 5 of another set", 4, 0, 5, 8, 10, 7, {{0, 0x90, 20, 5}}, 10},
        {"type 5 of bank 3", 5, 3, 5, 8, 10, 7, {{0, 0x90, 20, 5}}, 10},
        // Sky pillar (set 4, bank 0, type 62): 3 blocks wide down to the ground.
        {"pillar alone", 4, 0, 0x62, 3, 10, 0, none, 10},
        {"pillar, object under its last column", 4, 0, 0x62, 3, 10, 0, {{0, 0x90, 22, 5}}, 4},
        {"pillar, object right of it", 4, 0, 0x62, 3, 10, 0, {{0, 0x90, 23, 5}}, 10},
        {"pillar, object left of it", 4, 0, 0x62, 3, 10, 0, {{0, 0x90, 19, 5}}, 10},
        {"pillar, wide object reaching under it", 4, 0, 0x62, 3, 10, 0, {{0, 0x90, 18, 5, 3}}, 4},
        {"pillar, the nearest wins, given last",
         4,
         0,
         0x62,
         3,
         10,
         0,
         {{0, 0x90, 21, 8}, {0, 0x91, 21, 5}},
         4},
        {"pillar, the nearest wins, given first",
         4,
         0,
         0x62,
         3,
         10,
         0,
         {{0, 0x91, 21, 5}, {0, 0x90, 21, 8}},
         4},
        {"pillar in the Ice set", 12, 0, 0x6F, 3, 10, 0, {{0, 0x90, 22, 5}}, 4},
        {"type 70 is no pillar", 4, 0, 0x70, 3, 10, 0, {{0, 0x90, 21, 5}}, 10},
    };
    for (const GroundCase& c : cases) {
        LevelScene s(c.set, 16 * 32, 16 * 27);
        s.footprint(c.bank, c.type, c.w, c.h, c.l);
        s.fillPicture(c.bank, c.type, kSeven);
        // The tested object goes in first and the stoppers follow in the order given, which the
        // slope cases with two stoppers depend on.
        s.object(c.bank, 20, 1, c.type);
        for (const Stopper& st : c.stoppers) {
            if (st.is4) {
                // The length byte is one less than the length in blocks: at column 14 with length
                // 2 the object covers columns 14-16 and just touches the slope's left edge at row
                // 5.
                s.object4(st.bank, st.x, st.y, st.type, st.len);
                continue;
            }
            // A second slope shares the table entries of the first. Setting them again from the
            // stopper's fields would shrink the tested object to one row and empty its picture.
            if (st.type != c.type) {
                s.footprint(st.bank, st.type, st.w, 1, st.l, st.u);
                // An empty picture leaves the sevens beneath it visible, so the count drops only
                // when the scan has cut the object, not because a stopper was painted over it.
                s.fillPicture(st.bank, st.type, objpics::kEmptyCell);
            }
            s.object(st.bank, st.x, st.y, st.type);
        }
        s.draw();
        EXPECT_EQ(rowsDrawn(s), c.rows) << c.what;
    }
}

// Scroll values are in blocks. The len field is the raw length byte, so 4 stands for five blocks.
struct FourByteCase {
    const char* what;
    int set, bank, type, len;
    int scrollX, scrollY;
    int cols, rows; // blocks read from the view's top-left corner
    const char* expected;
};

// The low digit of the type plus one gives the other dimension: 63 is four rows high, and the
// vertical F2 is three columns wide. The first and last blocks take the outer picture parts and
// those between repeat the middle. In the cut case the object covers columns 2-6 and rows 2-5; a
// view starting at column 4, row 3 must begin with middle part 11, not restart at corner 00.
TEST(LevelViewFourByte, StretchTheirThreeByThreePictureOverLengthAndHeight) {
    const FourByteCase cases[] = {
        {"5 long, 4 high", 1, 2, 0x63, 4, 0, 0, 7, 6,
         "---- ---- ---- ---- ---- ---- ----\n"
         "---- ---- ---- ---- ---- ---- ----\n"
         "---- ---- 00.1 01.1 01.1 01.1 02.1\n"
         "---- ---- 10.1 11.1 11.1 11.1 12.1\n"
         "---- ---- 10.1 11.1 11.1 11.1 12.1\n"
         "---- ---- 20.1 21.1 21.1 21.1 22.1\n"},
        {"cut by the view's left and top edges", 1, 2, 0x63, 4, 4, 3, 4, 4,
         "11.1 11.1 12.1 ----\n"
         "11.1 11.1 12.1 ----\n"
         "21.1 21.1 22.1 ----\n"
         "---- ---- ---- ----\n"},
        {"two rows: top and bottom parts", 1, 2, 0x61, 2, 2, 2, 3, 2,
         "00.1 01.1 02.1\n"
         "20.1 21.1 22.1\n"},
        {"one column", 1, 2, 0x62, 0, 2, 2, 1, 3, "00.1\n10.1\n20.1\n"},
        {"vertical Fortress object: the length runs down", 2, 0, 0xF2, 4, 2, 2, 3, 5,
         "00.1 01.1 02.1\n"
         "10.1 11.1 12.1\n"
         "10.1 11.1 12.1\n"
         "10.1 11.1 12.1\n"
         "20.1 21.1 22.1\n"},
        {"vertical Fortress object of type F0, the lowest of the range", 2, 0, 0xF0, 2, 2, 2, 2, 3,
         "00.1 ----\n10.1 ----\n20.1 ----\n"},
    };
    for (const FourByteCase& c : cases) {
        LevelScene s(c.set);
        s.fourByteTable[c.set][c.bank][c.type] = true;
        s.objPal[c.set][c.bank][c.type] = 1;
        for (int pr = 0; pr < 3; ++pr)
            for (int pc = 0; pc < 3; ++pc) {
                // The hex tile number spells its place in the picture: 12 is row 1, column 2.
                const int t = 16 * pr + pc;
                s.objPic.set(c.bank, c.type, pr, pc, cellOf(t, t, t, t));
            }
        s.object4(c.bank, 2, 2, c.type, c.len);
        s.scrollX = c.scrollX;
        s.scrollY = c.scrollY;
        s.draw();
        EXPECT_EQ(s.blocks(0, 0, c.cols, c.rows), c.expected) << c.what;
    }
}

// Type 60 is one row high, so the three picture rows compete for it, and the choice is made
// separately for each picture column.
TEST(LevelViewFourByte, OneRowObjectsTakeTheBottomPartWhereTopAndMiddleAgree) {
    LevelScene s(1);
    s.fourByteTable[1][2][0x60] = true;
    const int parts[3][3] = {{0x0A, 0x0C, 0x0F},  // top row
                             {0x0A, 0x0D, 0x0F},  // middle row
                             {0x0B, 0x0E, 0x0F}}; // bottom row
    for (int pr = 0; pr < 3; ++pr)
        for (int pc = 0; pc < 3; ++pc) {
            const int t = parts[pr][pc];
            s.objPic.set(2, 0x60, pr, pc, cellOf(t, t, t, t));
        }
    s.object4(2, 0, 0, 0x60, 3); // 4 long, 1 high
    s.draw();
    // Column 0: top = middle, bottom differs: bottom. Column 1: top and middle differ:
    // top. Column 2: all equal: top.
    EXPECT_EQ(s.blocks(0, 0, 4, 1), line({0x0B, 0x0C, 0x0C, 0x0F}, 0));
}

} // namespace
} // namespace smb3::levelview::test

namespace smb3::levelview::test {
namespace {

// The footprints of the game reach beyond the picture table (32 rows, 255 columns);
// every kind of every object set, as a 3-byte record and as a 4-byte record of the
// greatest length, is drawn at both ends of the level. The sanitizer build watches
// that nothing outside the tables or the surfaces is touched.
TEST(LevelViewObjects, EveryKindOfEveryObjectSetDrawsWithinTheTables) {
    for (int set = 0; set < 16; ++set) {
        LevelScene s(set, 16 * 32, 16 * 27);
        level::initObjectFootprints(s.objectSizes);
        level::initEnemyFootprints(s.enemySizes);
        for (int b = 0; b < 8; ++b)
            s.fourByteTable[set][b].fill(true);
        // The remainder keeps the bank within 0-6, the banks that have pictures. The cell mixes
        // tiles on both sides of 80 hex, so both sheets are read.
        for (int t = 0; t < 256; ++t)
            s.fillPicture(t % 7, t, cellOf(t, 255 - t, 0x80, 0x7F));
        s.showSelection = true;
        // Steps of 127 split the 2048 kinds into 17 rounds, the last holding the 16 kinds from
        // 2032 on. A full round puts 254 object records and 127 enemies into the level.
        for (int first = 0; first < 8 * 256; first += 127) {
            s.lvl.objects.resize(0);
            s.lvl.enemies.resize(0);
            for (int k = first; k < std::min(first + 127, 8 * 256); ++k) {
                const int bank = k / 256, type = k % 256;
                // Odd kinds put the 3-byte record at column 255 and the 4-byte one at column 0;
                // even kinds swap them. Rows run up to 31, beyond the 27 rows of the scene.
                s.object(bank, k % 2 ? 255 : 0, k % 32, type);
                s.object4(bank, k % 2 ? 0 : 255, 31 - k % 32, type, 255);
                s.enemy(type, k % 256, k % 32);
            }
            // The round's start alternates between even and odd, so the 32-block view alternates
            // between columns 224-255 and 0-31.
            s.scrollX = first % 2 ? 0 : 224;
            // The remainder is a valid index because a round adds at least two objects. Full
            // rounds select record 0 or 127, a 3-byte and a 4-byte record in turn.
            s.lvl.objectSelection.primary = first % s.lvl.objects.size();
            s.draw();
        }
        // A match at position 0 means that the first panel line starts with this text, so the last
        // round's selection was described.
        EXPECT_EQ(s.panel[0].rfind("Object #", 0), 0u) << "object set " << set;
    }
}

} // namespace
} // namespace smb3::levelview::test

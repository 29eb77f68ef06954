/*
 * Builds the picture tables for object sets 3 and 14 and compares their cells with rows written
 * out by hand or worked out by a rule. The hand-written cases run through checkCases against both
 * sets, while the slope groups are computed by slopeRow and checked in every size against the
 * level footprints. Other tests start from a table full of markers, or build one set over another,
 * to show which types a build writes and which it leaves alone. Each build adds to what its table
 * already holds, so the order of two builds in one table matters.
 */
#include "objpics/obj_pic_table.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/object_sets.h"

#include "level/footprints.h"
#include "pic_expect.h"

// The pictures of object sets 3, "Hills", and 14, "Underground".
namespace smb3::objpics {
namespace {

using testing_support::builtFor;
using testing_support::footprints;
using testing_support::join;
using testing_support::kE;
using testing_support::pictureAll;
using testing_support::pictureIs;
using testing_support::RowPlan;
using testing_support::samePicture;
using testing_support::times;

// None of the expected pictures here uses this value, so a cell that still holds it was not
// written. A build that wrote this very number would look like no build at all.
constexpr int32_t kMark = 0x0BADF00D; // what a cell held before the build

// Sets every cell of every bank and type to kMark and hands the table to the caller. The picture
// build has to come after this, since the loops overwrite everything.
std::unique_ptr<ObjPicTable> markedTable() {
    auto t = std::make_unique<ObjPicTable>();
    for (int b = 0; b < kPicBanks; ++b)
        for (int type = 0; type < kPicTypes; ++type)
            for (int r = 0; r < kPicRows; ++r)
                for (int c = 0; c < kPicCols; ++c)
                    t->set(b, type, r, c, kMark);
    return t;
}

// Each constant is one whole cell of four bytes. The names mostly give the first byte only, so k05
// is 0x05070608 and not 05 four times; kF6 is the exception, as its value begins with FE.
constexpr uint32_t k4C = 0x4C4C4C4C, k77 = 0x77777777, k05 = 0x05070608;
constexpr uint32_t k8C = 0x8C8D9C9D, k8E = 0x8E8F9E9F, kAC = 0xACADACAD, kAE = 0xAEAFAEAF;
constexpr uint32_t k68 = 0x68696CFE, k6A = 0x6A6BFE6D, k6E = 0x6EFE6EFE, kFE = 0xFEFEFEFE;
constexpr uint32_t k78 = 0x78797CFE, k7A = 0x7A7BFE7D, kF6 = 0xFE6FFE6F;

// Holds no object set, because checkCases runs each case for both sets. A plan such as {0, 2,
// cells} means that rows 0 to 2 all show the same cells. Rows may be skipped: the case for bank 3,
// 1F names only rows 0, 7 and 15.
struct PictureCase {
    const char* what;
    int bank, type;
    std::vector<RowPlan> rows; // the drawn part of the picture
};

// The lower four bits n of a slope's type give its size. Bank 3, 1F has n = 15, so it is 2 · 16 =
// 32 columns wide; in row 7 the edge starts at column 2 · 7 = 14, after 14 filled cells, and 16
// empty cells follow its two.
const PictureCase kDocumentedCases[] = {
    {"bank 0, 12: 3 x 3 below a diagonal",
     0,
     0x12,
     {{0, 0, {0x42FE4C42, kE, kE}}, {1, 1, {k4C, 0x42FE4C42, kE}}, {2, 2, {k4C, k4C, 0x42FE4C42}}}},
    {"bank 0, 22: own block at the top right",
     0,
     0x22,
     {{0, 0, {kE, kE, 0xFE40404C}}, {1, 1, {kE, 0xFE40404C, k4C}}, {2, 2, {0xFE40404C, k4C, k4C}}}},
    {"bank 0, 30: one empty cell", 0, 0x30, {{0, 0, {kE}}}},
    {"bank 0, 31: empty top-left triangle", 0, 0x31, {{0, 0, {kE, k4C}}, {1, 1, {kE, kE}}}},
    {"bank 3, 11: 4 x 2",
     3,
     0x11,
     {{0, 0, {0x4A4B4C4C, 0xFEFE4A4B, kE, kE}}, {1, 1, {k4C, k4C, 0x4A4B4C4C, 0xFEFE4A4B}}}},
    {"bank 3, 1F: all 32 columns, no repetition",
     3,
     0x1F,
     {{0, 0, join({0x4A4B4C4C, 0xFEFE4A4B}, times(kE, 30))},
      {7, 7, join(join(times(k4C, 14), {0x4A4B4C4C, 0xFEFE4A4B}), times(kE, 16))},
      {15, 15, join(times(k4C, 30), {0x4A4B4C4C, 0xFEFE4A4B})}}},
    {"bank 4, F3: 3 x 2",
     4,
     0xF3,
     {{0, 0, {0xFFFFFF5A, 0x5859FDFF, 0xFFFF5BFF}}, {1, 1, {0xFF5CFFFF, 0x5D5EFFFF, 0x5FFFFFFF}}}},
    {"bank 4, F1: one column", 4, 0xF1, {{0, 0, {0xFFFFFF5A}}, {1, 1, {0xFF5CFFFF}}}},
    {"bank 4, B0: 4-byte, the bottom part differs",
     4,
     0xB0,
     {{0, 1, times(k77, 3)}, {2, 2, times(0x77770C0D, 3)}}},
};

// One type of groups the examples above do not reach, to catch slips between groups.
const PictureCase kGroupCases[] = {
    {"bank 0, 00", 0, 0x00, {{0, 0, {0x444F344C}}}},
    {"bank 0, 0B", 0, 0x0B, {{0, 0, {0x77702E7F}}}},
    {"bank 0, 0F: two rows", 0, 0x0F, {{0, 1, {kFE}}}},
    {"bank 0, 63",
     0,
     0x63,
     {{0, 0, {kE, kE, kE, 0x05000177}}, {3, 3, {0x05000177, k77, k77, k77}}}},
    {"bank 0, D4", 0, 0xD4, {{0, 4, {0x344C344C}}}},
    {"bank 0, F2", 0, 0xF2, {{0, 2, {0x12771377}}}},
    {"bank 3, 02: rows by a formula",
     3,
     0x02,
     {{0, 0, join(times(k05, 3), {0x05000177, k77, 0x770A0B08, k05, k05})},
      {4, 4, join({k77, 0x770A0B08}, times(k05, 6))},
      {5, 5, join({0x770A0B08}, times(k05, 7))}}},
    {"bank 3, 0D: a repeated sequence",
     3,
     0x0D,
     {{0, 2, times(k05, 8)},
      {3,
       3,
       {0x2C737771, 0x3C3DFEFE, 0x722D3877, 0x2C2D7777, 0x2C737771, 0x3C3DFEFE, 0x722D3877,
        0x2C2D7777}},
      {5, 5, {k77, 0x2C2D7777, k77, k77, k77, 0x2C2D7777, k77, k77}}}},
    {"bank 3, 0A: a first row, then a formula",
     3,
     0x0A,
     {{0, 0, join(times(k05, 6), {0x100F1377, 0x0E0F7777})},
      {1, 1, join(times(k05, 5), {0x100F1377, k77, k77})},
      {5, 5, join({k05, 0x100F1377}, times(k77, 6))}}},
    {"bank 3, 22: own block at column 4",
     3,
     0x22,
     {{0, 0, join(times(kE, 4), {0xFEFE4849, 0x48494C4C})},
      {2, 2, join({0xFEFE4849, 0x48494C4C}, times(k4C, 4))}}},
    {"bank 3, D2", 3, 0xD2, {{0, 2, {0x4C364C36}}}},
    {"bank 3, E3", 3, 0xE3, {{0, 3, {0x77147715}}}},
    {"bank 4, 00", 4, 0x00, {{0, 0, {0xFEFE4647}}}},
    {"bank 4, 37: 4-byte", 4, 0x37, {{0, 0, times(0x3C3DFEFE, 3)}, {1, 2, times(kFE, 3)}}},
    {"bank 4, 65: 4-byte", 4, 0x65, {{0, 2, times(k77, 3)}}},
    {"bank 4, D0", 4, 0xD0, {{0, 0, {0x54565557}}}},
    {"bank 4, D3", 4, 0xD3, {{0, 0, {0x50525153, 0x54525553, 0x54525553, 0x54565557}}}},
    {"bank 4, E2: cap at the bottom", 4, 0xE2, {{0, 1, {kAC, kAE}}, {2, 2, {k8C, k8E}}}},
    {"bank 4, F0: 19 columns",
     4,
     0xF0,
     {{0, 0, join({0xFFFFFF5A}, times(0x5859FDFF, 18))},
      {1, 1, join({0xFF5CFFFF}, times(0x5D5EFFFF, 18))}}},
    {"bank 5, 14", 5, 0x14, {{0, 0, times(0x7E7FFEFE, 5)}}},
    {"bank 5, 30: one column", 5, 0x30, {{0, 0, {0xFFFFFF5A}}, {1, 1, {0xFF5CFFFF}}}},
    {"bank 5, 32",
     5,
     0x32,
     {{0, 0, {0xFFFFFF5A, 0x5859FDFD, 0xFFFF5BFF}}, {1, 1, {0xFF5CFFFF, 0x5D5EFFFF, 0x5FFFFFFF}}}},
    {"bank 1, E2: replaced",
     1,
     0xE2,
     {{0, 0, {0x673E743F, 0x4D4D6464, 0x4D4D6464}}, {1, 1, {0x75417643, 0x65656666, 0x65656666}}}},
    {"bank 1, F0: replaced", 1, 0xF0, {{0, 0, {0x673E743F}}, {1, 1, {0x75417643}}}},
    {"bank 2, 09: replaced", 2, 0x09, {{0, 25, join({0x4EFC4FFC}, times(0xFCFCFCFC, 19))}}},
    {"bank 2, 13: replaced, end cell last",
     2,
     0x13,
     {{0, 0, join(times(0x4D4D6464, 3), {0x673E743F})},
      {1, 1, join(times(0x65656666, 3), {0x75417643})}}},
    {"bank 2, 20: replaced, the end cell alone",
     2,
     0x20,
     {{0, 0, {0x673E743F}}, {1, 1, {0x75417643}}}},
    {"bank 2, B3: replaced 4-byte", 2, 0xB3, {{0, 2, times(0x60626163, 3)}}},
    {"bank 2, D3: replaced 4-byte",
     2,
     0xD3,
     {{0, 0, times(0xD5D5B2B2, 3)}, {1, 2, times(0xB2B2B2B2, 3)}}},
    {"bank 2, 0A: added, 5 x 4",
     2,
     0x0A,
     {{0, 0, {kE, k68, k6A, kE, kE}},
      {1, 1, {k68, k7A, kF6, k68, k6A}},
      {2, 2, {k6E, k78, k7A, kFE, kF6}},
      {3, 3, {k6E, kFE, kFE, kFE, kF6}}}},
    {"bank 2, 0B: added, 4 x 3",
     2,
     0x0B,
     {{0, 0, {kE, k68, k6A, kE}}, {1, 1, {kE, k6E, k78, k6A}}, {2, 2, {k68, k7A, kFE, kF6}}}},
    {"bank 2, 0C: added, 6 x 8",
     2,
     0x0C,
     {{0, 0, {kE, kE, k68, k6A, kE, kE}},
      {1, 1, {kE, kE, k6E, k78, k6A, kE}},
      {2, 2, {kE, kE, k6E, kFE, kF6, kE}},
      {3, 3, {kE, k68, k7A, kFE, kF6, kE}},
      {4, 4, {k68, k7A, kFE, kFE, kF6, kE}},
      {5, 5, {k6E, kFE, kFE, kFE, kF6, kE}},
      {6, 6, {k6E, kFE, kFE, kFE, k78, k6A}},
      {7, 7, {k6E, kFE, kFE, kFE, kFE, kF6}}}},
    {"bank 2, 0F: added, one cell everywhere", 2, 0x0F, {{0, 25, times(0x76767676, 20)}}},
};

// The range excludes `end`, as with iterators. Each set's table is built once and shared by all
// the cases, which works because the comparisons only read it.
void checkCases(const PictureCase* begin, const PictureCase* end) {
    for (int s : {game::kHillsSet, game::kUndergroundSet}) {
        const auto t = builtFor(s);
        for (const PictureCase* c = begin; c != end; ++c) {
            // The trace lasts for one pass of the loop and names the case and the set in a failure
            // message. Without it a failure would not tell which entry of the array was meant.
            SCOPED_TRACE(std::string(c->what) + ", object set " + std::to_string(s));
            EXPECT_TRUE(pictureIs(*t, c->bank, c->type, c->rows));
        }
    }
}

TEST(HillsObjPics, MatchTheDocumentedExamples) {
    checkCases(std::begin(kDocumentedCases), std::end(kDocumentedCases));
}

TEST(HillsObjPics, EachGroupHasItsOwnCells) {
    checkCases(std::begin(kGroupCases), std::end(kGroupCases));
}

// A slope group of bank 0 (edge one cell wide) or bank 3 (two cells): in drawn row r
// the edge starts at column d = width·r when the group shows the top-left corner of
// its triangle, d = width·(n − r) when it shows the bottom-left one; cells left of
// the edge are `before`, right of it `after`. Groups without an edge have `edge`
// equal to the cell that fills that place.
struct Slope {
    // The group is the 16 types firstType + n for n = 0 to 15. In bank 0 edge1 is not used and
    // stands as 0, since slopeRow gives that bank an edge of one cell.
    int bank, firstType;
    bool bottomLeft;
    uint32_t before, edge0, edge1, after;
};

// Groups without a visible edge still follow the same rule. For bank 0, type 31, n is 1 and d
// equals r: row 0 is edge0 then `after`, that is kE, k4C, and row 1 is `before` then edge0, that
// is kE, kE, as in the documented case.
const Slope kSlopes[] = {
    {0, 0x10, false, k4C, 0x42FE4C42, 0, kE},
    {0, 0x20, true, kE, 0xFE40404C, 0, k4C},
    {0, 0x30, false, kE, kE, 0, k4C},
    {0, 0x40, true, k4C, kE, 0, kE},
    {0, 0x50, false, k77, 0x02077703, 0, kE},
    {0, 0x60, true, kE, 0x05000177, 0, k77},
    {0, 0x70, false, kE, 0x04770709, 0, k77},
    {0, 0x80, true, k77, 0x770A0B08, 0, kE},
    {0, 0x90, false, k77, 0x20FE7721, 0, kE},
    {0, 0xA0, true, kE, 0xFE222377, 0, k77},
    {0, 0xB0, false, kE, 0x3077FE31, 0, k77},
    {0, 0xC0, true, k77, 0x773233FE, 0, kE},
    {3, 0x10, false, k4C, 0x4A4B4C4C, 0xFEFE4A4B, kE},
    {3, 0x20, true, kE, 0xFEFE4849, 0x48494C4C, k4C},
    {3, 0x30, false, kE, kE, kE, k4C},
    {3, 0x40, true, k4C, kE, kE, kE},
    {3, 0x50, false, k77, 0x1A1B7777, 0x05071A1B, kE},
    {3, 0x60, true, kE, 0x05071819, 0x18197777, k77},
    {3, 0x70, false, kE, 0x1C1D0608, 0x77771C1D, k77},
    {3, 0x80, true, k77, 0x77771E1F, 0x1E1F0608, kE},
    {3, 0x90, false, k77, 0x2A2B7777, 0xFEFE2A2B, kE},
    {3, 0xA0, true, kE, 0xFEFE2829, 0x28297777, k77},
    {3, 0xB0, false, kE, 0x2425FEFE, 0x77772425, k77},
    {3, 0xC0, true, k77, 0x77772627, 0x2627FEFE, kE},
};

// Works out one full row of `width` cells with the edge starting at column d. For bank 3, type 11,
// the width is 4: row 0 has d = 0 and gives edge0, edge1, kE, kE, and row 1 has d = 2 and gives
// k4C, k4C, edge0, edge1.
std::vector<uint32_t> slopeRow(const Slope& s, int d, int width) {
    const int edge = s.bank == 3 ? 2 : 1;
    // The tests in the next expression depend on their order: columns below d are taken first,
    // then d itself, so edge1 is reached only by the columns after d that still belong to the
    // edge. With an edge of one cell there are none.
    std::vector<uint32_t> row;
    for (int c = 0; c < width; ++c)
        row.push_back(c < d ? s.before : c == d ? s.edge0 : c < d + edge ? s.edge1 : s.after);
    return row;
}

// Every size of every slope, cut to its footprint, which for the groups rising to
// the right reaches left of the object: the object's own block, at the left reach
// of the top row, is then the top of the edge.
TEST(HillsObjPics, SlopesFillTheirFootprintsCorner) {
    const auto& f = footprints();
    // Building Hills alone is enough here, because HillsAndUndergroundGiveIdenticalTables compares
    // the two sets cell by cell.
    const auto t = builtFor(game::kHillsSet);
    for (const Slope& s : kSlopes)
        for (int n = 0; n < 16; ++n) {
            const int type = s.firstType + n;
            SCOPED_TRACE("bank " + std::to_string(s.bank) + " type " + std::to_string(type));
            const int edge = s.bank == 3 ? 2 : 1;
            // The footprint counts `left` and `top` from the object's own block, while picture
            // columns and rows count from the outer corner. The full size is therefore left +
            // width by top + height.
            const int left = f[game::kHillsSet][s.bank][type].left;
            const int w = left + f[game::kHillsSet][s.bank][type].width;
            const int h =
                f[game::kHillsSet][s.bank][type].top + f[game::kHillsSet][s.bank][type].height;
            // The size is asserted before any row is compared, since slopeRow takes its width from
            // w. For n = 2 a bank 3 slope must be 6 columns by 3 rows, a bank 0 slope 3 by 3. A
            // wrong size ends the whole test instead of giving a long list of misleading row
            // errors.
            ASSERT_EQ(w, edge * (n + 1));
            ASSERT_EQ(h, n + 1);
            for (int r = 0; r < h; ++r) {
                // For bank 3 with n = 2 and bottomLeft, rows 0, 1 and 2 give d = 4, 2 and 0, so
                // the edge moves left by its own width on the way down and ends at column 0.
                // Without bottomLeft the same rows give 0, 2 and 4.
                const int d = edge * (s.bottomLeft ? n - r : r);
                EXPECT_TRUE(pictureIs(*t, s.bank, type, {{r, r, slopeRow(s, d, w)}}))
                    << "row " << r;
            }
            // In a bottomLeft group the edge of row 0 starts at column edge · n, and the object's
            // own block has to lie on it. With no left reach that block is column 0, which the row
            // comparison has already covered. The cast is needed because at() gives a signed value
            // and edge0 is unsigned.
            if (left > 0) {
                EXPECT_EQ(static_cast<uint32_t>(t->at(s.bank, type, 0, left)), s.edge0);
            }
        }
}

// Compares every bank and type, so the tests that build only the Hills table also hold for
// Underground. The assertion stops at the first type that differs.
TEST(HillsObjPics, HillsAndUndergroundGiveIdenticalTables) {
    const auto hills = builtFor(game::kHillsSet);
    const auto underground = builtFor(game::kUndergroundSet);
    for (int b = 0; b < kPicBanks; ++b)
        for (int type = 0; type < kPicTypes; ++type)
            ASSERT_TRUE(samePicture(*hills, *underground, b, type))
                << "bank " << b << " type " << type;
}

// Types 0E and 0F of bank 1, 00 of bank 2 and the unlisted kinds of banks 0, 4 and
// 5 get no picture; nor do the 4-byte objects of bank 4, types A0-AF.
TEST(HillsObjPics, KindsWithoutPicturesKeepTheirCells) {
    // Both ends belong to the range.
    struct Range {
        int bank, first, last;
    };
    // Every type outside these ranges must keep its marks. In bank 2, for example, that means 00,
    // 0D and 0E, and in bank 0 it means 06, 09 and 0C-0E. A new picture group needs its range
    // added here.
    const Range kWritten[] = {
        {0, 0x00, 0x05}, {0, 0x07, 0x08}, {0, 0x0A, 0x0B}, {0, 0x0F, 0xFF}, {1, 0x00, 0x0D},
        {1, 0x10, 0xFF}, {2, 0x01, 0x0C}, {2, 0x0F, 0xFF}, {3, 0x00, 0xFF}, {4, 0x00, 0x00},
        {4, 0x10, 0x9F}, {4, 0xB0, 0xFF}, {5, 0x10, 0x1F}, {5, 0x30, 0x3F},
    };
    const auto t = markedTable();
    buildObjectPictures(*t, game::kHillsSet);
    for (int b = 0; b < kPicBanks; ++b)
        for (int type = 0; type < kPicTypes; ++type) {
            bool written = false;
            for (const Range& w : kWritten)
                written |= w.bank == b && type >= w.first && type <= w.last;
            // The check works both ways: a type not listed must hold the mark in every cell, and a
            // listed one must have lost it in at least one. A picture that is only partly drawn
            // therefore passes here; its cells are compared in the other tests.
            EXPECT_EQ(pictureAll(*t, b, type, kMark), !written) << "bank " << b << " type " << type;
        }
}

// Type F0 of bank 4 is drawn with columns 16-19 repeated, and the build leaves its
// column 19 as it was.
TEST(HillsObjPics, Bank4TypeF0LeavesColumn19AsItWas) {
    // A marked table is needed, because cells of a new table are 0 and an untouched cell would
    // look the same as one written with 0.
    const auto t = markedTable();
    buildObjectPictures(*t, game::kHillsSet);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(t->at(4, 0xF0, r, 19), kMark) << "row " << r;
        // Column 18 must have changed, which shows that the picture reaches right up to the column
        // that is left out. The 19 columns of the F0 case above are columns 0 to 18.
        EXPECT_NE(t->at(4, 0xF0, r, 18), kMark) << "row " << r;
    }
}

// Banks 1 and 2 are the common pictures except for the groups these object sets
// replace and the four bank 2 types they add.
TEST(HillsObjPics, OtherCommonPicturesStayCommon) {
    const auto hills = builtFor(game::kHillsSet);
    const auto common = builtFor(6); // "Water": common pictures only
    for (int b : {1, 2})
        for (int type = 0; type < kPicTypes; ++type) {
            // Types 0A-0C and 0F are counted as replaced although the common build does not draw
            // them: there the other table still has the contents of a new one.
            const bool replaced = b == 1 ? type >= 0xE0
                                         : type == 0x09 || (type >= 0x0A && type <= 0x0C) ||
                                               type == 0x0F || (type >= 0x10 && type <= 0x2F) ||
                                               (type >= 0xB0 && type <= 0xBF) ||
                                               (type >= 0xD0 && type <= 0xDF);
            // A replaced type has to differ in at least one cell, and any other type in none.
            // Adding or dropping a replaced group therefore means changing the condition above.
            EXPECT_EQ(samePicture(*hills, *common, b, type), !replaced)
                << "bank " << b << " type " << type;
        }
}

// No other object set writes bank 2, types 0A-0C and 0F, so the pictures added here
// stay; the replaced common groups come back with the next build.
TEST(HillsObjPics, AddedBank2PicturesOutlastLaterBuilds) {
    const auto hills = builtFor(game::kHillsSet);
    const auto common = builtFor(6);
    // Each set gets its own new table, so what one later build leaves behind cannot affect the
    // next check.
    for (int s = 0; s <= 15; ++s) {
        if (s == game::kHillsSet || s == game::kUndergroundSet)
            continue;
        SCOPED_TRACE("object set " + std::to_string(s));
        ObjPicTable t;
        // The order is the point of the test: Hills is built first, and the other set then writes
        // over it in the same table.
        buildObjectPictures(t, game::kHillsSet);
        buildObjectPictures(t, s);
        for (int type : {0x0A, 0x0B, 0x0C, 0x0F})
            EXPECT_TRUE(samePicture(t, *hills, 2, type)) << "type " << type;
        // Fortress, Sky, Ice, Pirhana plant and Giant replace some of them themselves.
        if (s == 2 || s == 4 || s == 5 || s == 11 || s == 12)
            continue;
        // One type stands for each replaced group of bank 2: 09, 10-1F, 20-2F, B0-BF and D0-DF.
        // All must be back to the common picture after the second build, as must E5 of bank 1.
        for (int type : {0x09, 0x13, 0x2F, 0xB3, 0xD3})
            EXPECT_TRUE(samePicture(t, *common, 2, type)) << "type " << type;
        EXPECT_TRUE(samePicture(t, *common, 1, 0xE5));
    }
}

} // namespace
} // namespace smb3::objpics

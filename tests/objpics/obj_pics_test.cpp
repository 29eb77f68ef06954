/*
 * Checks the common, Plain and Fortress pictures against rows written out by hand, and the corner
 * groups of all sets against the level footprints. Further tests cover what a build leaves alone:
 * types outside the listed ranges keep their markers, and a second build in the same table changes
 * only the cells it writes. Table contents therefore depend on the order of builds, and tests that
 * need a known start use a new or marked table.
 */
#include "objpics/obj_pic_table.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/object_sets.h"

#include "level/footprints.h"
#include "pic_expect.h"

namespace smb3::objpics {
namespace {

using testing_support::builtFor;
using testing_support::footprints;
using testing_support::isWritten;
using testing_support::join;
using testing_support::kE;
using testing_support::pictureAll;
using testing_support::pictureIs;
using testing_support::RowPlan;
using testing_support::samePicture;
using testing_support::times;
using testing_support::Written;

constexpr uint32_t k8C = 0x8C8D9C9D, k8E = 0x8E8F9E9F, kAC = 0xACADACAD, kAE = 0xAEAFAEAF;

// Each case names its own object set, so the common pictures can be checked through several sets
// that share them.
struct PictureCase {
    const char* what;
    int objectSet, bank, type;
    std::vector<RowPlan> rows; // the drawn part of the picture
};

const PictureCase kCommonCases[] = {
    {"bank 1, 13: four blocks", 3, 1, 0x13, {{0, 0, times(0xB4B6B5B7, 4)}}},
    {"bank 1, 1F: sixteen blocks", 9, 1, 0x1F, {{0, 0, times(0xB4B6B5B7, 16)}}},
    {"bank 1, 92: cap over two body rows", 6, 1, 0x92, {{0, 0, {k8C, k8E}}, {1, 2, {kAC, kAE}}}},
    {"bank 1, C2: two body rows over the cap",
     6,
     1,
     0xC2,
     {{0, 1, {kAC, kAE}}, {2, 2, {k8C, k8E}}}},
    {"bank 2, F0: one cap row", 7, 2, 0xF0, {{0, 0, {k8C, k8E}}}},
    {"bank 2, F1: two cap rows", 7, 2, 0xF1, {{0, 1, {k8C, k8E}}}},
    {"bank 2, F3: caps around two body rows",
     7,
     2,
     0xF3,
     {{0, 0, {k8C, k8E}}, {1, 2, {kAC, kAE}}, {3, 3, {k8C, k8E}}}},
    {"bank 2, 13: three body cells, then the end",
     13,
     2,
     0x13,
     {{0, 0, join(times(0x70707171, 3), {0x74787579})},
      {1, 1, join(times(0x72727373, 3), {0x767A777B})}}},
    {"bank 2, 65: 4-byte parts",
     8,
     2,
     0x65,
     {{0, 0, times(0xAAAAABAB, 3)}, {1, 2, times(0xABABABAB, 3)}}},
    {"bank 2, B3: 4-byte parts without a family", 6, 2, 0xB3, {{0, 2, times(0x0E676465, 3)}}},
};

// Here n is the lower four bits of the type. Types 10 and 21 are n + 2 cells wide, as both end
// cells are there even for n = 0. Types 50, 52, A0 and A3 are n + 1 wide, so with n = 0 only the
// left cell is left.
const PictureCase kPlainCases[] = {
    {"10 (n = 0)",
     1,
     0,
     0x10,
     {{0, 0, {0x00125819, 0xFFFF5BFF}},
      {1, 24, {0x0337353C, 0xFCFFFCFF}},
      {25, 25, {0x03372334, 0xFCFFFCFF}}}},
    {"21 (n = 1)", 1, 0, 0x21, {{0, 0, {0x00125819, 0x13021859, 0xFFFF5BFF}}}},
    {"50 (n = 0)", 1, 0, 0x50, {{0, 0, {0x00125819}}, {1, 1, {0x03372334}}, {2, 2, {0x27FFFFFF}}}},
    {"52 (n = 2)",
     1,
     0,
     0x52,
     {{0, 0, {0x00125819, 0x13021859, 0xFFFF5BFF}},
      {1, 1, {0x03372334, 0x3C041625, 0xFCFFFCFF}},
      {2, 2, {0xFF26FFFF, 0xFCFCFFFF, 0x27FFFFFF}}}},
    {"A0", 1, 0, 0xA0, {{0, 0, {0x010B600C}}}},
    {"A3", 1, 0, 0xA3, {{0, 0, {0x010B600C, 0x05060708, 0x05060708, 0x0A015A61}}}},
    {"06 below its top cell", 1, 0, 0x06, {{0, 0, {0}}, {1, 25, {0xC4C6C4C6}}}},
};

// Empty cells inside a row are part of the expected picture. In types 11 and 61 of bank 0 the
// second copy starts at column 4, and the gap before it is compared as well.
const PictureCase kFortressCases[] = {
    {"bank 0, 11: six blocks",
     2,
     0,
     0x11,
     {{0, 0, {0x48494647, 0x05070613, kE, kE, 0x48494647, 0x05070613}}}},
    {"bank 0, 61: 5 x 2",
     2,
     0,
     0x61,
     {{0, 0, {0x20212223, kE, kE, kE, 0x20212223}}, {1, 1, {0x22232425, kE, kE, kE, 0x22232425}}}},
    {"bank 0, B0", 2, 0, 0xB0, {{0, 0, {0x0E4E0F4F}}}},
    {"bank 0, B2", 2, 0, 0xB2, {{0, 0, {0x0A0E0B0F, 0x0E0E0F0F, 0x0E4E0F4F}}}},
    {"bank 3, 92: a diagonal",
     2,
     3,
     0x92,
     {{0, 0, {0x7EFFFF7E, kE, kE}}, {1, 1, {kE, 0x7EFFFF7E, kE}}, {2, 2, {kE, kE, 0x7EFFFF7E}}}},
    {"bank 3, A2: the opposite diagonal",
     2,
     3,
     0xA2,
     {{0, 0, {kE, kE, 0xFF7F7FFF}}, {1, 1, {kE, 0xFF7F7FFF, kE}}, {2, 2, {0xFF7F7FFF, kE, kE}}}},
    {"bank 3, B1: two blocks per column",
     2,
     3,
     0xB1,
     {{0, 0, {0x64FF65FF, kE}},
      {1, 1, {0xFF64FF65, kE}},
      {2, 2, {kE, 0x64FF65FF}},
      {3, 3, {kE, 0xFF64FF65}}}},
    {"bank 2, B3: the common 4-byte group replaced", 2, 2, 0xB3, {{0, 2, times(0x50525153, 3)}}},
};

// Builds a new table for every case, so no case sees cells left by another set. The table is a
// temporary that lives until pictureIs has returned.
void checkCases(const PictureCase* begin, const PictureCase* end) {
    for (const PictureCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->what);
        EXPECT_TRUE(pictureIs(*builtFor(c->objectSet), c->bank, c->type, c->rows));
    }
}

TEST(CommonObjPics, MatchTheDocumentedExamples) {
    checkCases(std::begin(kCommonCases), std::end(kCommonCases));
}

TEST(PlainObjPics, MatchTheDocumentedExamples) {
    checkCases(std::begin(kPlainCases), std::end(kPlainCases));
}

TEST(FortressObjPics, MatchTheDocumentedExamples) {
    checkCases(std::begin(kFortressCases), std::end(kFortressCases));
}

// The corner groups end where each object set's footprint ends: the cap row of
// bank 1 C0-DF in the footprint's last row, the end cell of bank 2 10-2F in its last
// column, and the Fortress diagonals of bank 3 A0-CF in its corner.
TEST(ObjPics, CornerPicturesEndAtTheFootprintsEdge) {
    const auto& f = footprints();
    for (int s = 1; s <= 15; ++s) {
        SCOPED_TRACE("object set " + std::to_string(s));
        const auto t = builtFor(s);
        for (int type = 0xC0; type <= 0xDF; ++type) {
            // The picture's height is the reach above the object plus the height from the object
            // down. With h = 3 the plan is body in rows 0-1 and cap in row 2, the shape listed for
            // type C2; h must be at least 2 for there to be a body row.
            const int h = f[s][1][type].top + f[s][1][type].height;
            EXPECT_TRUE(
                pictureIs(*t, 1, type, {{0, h - 2, {kAC, kAE}}, {h - 1, h - 1, {k8C, k8E}}}));
        }
        // Hills, Underground, Pirhana plant and Giant replace this group with their own.
        const bool replaced = s == 3 || s == 14 || s == 5 || s == 11;
        // The loop condition includes !replaced, so for those four sets the loop does not run at
        // all. For the others w = 4 means three body cells and then the end cell, as in the case
        // for type 13.
        for (int type = 0x10; type <= 0x2F && !replaced; ++type) {
            const int w = f[s][2][type].left + f[s][2][type].width;
            EXPECT_TRUE(
                pictureIs(*t, 2, type, {{0, 0, join(times(0x70707171, w - 1), {0x74787579})}}));
        }
    }
    const auto t = builtFor(2);
    for (int type = 0xA0; type <= 0xAF; ++type) {
        const int w = f[2][3][type].left + f[2][3][type].width;
        const int h = f[2][3][type].top + f[2][3][type].height;
        for (int r = 0; r < h; ++r) { // one cell per row, rising to the right
            std::vector<uint32_t> row = times(kE, w);
            // With w = 3 the cell moves through columns 2, 1 and 0, as in the case for type A2.
            // The index stays valid only while h is no larger than w.
            row[w - 1 - r] = 0xFF7F7FFF;
            EXPECT_TRUE(pictureIs(*t, 3, type, {{r, r, row}}));
        }
    }
    for (int type = 0xC0; type <= 0xCF; ++type) {
        const int w = f[2][3][type].left + f[2][3][type].width;
        const int h = f[2][3][type].top + f[2][3][type].height;
        // The loop stops before the table's last row, kPicRows - 1, even when the footprint
        // reaches it, so that row is not compared here.
        for (int r = 0; r < std::min(h, kPicRows - 1); ++r) { // two rows per column
            std::vector<uint32_t> row = times(kE, w);
            // Halving r keeps two rows in one column: with w = 2, rows 0 and 1 use column 1, and
            // rows 2 and 3 use column 0. Even rows hold the upper cell of each pair and odd rows
            // the lower one.
            row[w - 1 - r / 2] = r % 2 == 0 ? 0xFF66FF67 : 0x66FF67FF;
            EXPECT_TRUE(pictureIs(*t, 3, type, {{r, r, row}}));
        }
    }
}

// Bank and type ranges a build writes; every other type's cells must stay as they were.
struct UntouchedCase {
    int objectSet;
    std::vector<Written> written;
};

// Each entry is a bank with its first and last type, both included. Types 0E and 0F of bank 1 and
// types 00 and 0A-0F of bank 2 are left out, so the common build must not touch them.
const std::vector<Written> kCommonWritten = {
    {1, 0x00, 0x0D}, {1, 0x10, 0xFF}, {2, 0x01, 0x09}, {2, 0x10, 0xFF}};

// Takes the first list by value and extends that copy, so kCommonWritten stays as it is for the
// next case.
std::vector<Written> plus(std::vector<Written> a, const std::vector<Written>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ObjPics, TypesNotListedAreNotWritten) {
    // The gaps matter as much as the ranges. Plain must leave 08-0F of bank 0 alone, and Fortress
    // 01, 06 and 08-0F there as well as type 10 of bank 3.
    const UntouchedCase kCases[] = {
        {6, kCommonWritten},
        {1, plus(kCommonWritten, {{0, 0x00, 0x07}, {0, 0x10, 0xFF}, {3, 0x10, 0x1F}})},
        {2, plus(kCommonWritten, {{0, 0x00, 0x00},
                                  {0, 0x02, 0x05},
                                  {0, 0x07, 0x07},
                                  {0, 0x10, 0xFF},
                                  {3, 0x11, 0xEF}})},
    };
    constexpr int32_t kMark = 0x0BADF00D;
    for (const UntouchedCase& c : kCases) {
        SCOPED_TRACE("object set " + std::to_string(c.objectSet));
        ObjPicTable t;
        for (int b = 0; b < kPicBanks; ++b)
            for (int type = 0; type < kPicTypes; ++type)
                for (int r = 0; r < kPicRows; ++r)
                    for (int col = 0; col < kPicCols; ++col)
                        t.set(b, type, r, col, kMark);
        // The marks must be in place before this call. Afterwards a listed type needs at least one
        // changed cell, and every other type must hold the mark throughout.
        buildObjectPictures(t, c.objectSet);
        for (int b = 0; b < kPicBanks; ++b)
            for (int type = 0; type < kPicTypes; ++type)
                EXPECT_EQ(pictureAll(t, b, type, kMark), !isWritten(c.written, b, type))
                    << "bank " << b << " type " << type;
    }
}

TEST(ObjPics, ObjectSetsWithoutOwnPicturesGetTheCommonOnesOnly) {
    for (int s : {game::kWorldMapSet, game::kWaterSet, game::kMushroomSet, game::kPipeSet,
                  game::kDesertSet, game::kShipSet, game::kCloudsSet, game::kSpadeBonusSet}) {
        SCOPED_TRACE("object set " + std::to_string(s));
        const auto t = builtFor(s);
        // Shows that the common pictures were really built. A build that did nothing would pass
        // the checks for zero below.
        EXPECT_TRUE(pictureIs(*t, 1, 0x13, {{0, 0, times(0xB4B6B5B7, 4)}}));
        for (int b : {0, 3, 4, 5, 6})
            for (int type = 0; type < kPicTypes; ++type)
                ASSERT_TRUE(pictureAll(*t, b, type, 0)) << "bank " << b << " type " << type;
    }
}

TEST(ObjPics, AWaterLevelAfterAPlainOneKeepsThePlainPictures) {
    ObjPicTable t;
    buildObjectPictures(t, game::kPlainSet);
    // The copy has to be taken before the second build, as it is what the result is compared with.
    // The Water build writes just the common pictures, which the Plain build has already put
    // there, so no cell may change.
    const auto plain = std::make_unique<ObjPicTable>(t);
    buildObjectPictures(t, game::kWaterSet);
    for (int b = 0; b < kPicBanks; ++b)
        for (int type = 0; type < kPicTypes; ++type)
            ASSERT_TRUE(samePicture(t, *plain, b, type)) << "bank " << b << " type " << type;
}

TEST(ObjPics, ALaterBuildKeepsWhatItDoesNotWrite) {
    ObjPicTable t;
    buildObjectPictures(t, game::kFortressSet);
    // Plain goes over Fortress without clearing the table first. The result is a mixture: Plain's
    // cells where it writes, and Fortress's cells everywhere else, even within one row.
    buildObjectPictures(t, game::kPlainSet);
    // Fortress bank 3, 20-2F: Plain writes only 10-1F of bank 3.
    EXPECT_TRUE(pictureIs(t, 3, 0x25, {{0, 2, times(0x10121113, 3)}}));
    // Fortress bank 0, 11 beyond the three cells of Plain's row 0.
    EXPECT_TRUE(pictureIs(
        t, 0, 0x11, {{0, 0, {0x00125819, 0x13021859, 0xFFFF5BFF, kE, 0x48494647, 0x05070613}}}));
    // The common 4-byte group that Fortress replaced comes back with the next build.
    EXPECT_TRUE(pictureIs(t, 2, 0xB3, {{0, 2, times(0x0E676465, 3)}}));
    // Plain bank 0, 06 leaves its top cell: 0 from no build at all.
    EXPECT_EQ(t.at(0, 0x06, 0, 0), 0);
}

TEST(ObjPics, PlainLeavesTheTopCellOfBank0Type06AsItWas) {
    ObjPicTable t;
    // The cell gets a value other than 0 because a new table holds 0 there already. The case for
    // type 06 above could not tell a cell left alone from one written with 0.
    t.set(0, 0x06, 0, 0, 0x12345678);
    buildObjectPictures(t, game::kPlainSet);
    EXPECT_EQ(t.at(0, 0x06, 0, 0), 0x12345678);
    EXPECT_TRUE(pictureIs(t, 0, 0x06, {{1, 25, {0xC4C6C4C6}}}));
}

} // namespace
} // namespace smb3::objpics

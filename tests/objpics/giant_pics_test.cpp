/*
 * Builds the picture tables of the two object sets and compares their cells with expected values:
 * sample pictures first, then rules that hold over whole ranges of types. buildObjectPictures
 * writes into a table without clearing it, so what a build leaves alone matters as much as what it
 * draws. To see that, some tests fill the table with a marker first or build several sets into one
 * table. Expected sizes come from the footprints through drawnWidth and drawnHeight, which ties
 * the pictures to the area an object covers.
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

// Pictures of object sets 5 ("Pirhana plant") and 11 ("Giant").
namespace smb3::objpics {
namespace {

using testing_support::builtFor;
using testing_support::drawnHeight;
using testing_support::drawnWidth;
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

// Stands for "not written". It must differ from every cell a build can draw, or a written cell
// would pass as untouched.
constexpr int32_t kMark = 0x0BADF00D;

// A table with every cell kMark, then built for objectSet.
std::unique_ptr<ObjPicTable> builtOverMarks(int objectSet) {
    auto t = std::make_unique<ObjPicTable>();
    for (int b = 0; b < kPicBanks; ++b)
        for (int type = 0; type < kPicTypes; ++type)
            for (int r = 0; r < kPicRows; ++r)
                for (int c = 0; c < kPicCols; ++c)
                    t->set(b, type, r, c, kMark);
    // The marks have to be in place before this call; a cell that still holds kMark afterwards was
    // not written by the build.
    buildObjectPictures(*t, objectSet);
    return t;
}

// k empty cells, the middle cells, k empty cells.
std::vector<uint32_t> framed(int k, const std::vector<uint32_t>& middle) {
    // Used for rows centred in a wider picture: framed(5, five cells) is 15 cells wide.
    return join(join(times(kE, k), middle), times(kE, k));
}

// Cells that recur in the expected pictures. k8C and k8E, like kAC and kAE, stand side by side;
// k40 stands over k42 and k50 over k52.
constexpr uint32_t k8C = 0x8C8D9C9D, k8E = 0x8E8F9E9F, kAC = 0xACADACAD, kAE = 0xAEAFAEAF;
constexpr uint32_t kFD = 0xFDFDFDFD, kSlopeL = 0x056060FD, kSlopeR = 0x7A07FD7A;
constexpr uint32_t k40 = 0x40404141, k42 = 0x42424343, k50 = 0x50705171, k52 = 0x52725373;

struct PictureCase {
    const char* what;
    int objectSet, bank, type;
    // A plan gives a first row, a last row and the cells each of those rows starts with. Rows and
    // cells not listed are not compared: type 9F lists rows 24 and 25 alone, and bank 3, 44 lists
    // one cell for one set and nine for the other although both tables are the same.
    std::vector<RowPlan> rows; // the drawn part of the picture
};

// The low digit n of a type gives its size. In bank 0, 10-7F are 2n + 2 wide, so 11 is 4 wide;
// 80-8F are n + 1 high, so 8F is 16 high; 90-9F are 2n + 2 high, so 92 is 6 high. In type 05 row r
// holds 2r + 1 cells down to row 7, where it reaches the full 15, and rows 8 to 25 keep that
// width.
const PictureCase kCases[] = {
    {"bank 0, 10: 2 x 2",
     game::kPirhanaPlantSet,
     0,
     0x10,
     {{0, 0, {0x0C4F1C1D, 0x4F0F1E1F}}, {1, 1, {0x2C2D3C3D, 0x2E2F3E3F}}}},
    {"bank 0, 11: the pattern twice",
     game::kGiantSet,
     0,
     0x11,
     {{0, 0, {0x0C4F1C1D, 0x4F0F1E1F, 0x0C4F1C1D, 0x4F0F1E1F}},
      {1, 1, {0x2C2D3C3D, 0x2E2F3E3F, 0x2C2D3C3D, 0x2E2F3E3F}}}},
    {"bank 0, 71: 4 x 2",
     game::kPirhanaPlantSet,
     0,
     0x71,
     {{0, 0, times(0x4F4F135F, 4)}, {1, 1, {0x6C6D7C7D, 0x6E6F7E7F, 0x6C6D7C7D, 0x6E6F7E7F}}}},
    {"bank 0, 05: a widening triangle over solid ground",
     game::kPirhanaPlantSet,
     0,
     0x05,
     {{0, 0, framed(7, {0x05076162})},
      {1, 1, framed(6, {kSlopeL, kFD, kSlopeR})},
      {2, 2, framed(5, {kSlopeL, kFD, kFD, kFD, kSlopeR})},
      {3, 3, framed(4, join(join({kSlopeL}, times(kFD, 5)), {kSlopeR}))},
      {4, 4, framed(3, join(join({kSlopeL}, times(kFD, 7)), {kSlopeR}))},
      {5, 5, framed(2, join(join({kSlopeL}, times(kFD, 9)), {kSlopeR}))},
      {6, 6, framed(1, join(join({kSlopeL}, times(kFD, 11)), {kSlopeR}))},
      {7, 7, join(join({kSlopeL}, times(kFD, 13)), {kSlopeR})},
      {8, 25, times(kFD, 15)}}},
    {"bank 0, 92: 2 x 6, two rows in turn",
     game::kPirhanaPlantSet,
     0,
     0x92,
     {{0, 0, {0x63091819, 0x0A0B1A1B}},
      {1, 1, {0x28293839, 0x2A2B3A3B}},
      {2, 2, {0x63091819, 0x0A0B1A1B}},
      {3, 3, {0x28293839, 0x2A2B3A3B}},
      {4, 4, {0x63091819, 0x0A0B1A1B}},
      {5, 5, {0x28293839, 0x2A2B3A3B}}}},
    {"bank 0, 9F: rows 24 and 25 of the tallest",
     game::kGiantSet,
     0,
     0x9F,
     {{24, 24, {0x63091819, 0x0A0B1A1B}}, {25, 25, {0x28293839, 0x2A2B3A3B}}}},
    {"bank 3, 73 in Giant: 4-byte parts",
     game::kGiantSet,
     3,
     0x73,
     {{0, 0, times(0x888A898B, 3)}, {1, 2, times(0xFEFEFEFE, 3)}}},
    {"bank 3, 70 in Pirhana plant: one block",
     game::kPirhanaPlantSet,
     3,
     0x70,
     {{0, 0, {0x888A898B}}}},
    {"bank 0, 00", game::kPirhanaPlantSet, 0, 0x00, {{0, 0, {0xF8FAF9FB}}}},
    {"bank 0, 01", game::kGiantSet, 0, 0x01, {{0, 0, {0xF8FAF9FB}}}},
    {"bank 0, 0F", game::kPirhanaPlantSet, 0, 0x0F, {{0, 0, {0x0C4F1C1D}}}},
    {"bank 0, 20",
     game::kPirhanaPlantSet,
     0,
     0x20,
     {{0, 0, {0x00011011, 0x02031210}}, {1, 1, {0x20213031, 0x22233233}}}},
    {"bank 0, 31",
     game::kPirhanaPlantSet,
     0,
     0x31,
     {{0, 0, {0x04681415, 0x5A0E1617, 0x04681415, 0x5A0E1617}},
      {1, 1, {0x24253435, 0x26273637, 0x24253435, 0x26273637}}}},
    {"bank 0, 40: as 30",
     game::kPirhanaPlantSet,
     0,
     0x40,
     {{0, 0, {0x04681415, 0x5A0E1617}}, {1, 1, {0x24253435, 0x26273637}}}},
    {"bank 0, 50",
     game::kPirhanaPlantSet,
     0,
     0x50,
     {{0, 0, {0x44455455, 0x46475657}}, {1, 1, {0x64657475, 0x66677677}}}},
    {"bank 0, 60",
     game::kGiantSet,
     0,
     0x60,
     {{0, 0, {0x040D24FE, 0x0D0EFE27}}, {1, 1, {0x24FE3448, 0xFE274837}}}},
    {"bank 0, 80: 3 x 1",
     game::kPirhanaPlantSet,
     0,
     0x80,
     {{0, 0, {0x8C495859, 0x4A4BFE5B, 0x8E8F7879}}}},
    {"bank 0, 8F: 3 x 16",
     game::kPirhanaPlantSet,
     0,
     0x8F,
     {{0, 0, {0x8C495859, 0x4A4BFE5B, 0x8E8F7879}},
      {1, 1, {0x9C69ACAD, 0x6A6BFE7B, 0x9E9FAEAF}},
      {2, 15, {kAC, 0xFE7BFE7B, kAE}}}},
    {"bank 0, A0: 1 x 1", game::kPirhanaPlantSet, 0, 0xA0, {{0, 0, {0x4E4F040D}}}},
    {"bank 0, B3: 1 x 4", game::kGiantSet, 0, 0xB3, {{0, 0, {0x4E4F040D}}, {1, 3, {0x040D040D}}}},
    {"bank 3, 32: 3 x 2",
     game::kPirhanaPlantSet,
     3,
     0x32,
     {{0, 0, times(k40, 3)}, {1, 1, times(k42, 3)}}},
    {"bank 3, 44 in Pirhana plant: one block",
     game::kPirhanaPlantSet,
     3,
     0x44,
     {{0, 0, {0x05070608}}}},
    {"bank 3, 44 in Giant: all nine parts",
     game::kGiantSet,
     3,
     0x44,
     {{0, 2, times(0x05070608, 3)}}},
    {"bank 3, 50: the cap alone", game::kPirhanaPlantSet, 3, 0x50, {{0, 0, {k8C, k8E}}}},
    {"bank 3, 53: three body rows over the cap",
     game::kPirhanaPlantSet,
     3,
     0x53,
     {{0, 2, {kAC, kAE}}, {3, 3, {k8C, k8E}}}},
    {"bank 3, 60: 1 x 2", game::kPirhanaPlantSet, 3, 0x60, {{0, 0, {k50}}, {1, 1, {k52}}}},
    {"bank 3, 63: 4 x 2",
     game::kGiantSet,
     3,
     0x63,
     {{0, 0, join({k50}, times(k40, 3))}, {1, 1, join({k52}, times(k42, 3))}}},
    {"bank 1, E0: replaced, 1 x 2",
     game::kPirhanaPlantSet,
     1,
     0xE0,
     {{0, 0, {k50}}, {1, 1, {k52}}}},
    {"bank 1, F3: replaced, 4 x 2",
     game::kGiantSet,
     1,
     0xF3,
     {{0, 0, join({k50}, times(k40, 3))}, {1, 1, join({k52}, times(k42, 3))}}},
    {"bank 2, 10: replaced, the end cell alone",
     game::kPirhanaPlantSet,
     2,
     0x10,
     {{0, 0, {k50}}, {1, 1, {k52}}}},
    {"bank 2, 23: replaced, three body cells, then the end",
     game::kGiantSet,
     2,
     0x23,
     {{0, 0, join(times(k40, 3), {k50})}, {1, 1, join(times(k42, 3), {k52})}}},
    {"bank 2, B5: replaced 4-byte parts",
     game::kPirhanaPlantSet,
     2,
     0xB5,
     {{0, 2, times(0x4C4D5C5D, 3)}}},
    {"bank 2, D5: replaced 4-byte parts",
     game::kGiantSet,
     2,
     0xD5,
     {{0, 0, times(0x20213031, 3)}, {1, 2, times(0x22233233, 3)}}},
};

TEST(GiantObjPics, MatchTheDocumentedExamples) {
    for (const PictureCase& c : kCases) {
        // Names the case in a failure, which would otherwise show just the shared line below.
        // EXPECT lets the remaining cases run.
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(pictureIs(*builtFor(c.objectSet), c.bank, c.type, c.rows));
    }
}

// Bank 0, type 05 reaches 7 blocks left of its own block and down to row 25, so the
// picture above covers exactly what is drawn.
TEST(GiantObjPics, Bank0Type05CoversItsFootprint) {
    // The width is 7 + 1 + 7 and the height rows 0 to 25. pictureIs can't notice a footprint
    // larger than the rows it is given, so the size is checked here.
    for (int s : {game::kPirhanaPlantSet, game::kGiantSet}) {
        EXPECT_EQ(drawnWidth(s, 0, 0x05), 15);
        EXPECT_EQ(drawnHeight(s, 0, 0x05), 26);
    }
}

// Because the tables are equal, a test below that builds just one of the two sets speaks for both.
TEST(GiantObjPics, ObjectSets5And11GiveIdenticalTables) {
    const auto a = builtFor(game::kPirhanaPlantSet);
    const auto b = builtFor(game::kGiantSet);
    for (int bank = 0; bank < kPicBanks; ++bank)
        for (int type = 0; type < kPicTypes; ++type)
            ASSERT_TRUE(samePicture(*a, *b, bank, type)) << "bank " << bank << " type " << type;
}

// The two-block patterns of bank 0, 10-7F are 2n+2 blocks wide, up to 32; beyond
// column 19 the drawing repeats columns 16-19, which must carry the pattern on.
TEST(GiantObjPics, TwoBlockPatternsRunTheWholeDrawnWidth) {
    // row0 and row1 hold the cells for even and odd columns. 30-4F is one entry since 40-4F
    // repeats the pictures of 30-3F.
    struct Pattern {
        int first, last;
        uint32_t row0[2], row1[2];
    };
    const Pattern kPatterns[] = {
        {0x10, 0x1F, {0x0C4F1C1D, 0x4F0F1E1F}, {0x2C2D3C3D, 0x2E2F3E3F}},
        {0x20, 0x2F, {0x00011011, 0x02031210}, {0x20213031, 0x22233233}},
        {0x30, 0x4F, {0x04681415, 0x5A0E1617}, {0x24253435, 0x26273637}},
        {0x50, 0x5F, {0x44455455, 0x46475657}, {0x64657475, 0x66677677}},
        {0x60, 0x6F, {0x040D24FE, 0x0D0EFE27}, {0x24FE3448, 0xFE274837}},
        {0x70, 0x7F, {0x4F4F135F, 0x4F4F135F}, {0x6C6D7C7D, 0x6E6F7E7F}},
    };
    const auto t = builtFor(game::kPirhanaPlantSet);
    for (const Pattern& p : kPatterns)
        for (int type = p.first; type <= p.last; ++type) {
            SCOPED_TRACE("type " + std::to_string(type));
            const int w = drawnWidth(game::kPirhanaPlantSet, 0, type);
            // The loop below trusts w, and reads rows 0 and 1 alone, so both sizes are asserted
            // first. Type 1F gives 2 * 15 + 2 = 32.
            ASSERT_EQ(w, 2 * (type % 16) + 2);
            ASSERT_EQ(drawnHeight(game::kPirhanaPlantSet, 0, type), 2);
            for (int c = 0; c < w; ++c) {
                // Columns 20 to 31 reuse table columns 16 to 19: 20 reads 16, 21 reads 17, 31
                // reads 19. The repeat of four is even, so an even column still reads an even one
                // and the pattern has no seam.
                const int used = c > 19 ? 16 + c % 4 : c;
                EXPECT_EQ(static_cast<uint32_t>(t->at(0, type, 0, used)), p.row0[c % 2]) << c;
                EXPECT_EQ(static_cast<uint32_t>(t->at(0, type, 1, used)), p.row1[c % 2]) << c;
            }
        }
}

// The corner pictures end where the footprint ends: the cap of bank 3, 50-5F in the
// last row, the end cell of the replaced bank 2, 10-2F in the last column.
TEST(GiantObjPics, CornerPicturesEndAtTheFootprintsEdge) {
    for (int s : {game::kPirhanaPlantSet, game::kGiantSet}) {
        SCOPED_TRACE("object set " + std::to_string(s));
        const auto t = builtFor(s);
        for (int type = 0x50; type <= 0x5F; ++type) {
            ASSERT_EQ(drawnWidth(s, 3, type), 2);
            // At type 50 the height is 1, so the body's plan runs from row 0 to -1 and names no
            // row; the cap in row 0 is all there is. Type 53 has body rows 0 to 2 and the cap in
            // row 3.
            const int h = drawnHeight(s, 3, type);
            EXPECT_TRUE(
                pictureIs(*t, 3, type, {{0, h - 2, {kAC, kAE}}, {h - 1, h - 1, {k8C, k8E}}}));
        }
        for (int type = 0x10; type <= 0x2F; ++type) {
            ASSERT_EQ(drawnHeight(s, 2, type), 2);
            // Types with the low digit 0 are one column wide: w - 1 is 0 and the end cell stands
            // alone. Type 23 has three body cells, then the end cell in column 3.
            const int w = drawnWidth(s, 2, type);
            EXPECT_TRUE(pictureIs(
                *t, 2, type,
                {{0, 0, join(times(k40, w - 1), {k50})}, {1, 1, join(times(k42, w - 1), {k52})}}));
        }
    }
}

// Bank 0, E0-F0 and bank 3, 10-1F (4-byte in Giant) and every other type not listed
// keep what an earlier build left.
TEST(GiantObjPics, TypesNotListedAreNotWritten) {
    // Each entry is a bank and its first and last type, both included. Bank 0, 02-04 and 06-0E,
    // for instance, are in no entry and so must keep their marks.
    const std::vector<Written> kWritten = {
        {1, 0x00, 0x0D}, {1, 0x10, 0xFF}, {2, 0x01, 0x09}, {2, 0x10, 0xFF}, // common
        {0, 0x00, 0x01}, {0, 0x05, 0x05}, {0, 0x0F, 0xBF}, {3, 0x30, 0x7F},
    };
    for (int s : {game::kPirhanaPlantSet, game::kGiantSet}) {
        SCOPED_TRACE("object set " + std::to_string(s));
        const auto t = builtOverMarks(s);
        // The comparison works both ways: an unlisted type must have kMark in all its cells, and a
        // listed one must have lost it in at least one. A type newly drawn by the build fails here
        // until it is added to the list.
        for (int b = 0; b < kPicBanks; ++b)
            for (int type = 0; type < kPicTypes; ++type)
                EXPECT_EQ(pictureAll(*t, b, type, kMark), !isWritten(kWritten, b, type))
                    << "bank " << b << " type " << type;
    }
}

// Bank 0, 90-9F: the tallest sizes reach past the table, and its last row is left.
TEST(GiantObjPics, Bank0Types90To9FLeaveTheirLastRow) {
    // Type 9F is 2 * 15 + 2 = 32 rows high, more than the table holds. Every type of the group,
    // even the two-row 90, is filled down to row 25, an odd row that carries the second pattern;
    // row 26 keeps its marks.
    const auto t = builtOverMarks(game::kPirhanaPlantSet);
    for (int type = 0x90; type <= 0x9F; ++type) {
        EXPECT_TRUE(pictureIs(*t, 0, type, {{26, 26, {kMark, kMark}}})) << type;
        EXPECT_TRUE(pictureIs(
            *t, 0, type, {{0, 0, {0x63091819, 0x0A0B1A1B}}, {25, 25, {0x28293839, 0x2A2B3A3B}}}))
            << type;
    }
}

// Outside the replaced groups, banks 1 and 2 are the common pictures; the replaced
// groups differ from them.
TEST(GiantObjPics, CommonGroupsNotReplacedStayCommon) {
    // These must agree with what the build replaces in banks 1 and 2: the check below fails for a
    // replaced type that still equals the common picture as well as for an unlisted one that
    // differs.
    const std::vector<Written> kReplaced = {
        {1, 0xE0, 0xFF}, {2, 0x10, 0x2F}, {2, 0xB0, 0xBF}, {2, 0xD0, 0xDF}};
    // The water set's build leaves the common pictures in banks 1 and 2 and so serves as the
    // reference.
    const auto common = builtFor(game::kWaterSet);
    for (int s : {game::kPirhanaPlantSet, game::kGiantSet}) {
        SCOPED_TRACE("object set " + std::to_string(s));
        const auto t = builtFor(s);
        for (int b : {1, 2})
            for (int type = 0; type < kPicTypes; ++type)
                EXPECT_EQ(samePicture(*t, *common, b, type), !isWritten(kReplaced, b, type))
                    << "bank " << b << " type " << type;
    }
}

TEST(GiantObjPics, BuildsBeforeAndAfterKeepWhatTheyDoNotWrite) {
    ObjPicTable t;
    // The order matters: Fortress goes first so that its pictures lie under those of Giant in the
    // same table.
    buildObjectPictures(t, game::kFortressSet);
    buildObjectPictures(t, game::kGiantSet);
    // Fortress bank 3, 20-2F and bank 0, 03: not written here.
    EXPECT_TRUE(pictureIs(t, 3, 0x25, {{0, 2, times(0x10121113, 3)}}));
    // The row checked is the sixteenth, so the Fortress picture has survived well below its top.
    // Type 71 next is a mixture: rows 0 and 1 come from Giant, rows 2 and 3 are still Fortress.
    EXPECT_TRUE(pictureIs(t, 0, 0x03, {{15, 15, times(0x40424143, 16)}}));
    // Fortress bank 0, 71 below the two rows written here.
    EXPECT_TRUE(pictureIs(t, 0, 0x71,
                          {{0, 0, times(0x4F4F135F, 4)},
                           {2, 2, {0x22232223, kE, kE, kE}},
                           {3, 3, {0x22232425, kE, kE, kE}}}));

    // A third build over the same table shows the reverse direction: it writes the common groups
    // again but not these types of banks 0 and 3.
    buildObjectPictures(t, game::kWaterSet);
    // The replaced common groups come back; banks 0 and 3 keep these pictures.
    EXPECT_TRUE(pictureIs(t, 2, 0xB3, {{0, 2, times(0x0E676465, 3)}}));
    // Giant had k50 over k52 here, so these cells prove the common picture was written back.
    EXPECT_TRUE(pictureIs(t, 1, 0xE0, {{0, 0, {0x74787579}}, {1, 1, {0x767A777B}}}));
    // Still the Giant picture after the water build. A table used for one set after another
    // therefore holds a mixture, and its contents depend on the order of the builds.
    EXPECT_TRUE(pictureIs(t, 0, 0x10, {{0, 0, {0x0C4F1C1D, 0x4F0F1E1F}}}));
    EXPECT_TRUE(pictureIs(t, 3, 0x53, {{0, 2, {kAC, kAE}}, {3, 3, {k8C, k8E}}}));
}

} // namespace
} // namespace smb3::objpics

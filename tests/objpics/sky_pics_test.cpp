/*
 * Builds object picture tables for the Sky and Ice object sets and compares their cells with
 * expected values. Fixed examples go through checkCases, which builds a table per case; the later
 * tests loop over type ranges and work out the expected cell from row, width and height.
 * Footprints give the drawn size and the position of the own block, so the pictures are also
 * checked against the level data. Two tests reuse or prefill a table by hand, because what an
 * earlier build or a marker value leaves behind is their subject.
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
using testing_support::drawnHeight;
using testing_support::drawnWidth;
using testing_support::footprints;
using testing_support::isWritten;
using testing_support::join;
using testing_support::kE;
using testing_support::pictureIs;
using testing_support::RowPlan;
using testing_support::samePicture;
using testing_support::times;
using testing_support::Written;

// Drawn size of a 3-byte kind: W = left + width, H = top + height of its footprint.
// A sequence of cells repeated k times side by side.
std::vector<uint32_t> repeated(const std::vector<uint32_t>& seq, int k) {
    // Appends seq to an empty row k times, so a two-cell sequence with k = 10 gives twenty
    // columns, and k = 0 gives an empty row, which pictureIs would accept without comparing a
    // cell.
    std::vector<uint32_t> row;
    for (int i = 0; i < k; ++i)
        row = join(row, seq);
    return row;
}

struct PictureCase {
    const char* what;
    int objectSet, bank, type;
    // Cells outside these rows and columns are not compared, so a case has to list kE where
    // emptiness matters.
    std::vector<RowPlan> rows; // the drawn part of the picture
};

void checkCases(const std::vector<PictureCase>& cases) {
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table for each case keeps cells of one object set from standing in for cells the
        // next build should have written. EXPECT lets the remaining cases run after a mismatch,
        // and the trace names the one that failed.
        EXPECT_TRUE(pictureIs(*builtFor(c.objectSet), c.bank, c.type, c.rows));
    }
}

TEST(SkyObjPics, MatchTheDocumentedExamples) {
    // A plan gives first row, last row and the cells from column 0, and its cells are expected
    // again in each row of the range. For type 60, {1, 4, {0x26272627}} therefore checks four rows
    // of column 0 below the top cell in row 0.
    checkCases({
        {"bank 0, 21: 2 x 2",
         game::kSkySet,
         0,
         0x21,
         {{0, 0, {0x00011011, 0x01021112}}, {1, 1, {0x20213031, 0x21223132}}}},
        {"bank 0, 20: one column",
         game::kSkySet,
         0,
         0x20,
         {{0, 0, {0x00011011}}, {1, 1, {0x20213031}}}},
        {"bank 0, 23: two middle cells",
         game::kIceSet,
         0,
         0x23,
         {{0, 0, {0x00011011, 0x01011111, 0x01011111, 0x01021112}}}},
        // Cut by the ground scan to five rows when drawn; the picture holds them all.
        {"bank 0, 60: top cell over the column",
         game::kSkySet,
         0,
         0x60,
         {{0, 0, {0x16172627}}, {1, 4, {0x26272627}}}},
        {"bank 0, B1: own block at the bottom left",
         game::kSkySet,
         0,
         0xB1,
         {{0, 0, {kE, 0x056F6F08}}, {1, 1, {0x056F6F08, kE}}}},
        {"bank 0, D1: two rows per column",
         game::kIceSet,
         0,
         0xD1,
         {{0, 0, {0x35073608, kE}},
          {1, 1, {0x05350636, kE}},
          {2, 2, {kE, 0x35073608}},
          {3, 3, {kE, 0x05350636}}}},
        {"bank 3, 81: 4 x 2",
         game::kSkySet,
         3,
         0x81,
         {{0, 0, {0x14152425, 0x1C1D2C2D, 0x14152425, 0x1C1D2C2D}},
          {1, 1, {0x4C4D0E0F, 0x4E4F1E1F, 0x4C4D0E0F, 0x4E4F1E1F}}}},
        {"bank 1, 83 in an Ice level", game::kIceSet, 1, 0x83, {{0, 0, times(0x7C7E7D7F, 4)}}},
        {"bank 1, 83 in a Sky level", game::kSkySet, 1, 0x83, {{0, 0, times(0xDCDEDDDF, 4)}}},
    });
}

// One size of each group, its drawn part written out block by block.
TEST(SkyObjPics, EachGroupAtOneSize) {
    // Long columns use the same row ranges: type 02 expects one value in rows 0 to 24 and a
    // different closing cell in row 25. For 1A and A7 the kE rows confirm that nothing is drawn
    // below the first row.
    checkCases({
        {"bank 0, 00", game::kSkySet, 0, 0x00, {{0, 0, {0x05070E0F}}}},
        {"bank 0, 01", game::kSkySet, 0, 0x01, {{0, 0, {0x44464547, 0x484A494B}}}},
        {"bank 0, 02", game::kSkySet, 0, 0x02, {{0, 24, {0x051E061E}}, {25, 25, {0x051E061F}}}},
        {"bank 0, 03", game::kIceSet, 0, 0x03, {{0, 24, {0x1E071E08}}, {25, 25, {0x1E071F08}}}},
        {"bank 0, 04", game::kSkySet, 0, 0x04, {{0, 25, {0x03040304}}}},
        {"bank 0, 05", game::kSkySet, 0, 0x05, {{0, 1, {0xFCFCFCFC}}}},
        {"bank 0, 06", game::kSkySet, 0, 0x06, {{0, 0, {0x0E0F1E1F}}}},
        {"bank 0, 07", game::kSkySet, 0, 0x07, {{0, 0, {0xD0D2D1D3}}}},
        {"bank 0, 1A: 4-byte parts",
         game::kSkySet,
         0,
         0x1A,
         {{0, 0, {0x3C3E3D3F, 0x3E3E3F3F, 0x3E2E3F2F}}, {1, 2, times(kE, 3)}}},
        {"bank 0, 32",
         game::kSkySet,
         0,
         0x32,
         {{0, 0, {0x16172627, 0x1A172A27, 0x1A1B2A2B}},
          {1, 1, {0x20213031, 0x22213231, 0x22023212}}}},
        {"bank 0, 30", game::kIceSet, 0, 0x30, {{0, 0, {0x16172627}}, {1, 1, {0x20213031}}}},
        {"bank 0, 4F", game::kIceSet, 0, 0x4F, {{0, 0, times(0x50525153, 16)}}},
        {"bank 0, 52", game::kSkySet, 0, 0x52, {{0, 0, {0x50565157, 0x54565557, 0x54525553}}}},
        {"bank 0, 62",
         game::kSkySet,
         0,
         0x62,
         {{0, 0, {0x16172627, 0x18192829, 0x1A1B2A2B}},
          {1, 25, {0x26272627, 0x28292829, 0x2A2B2A2B}}}},
        {"bank 0, 72",
         game::kSkySet,
         0,
         0x72,
         {{0, 0, {0x00011011, 0x18012811, 0x18192829}},
          {1, 25, {0x10111011, 0x28112811, 0x28292829}}}},
        {"bank 0, 85", game::kSkySet, 0, 0x85, {{0, 0, times(0x05076C6C, 6)}}},
        {"bank 0, 93", game::kSkySet, 0, 0x93, {{0, 3, {0x056D066D}}}},
        {"bank 0, A2: a diagonal down to the right",
         game::kSkySet,
         0,
         0xA2,
         {{0, 0, {0x6E07066E, kE, kE}},
          {1, 1, {kE, 0x6E07066E, kE}},
          {2, 2, {kE, kE, 0x6E07066E}}}},
        {"bank 0, C2",
         game::kSkySet,
         0,
         0xC2,
         {{0, 0, {0xFFFFFF46, 0x4445FDFD, 0xFFFF47FF}},
          {1, 1, {0xFF48FFFF, 0x494AFFFF, 0x4BFFFFFF}}}},
        {"bank 0, C0", game::kSkySet, 0, 0xC0, {{0, 0, {0xFFFFFF46}}, {1, 1, {0xFF48FFFF}}}},
        {"bank 0, E1: own block at the top right",
         game::kIceSet,
         0,
         0xE1,
         {{0, 0, {kE, 0x05370638}},
          {1, 1, {kE, 0x37053806}},
          {2, 2, {0x05370638, kE}},
          {3, 3, {0x37053806, kE}}}},
        {"bank 0, F2",
         game::kSkySet,
         0,
         0xF2,
         {{0, 0, {0x05070A0C, 0x05077C0C, 0x05077C7E}},
          {1, 1, {0x0B0D0608, 0x7D0D0608, 0x7D7F0608}}}},
        {"bank 3, 0F", game::kSkySet, 3, 0x0F, {{0, 0, {0x0A0C0B0D}}}},
        {"bank 3, 13", game::kSkySet, 3, 0x13, {{0, 0, times(0x0A0C0B0D, 4)}}},
        {"bank 3, 21", game::kSkySet, 3, 0x21, {{0, 0, times(0x54565557, 2)}}},
        {"bank 3, 3F", game::kSkySet, 3, 0x3F, {{0, 0, times(0x585A595B, 16)}}},
        {"bank 3, 42", game::kIceSet, 3, 0x42, {{0, 0, times(0x5C5E5D5F, 3)}}},
        {"bank 3, 55", game::kSkySet, 3, 0x55, {{0, 0, times(0xB0B1B0B1, 6)}}},
        {"bank 3, 6F", game::kSkySet, 3, 0x6F, {{0, 0, times(0xB0B1B0B1, 16)}}},
        {"bank 3, 74", game::kSkySet, 3, 0x74, {{0, 0, times(0xF0F1F2F3, 5)}}},
        {"bank 3, 8F: twenty columns",
         game::kSkySet,
         3,
         0x8F,
         {{0, 0, repeated({0x14152425, 0x1C1D2C2D}, 10)},
          {1, 1, repeated({0x4C4D0E0F, 0x4E4F1E1F}, 10)}}},
        {"bank 3, 92", game::kSkySet, 3, 0x92, {{0, 0, times(0x14152425, 3)}}},
        {"bank 3, A7: 4-byte parts",
         game::kIceSet,
         3,
         0xA7,
         {{0, 0, times(0xF8FAF9FB, 3)}, {1, 2, times(kE, 3)}}},
        {"bank 2, B3: the common 4-byte group replaced",
         game::kSkySet,
         2,
         0xB3,
         {{0, 2, times(0xC0C2C1C3, 3)}}},
    });
}

// Where a footprint reaches up or to the left, the object's own block is picture cell
// (top, left of the footprint), and each corner picture must end at the footprint's edge.
TEST(SkyObjPics, CornerPicturesFitTheFootprints) {
    const auto& f = footprints();
    for (int s : {game::kSkySet, game::kIceSet}) {
        SCOPED_TRACE("object set " + std::to_string(s));
        const auto t = builtFor(s);
        // Types 02 and 03 reach 25 rows up: the own block closes the column.
        EXPECT_EQ(drawnHeight(s, 0, 0x02), 26);
        // The row comes from the footprint rather than a constant. With a drawn height of 26 and a
        // reach of 25 rows up, the own block is row 25, the last cell of the column.
        EXPECT_EQ(static_cast<uint32_t>(t->at(0, 0x02, f[s][0][0x02].top, 0)), 0x051E061Fu);
        EXPECT_EQ(static_cast<uint32_t>(t->at(0, 0x03, f[s][0][0x03].top, 0)), 0x1E071F08u);
        for (int type = 0xB0; type <= 0xBF; ++type) { // rising to the right from the own block
            SCOPED_TRACE("type " + std::to_string(type));
            const int w = drawnWidth(s, 0, type), h = drawnHeight(s, 0, type);
            // The diagonal below uses w - 1 - r as a column index, so a height above the width
            // would index before the start of the row. ASSERT stops the test before that can
            // happen.
            ASSERT_EQ(w, h);
            EXPECT_EQ(static_cast<uint32_t>(t->at(0, type, f[s][0][type].top, 0)), 0x056F6F08u);
            for (int r = 0; r < h; ++r) {
                std::vector<uint32_t> row = times(kE, w);
                // One cell per row, moving left as r grows: for type B1, w is 2, so row 0 has its
                // block in column 1 and row 1 in column 0. The other cells in the drawn width must
                // be kE.
                row[w - 1 - r] = 0x056F6F08;
                EXPECT_TRUE(pictureIs(*t, 0, type, {{r, r, row}}));
            }
        }
        for (int type = 0xD0; type <= 0xEF; ++type) { // two rows per column
            SCOPED_TRACE("type " + std::to_string(type));
            const bool fromRight = type >= 0xE0;
            const int w = drawnWidth(s, 0, type), h = drawnHeight(s, 0, type);
            // Two rows per column keep r / 2 below w for each row of the drawn height, which the
            // indexing in the loop below relies on.
            ASSERT_EQ(h, 2 * w);
            if (fromRight) {
                // These types hang down to the left, so the own block is in row 0, at the column
                // given by the left reach. For E1 that is column 1, the top right of a picture two
                // columns wide.
                EXPECT_EQ(static_cast<uint32_t>(t->at(0, type, 0, f[s][0][type].left)),
                          0x05370638u);
            }
            // The cap stops before the table's last row, so a size that is taller than this is
            // compared only as far down as that.
            for (int r = 0; r < std::min(h, kPicRows - 1); ++r) {
                // Each pair of rows shares a column, and r % 2 picks its upper or lower block.
                // With w = 2, types from D0 fill column 0 in rows 0 and 1 and column 1 in rows 2
                // and 3; types from E0 take the columns in the opposite order.
                std::vector<uint32_t> row = times(kE, w);
                if (fromRight)
                    row[w - 1 - r / 2] = r % 2 == 0 ? 0x05370638 : 0x37053806;
                else
                    row[r / 2] = r % 2 == 0 ? 0x35073608 : 0x05350636;
                EXPECT_TRUE(pictureIs(*t, 0, type, {{r, r, row}}));
            }
        }
    }
}

TEST(SkyObjPics, SkyAndIceDifferOnlyInBank1Types80To8F) {
    const auto sky = builtFor(game::kSkySet);
    const auto ice = builtFor(game::kIceSet);
    for (int b = 0; b < kPicBanks; ++b)
        for (int type = 0; type < kPicTypes; ++type) {
            // The types expected to differ are left out here and checked against their own values
            // in the loop that follows.
            if (b == 1 && type >= 0x80 && type <= 0x8F)
                continue;
            // Compares whole pictures, including cells beyond the drawn size. ASSERT ends the test
            // at the first difference, so one wrong group does not produce a message for each
            // type.
            ASSERT_TRUE(samePicture(*sky, *ice, b, type)) << "bank " << b << " type " << type;
        }
    for (int type = 0x80; type <= 0x8F; ++type) {
        EXPECT_TRUE(pictureIs(*sky, 1, type, {{0, 0, times(0xDCDEDDDF, 16)}}));
        EXPECT_TRUE(pictureIs(*ice, 1, type, {{0, 0, times(0x7C7E7D7F, 16)}}));
    }
}

// The common pictures of banks 1 and 2, as an object set without own pictures shows
// them, stay in place except the groups these sets replace.
TEST(SkyObjPics, CommonGroupsNotReplacedStayTheCommonOnes) {
    // Object set 6 serves as the reference for the common pictures.
    const auto common = builtFor(6);
    for (int s : {game::kSkySet, game::kIceSet}) {
        SCOPED_TRACE("object set " + std::to_string(s));
        const auto t = builtFor(s);
        for (int b : {1, 2})
            for (int type = 0; type < kPicTypes; ++type) {
                // Bank 2, B0-BF is replaced by both sets, but bank 1, 80-8F only by Ice: the Sky
                // build is expected to show the common row there.
                const bool replaced =
                    (b == 2 && type >= 0xB0 && type <= 0xBF) ||
                    (s == game::kIceSet && b == 1 && type >= 0x80 && type <= 0x8F);
                // Works in both directions: a kept type must match the common picture in each
                // cell, and a replaced type must differ from it in at least one, so a replacement
                // that failed to happen is caught too.
                EXPECT_EQ(samePicture(*t, *common, b, type), !replaced)
                    << "bank " << b << " type " << type;
            }
    }
}

// Which set's bank 1, 80-8F is shown follows the set of the latest build.
TEST(SkyObjPics, IceAndSkyBuildsInTurnEachShowTheirOwnBank1Row) {
    // One table is reused for the four builds on purpose. A fresh one from builtFor could not show
    // whether a build puts back a row that the previous set had changed.
    ObjPicTable t;
    // Ice comes before both Sky and Water, so each of those has to overwrite Ice's row, and the
    // second Ice build has to bring it back.
    for (int s : {game::kIceSet, game::kSkySet, game::kIceSet, game::kWaterSet}) {
        SCOPED_TRACE("object set " + std::to_string(s));
        buildObjectPictures(t, s);
        EXPECT_TRUE(pictureIs(t, 1, 0x8F,
                              {{0, 0, times(s == game::kIceSet ? 0x7C7E7D7F : 0xDCDEDDDF, 16)}}));
    }
    // After a set without own pictures the replaced 4-byte group is common again.
    EXPECT_TRUE(pictureIs(t, 2, 0xB0, {{0, 2, times(0x0E676465, 3)}}));
    // The bank 0 picture has the same cells for Sky and Ice, and they must still be there after
    // the Water build.
    EXPECT_TRUE(pictureIs(t, 0, 0x21, {{0, 0, {0x00011011, 0x01021112}}}));
}

// Cells of a marked table that a build leaves alone: the types neither the common
// pictures nor these sets list, and row 26 of bank 0, D0-EF, drawn by the tallest
// sizes but never written.
TEST(SkyObjPics, CellsNotWrittenKeepTheirValues) {
    // The ranges include both ends. The gaps are the types expected to stay untouched, such as
    // 08-0F in bank 0, 0E-0F in bank 1 and B0-FF in bank 3.
    const std::vector<Written> kWritten = {{1, 0x00, 0x0D}, {1, 0x10, 0xFF}, {2, 0x01, 0x09},
                                           {2, 0x10, 0xFF}, {0, 0x00, 0x07}, {0, 0x10, 0xFF},
                                           {3, 0x0F, 0xAF}};
    // The marker must differ from the cells a build writes, otherwise a written cell would count
    // as untouched.
    constexpr int32_t kMark = 0x0BADF00D;
    for (int s : {game::kSkySet, game::kIceSet}) {
        SCOPED_TRACE("object set " + std::to_string(s));
        ObjPicTable t;
        for (int b = 0; b < kPicBanks; ++b)
            for (int type = 0; type < kPicTypes; ++type)
                for (int r = 0; r < kPicRows; ++r)
                    for (int c = 0; c < kPicCols; ++c)
                        t.set(b, type, r, c, kMark);
        // The build has to come after the marking, since the test looks for the markers that
        // survive it.
        buildObjectPictures(t, s);
        for (int b = 0; b < kPicBanks; ++b)
            for (int type = 0; type < kPicTypes; ++type) {
                bool untouched = true;
                for (int r = 0; r < kPicRows; ++r)
                    for (int c = 0; c < kPicCols; ++c)
                        untouched = untouched && t.at(b, type, r, c) == kMark;
                // A type within a listed range must have lost the marker in at least one cell, and
                // a type outside must have kept it in each one.
                EXPECT_EQ(untouched, !isWritten(kWritten, b, type))
                    << "bank " << b << " type " << type;
            }
        for (int type = 0xD0; type <= 0xEF; ++type) {
            SCOPED_TRACE("type " + std::to_string(type));
            EXPECT_TRUE(pictureIs(t, 0, type, {{26, 26, times(kMark, kPicCols)}}));
            // The row above it is the picture's last one.
            const int col = type < 0xE0 ? 12 : (type % 16) - 12;
            // Row 25 is the lower half of the thirteenth pair, as 25 / 2 is 12. Types from D0 have
            // it in column 12, expected even for sizes drawn smaller. From E0 on, the column
            // counts back from the right edge: EF gives 15 - 12 = 3, while EB gives -1, because
            // its diagonal ends before this row.
            if (col >= 0) {
                EXPECT_EQ(static_cast<uint32_t>(t.at(0, type, 25, col)),
                          type < 0xE0 ? 0x05350636u : 0x37053806u);
            }
        }
    }
}

} // namespace
} // namespace smb3::objpics

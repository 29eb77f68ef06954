/*
 * Checks writePictures, which reads a text notation for pictures and writes the cells it describes
 * into an ObjPicTable. The main test runs a table of small texts, each on a picture filled with
 * kOld, and compares both the cells that should change and those that should not. Other tests
 * cover whole type groups, the order in which groups apply, and the NotationError that a malformed
 * or too deeply nested text must raise.
 */
#include "objpics/pic_notation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pic_expect.h"

namespace smb3::objpics {
namespace {

using testing_support::kE;
using testing_support::pictureIs;
using testing_support::RowPlan;

// What a cell held before the text was written; cells the text skips keep it.
constexpr uint32_t kOld = 0x0BADF00D;
// Each value is one hex digit repeated eight times, so AAAAAAAA in a text is expected as kA in the
// table.
constexpr uint32_t kA = 0xAAAAAAAA, kB = 0xBBBBBBBB, kC = 0xCCCCCCCC, kD = 0xDDDDDDDD;

// Fills a single picture and leaves the rest of the table as it is.
void fillPicture(ObjPicTable& t, int bank, int type, uint32_t v) {
    for (int r = 0; r < kPicRows; ++r)
        for (int c = 0; c < kPicCols; ++c)
            t.set(bank, type, r, c, cell(v));
}

// Cells of the picture that differ from kOld, outside the listed rows and columns.
int cellsChangedOutside(const ObjPicTable& t, int bank, int type,
                        const std::vector<RowPlan>& rows) {
    // Complements pictureIs, which looks at the listed cells only. A plan covers its rows from
    // column 0 up to the number of its cells, so with one cell in row 0 the other columns of that
    // row are still checked here.
    int changed = 0;
    for (int r = 0; r < kPicRows; ++r)
        for (int c = 0; c < kPicCols; ++c) {
            // One covering plan is enough, so plans may overlap or come in any order.
            bool listed = false;
            for (const RowPlan& s : rows)
                listed |= r >= s.first && r <= s.last && c < static_cast<int>(s.cells.size());
            changed += !listed && static_cast<uint32_t>(t.at(bank, type, r, c)) != kOld;
        }
    return changed;
}

// A full row of 32 cells: kA, kB, kA, kB, ...
std::vector<uint32_t> abTimes16() {
    // The expected result for the nested repeats. Six nested ×99 ask for 99 to the sixth power,
    // about 941 billion pairs, but a row has room for just sixteen of them.
    std::vector<uint32_t> row;
    for (int i = 0; i < 16; ++i)
        row.insert(row.end(), {kA, kB});
    return row;
}

// One text and the picture it must give for one type. An empty list of rows means that the text
// must not change any cell of that picture.
struct NotationCase {
    const char* what;
    const char* text; // "bank 0" comes before it
    // The type whose picture is filled and compared. Where the text covers a group, it also fixes
    // n: type 13 has n = 3.
    int type;
    std::vector<RowPlan> rows; // every other cell of the picture must keep kOld
};

// A dot writes an empty cell, while an underscore moves on one column and keeps what was there.
// With n = 3, BBBBBBBB×(n-1) gives two cells; with n = 0 the count is -1 and gives none. A corner
// with a size keeps that part of the picture and moves it to the top left: for type 21, n = 1 and
// the bottom-left size is 2×2, so rows 2 and 3 of the four land in rows 0 and 1. In the
// bottom-right 1×1 case only DDDDDDDD is left.
const NotationCase kCases[] = {
    {"a single cell", "type 05: row 0: AAAAAAAA", 0x05, {{0, 0, {kA}}}},
    {"repeats, empty and skipped cells",
     "type 00: row 0: AAAAAAAA×3 . _ BBBBBBBB",
     0,
     {{0, 0, {kA, kA, kA, kE, kOld, kB}}}},
    {"a repeated sequence",
     "type 00: row 0: (AAAAAAAA BBBBBBBB .)×2 CCCCCCCC",
     0,
     {{0, 0, {kA, kB, kE, kA, kB, kE, kC}}}},
    {"a negative repeat gives no cells",
     "types 10-1F: row 0: AAAAAAAA BBBBBBBB×(n-1) CCCCCCCC",
     0x10,
     {{0, 0, {kA, kC}}}},
    {"a repeat and a condition by n, n = 0",
     "types 10-1F: row 0: AAAAAAAA BBBBBBBB×(n-1) CCCCCCCC[n≥1]",
     0x10,
     {{0, 0, {kA}}}},
    {"a repeat and a condition by n, n = 1",
     "types 10-1F: row 0: AAAAAAAA BBBBBBBB×(n-1) CCCCCCCC[n≥1]",
     0x11,
     {{0, 0, {kA, kC}}}},
    {"a repeat and a condition by n, n = 3",
     "types 10-1F: row 0: AAAAAAAA BBBBBBBB×(n-1) CCCCCCCC[n≥1]",
     0x13,
     {{0, 0, {kA, kB, kB, kC}}}},
    {"a condition on a sequence",
     "types 20-2F: row 0: (AAAAAAAA BBBBBBBB)×2[n<1] CCCCCCCC",
     0x20,
     {{0, 0, {kA, kB, kA, kB, kC}}}},
    {"a row range", "type 00: rows 1-3: AAAAAAAA", 0, {{1, 3, {kA}}}},
    {"a row range by n", "types 00-0F: rows 1 to n-1: AAAAAAAA", 0x04, {{1, 3, {kA}}}},
    {"a row range by n that is empty", "types 00-0F: rows 1 to n-1: AAAAAAAA", 0x01, {}},
    {"a row at a formula in n", "types 00-0F: row n [n≥1]: AAAAAAAA", 0x02, {{2, 2, {kA}}}},
    {"a row condition that fails", "types 00-0F: row n [n≥1]: AAAAAAAA", 0x00, {}},
    {"rows by a formula in r",
     "type 00: row r, for r = 0 to 2: .×r AAAAAAAA .×(2-r)",
     0,
     {{0, 0, {kA, kE, kE}}, {1, 1, {kE, kA, kE}}, {2, 2, {kE, kE, kA}}}},
    {"a cell condition in r",
     "type 00: row r, for r = 0 to 2: AAAAAAAA[r≤1] BBBBBBBB",
     0,
     {{0, 1, {kA, kB}}, {2, 2, {kB}}}},
    {"row pairs 2k and 2k+1",
     "type 00: rows 2k and 2k+1, for k = 0 to 1: .×k AAAAAAAA and .×k BBBBBBBB",
     0,
     {{0, 0, {kA}}, {1, 1, {kB}}, {2, 2, {kE, kA}}, {3, 3, {kE, kB}}}},
    {"alternating rows",
     "type 00: rows 1-4 alternate: AAAAAAAA and BBBBBBBB",
     0,
     {{1, 1, {kA}}, {2, 2, {kB}}, {3, 3, {kA}}, {4, 4, {kB}}}},
    {"a number before a parenthesis multiplies",
     "types 10-1F: row 0: AAAAAAAA×(2(n+1))",
     0x11,
     {{0, 0, {kA, kA, kA, kA}}}},
    {"a number before a variable multiplies",
     "types 10-1F: row 0: AAAAAAAA×(2n+1)",
     0x12,
     {{0, 0, {kA, kA, kA, kA, kA}}}},
    {"the bottom-left corner moves rows up",
     "types 20-2F: bottom-left (n+1)×(n+1); row r, for r = 0 to 3: .×(3-r) AAAAAAAA BBBBBBBB×r",
     0x21,
     {{0, 0, {kE, kA, kB, kB}}, {1, 1, {kA, kB, kB, kB}}}},
    {"the top-right corner moves columns left",
     "types 10-1F: top-right (n+1)×2; row 0: AAAAAAAA×3 BBBBBBBB; row 1: CCCCCCCC×3 DDDDDDDD",
     0x11,
     {{0, 0, {kA, kB}}, {1, 1, {kC, kD}}}},
    {"the bottom-right corner",
     "type 00: bottom-right 1×1; row 0: AAAAAAAA BBBBBBBB; "
     "row 1: CCCCCCCC DDDDDDDD",
     0,
     {{0, 0, {kD}}}},
    {"the top-left corner writes the whole picture",
     "type 00: top-left 1×1; row 0: AAAAAAAA×2",
     0,
     {{0, 0, {kA, kA}}}},
    {"4-byte parts by row",
     "type 00: top: AAAAAAAA BBBBBBBB CCCCCCCC; middle: DDDDDDDD×3; bottom: . . .",
     0,
     {{0, 0, {kA, kB, kC}}, {1, 1, {kD, kD, kD}}, {2, 2, {kE, kE, kE}}}},
    {"all nine parts", "type 00: all nine: AAAAAAAA", 0, {{0, 2, {kA, kA, kA}}}},
    {"a row that is not written",
     "type 00: row 0: not written; row 1: AAAAAAAA",
     0,
     {{1, 1, {kA}}}},
    {"a later row statement overrides an earlier one cell by cell",
     "type 00: rows 0-1: AAAAAAAA×3; row 1: _ BBBBBBBB",
     0,
     {{0, 0, {kA, kA, kA}}, {1, 1, {kA, kB, kA}}}},
    {"ASCII spellings",
     "types 10-1F: row 0: AAAAAAAA*(n-1) BBBBBBBB[n>=2] CCCCCCCC[n<=0]",
     0x12,
     {{0, 0, {kA, kB}}}},
    {"the documentation's minus sign",
     "types 10-1F: row 0: AAAAAAAA×(n−1)",
     0x13,
     {{0, 0, {kA, kA}}}},
    {"comments, line breaks and semicolons",
     "# a comment\ntype 00: # the group\n"
     "  row 0: AAAAAAAA\n    BBBBBBBB;;\n",
     0,
     {{0, 0, {kA, kB}}}},
    {"rows beyond the table are dropped",
     "type 00: rows 25-30: AAAAAAAA×40",
     0,
     {{25, 26, std::vector<uint32_t>(32, kA)}}},
    {"several type ranges", "types 00-01, 05: row 0: AAAAAAAA", 0x05, {{0, 0, {kA}}}},
    {"a repeat count too large for a number still fills the row",
     "type 00: row 0: AAAAAAAA×(65536(65536)+3)",
     0,
     {{0, 0, std::vector<uint32_t>(32, kA)}}},
    {"a row number too large for a number is beyond the table",
     "type 00: row 65536(65536)+2: AAAAAAAA",
     0,
     {}},
    {"nested repeats write what fits, however many they count",
     "type 00: row 0: ((((((AAAAAAAA BBBBBBBB)×99)×99)×99)×99)×99)×99",
     0,
     {{0, 0, abTimes16()}}},
};

// The two cases with 65536(65536) guard against wraparound. The product is 2 to the 32nd power, so
// in 32 bits the repeat count would shrink to 3 and the row number to 2, whereas a full row and no
// change at all are expected.
TEST(PicNotation, WritesEachCaseAndKeepsEveryOtherCell) {
    for (const NotationCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ObjPicTable t;
        // Has to run before the text is written, and on a new table per case, so that a kOld found
        // afterwards proves that the text left the cell alone.
        fillPicture(t, 0, c.type, kOld);
        writePictures(t, std::string("bank 0\n") + c.text);
        // The two checks together fix every cell of the picture. For a case with no rows the first
        // one passes with nothing to compare, and the second does all the work.
        EXPECT_TRUE(pictureIs(t, 0, c.type, c.rows));
        EXPECT_EQ(cellsChangedOutside(t, 0, c.type, c.rows), 0);
    }
}

TEST(PicNotation, EveryTypeOfAGroupGetsItsPicture) {
    ObjPicTable t;
    writePictures(t, "bank 4 types 30-3F: row 0: AAAAAAAA×(n+1)");
    for (int type = 0x30; type <= 0x3F; ++type) {
        const int n = type % 16;
        // The 0 after the n + 1 copies catches a repeat that runs one cell too far: type 30
        // expects one kA and then 0, type 3F sixteen and then 0.
        EXPECT_TRUE(pictureIs(
            t, 4, type, {{0, 0, testing_support::join(testing_support::times(kA, n + 1), {0})}}));
    }
    // The neighbours just outside 30-3F must still hold the 0 of a fresh table.
    EXPECT_EQ(t.at(4, 0x2F, 0, 0), 0);
    EXPECT_EQ(t.at(4, 0x40, 0, 0), 0);
}

TEST(PicNotation, BanksAndLaterGroupsApplyInOrder) {
    ObjPicTable t;
    // The second group names no bank, so bank 2 stays in force. Its underscore keeps the kA from
    // the first group in column 0, and its BBBBBBBB replaces the second kA in column 1.
    writePictures(t, "bank 2 type 01: row 0: AAAAAAAA×2\n"
                     "type 01: row 0: _ BBBBBBBB\n"
                     "bank 6 type 01: row 0: CCCCCCCC");
    EXPECT_TRUE(pictureIs(t, 2, 1, {{0, 0, {kA, kB, 0}}}));
    EXPECT_TRUE(pictureIs(t, 6, 1, {{0, 0, {kC, 0}}}));
    // Bank 1 is not named in the text, so its picture of the same type must stay empty.
    EXPECT_TRUE(pictureIs(t, 1, 1, {{0, 0, {0}}}));
}

// Each text must raise NotationError itself, as another kind of exception fails the check too.
// What a rejected text may have written before the error is not looked at, and a new table per
// text keeps it from mattering.
TEST(PicNotation, RejectsMalformedTexts) {
    const char* const kBad[] = {
        "type 00: row 0: AAAAAAAA",                                   // no bank
        "bank 7 type 00: row 0: AAAAAAAA",                            // bank without pictures
        "bank 0 row 0: AAAAAAAA",                                     // no group
        "bank 0 type 00: row 0: AAAAAAA",                             // seven digits
        "bank 0 type 00: row 0:",                                     // no cells
        "bank 0 type 00: row 0 AAAAAAAA",                             // no colon
        "bank 0 type 00: row 0: AAAAAAAA×q",                          // unknown variable
        "bank 0 type 00: row 0: .×r",                                 // r without its for
        "bank 0 type 00: row r: AAAAAAAA",                            // r without its for
        "bank 0 type 00: row r, for q = 0 to 1: AAAAAAAA",            // bad loop variable
        "bank 0 type 00: rows 2k and 2k+1, for k = 0 to 1: AAAAAAAA", // second list missing
        "bank 0 types 1F-10: row 0: AAAAAAAA",                        // empty range
        "bank 0 type 100: row 0: AAAAAAAA",                           // type beyond FF
        "bank 0 type 00: row 0: AAAAAAAA[n 1]",                       // no comparison
        "bank 0 type 00: row 0: AAAAAAAA @",                          // unknown character
        "bank 0 type 00: bottom-left 2 2; row 0: AAAAAAAA",           // size without ×
        "bank 0 type 00: row 0: (AAAAAAAA",                           // open parenthesis
    };
    for (const char* text : kBad) {
        ObjPicTable t;
        EXPECT_THROW(writePictures(t, text), NotationError) << text;
    }
}

// The limit applies to groups of cells and to repeat counts alike, so both are tried at 32, the
// deepest nesting allowed, and at 33, the first refused.
TEST(PicNotation, RefusesParenthesesNestedDeeperThanThirtyTwo) {
    const auto nestedCells = [](int depth) {
        return "bank 0 type 00: row 0: " + std::string(depth, '(') + "AAAAAAAA" +
               std::string(depth, ')');
    };
    // Wraps the count, not the cell: a depth of 2 gives AAAAAAAA×((1)), which is still one cell.
    const auto nestedCount = [](int depth) {
        return "bank 0 type 00: row 0: AAAAAAAA×" + std::string(depth, '(') + "1" +
               std::string(depth, ')');
    };
    ObjPicTable t;
    EXPECT_NO_THROW(writePictures(t, nestedCells(32)));
    EXPECT_NO_THROW(writePictures(t, nestedCount(32)));
    EXPECT_THROW(writePictures(t, nestedCells(33)), NotationError);
    EXPECT_THROW(writePictures(t, nestedCount(33)), NotationError);
    // A far greater depth must end in the same error, not in an exhausted stack.
    EXPECT_THROW(writePictures(t, nestedCells(100000)), NotationError);
}

TEST(PicNotation, ErrorsNameTheLine) {
    ObjPicTable t;
    // The message itself is examined, so the exception is caught by hand. FAIL is needed after the
    // call, because without it a text that was accepted would let the test pass.
    try {
        writePictures(t, "bank 0\ntype 00:\n  row 0: AAAAAAAA BBBB\n");
        FAIL() << "no error";
    } catch (const NotationError& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("'BBBB'"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace smb3::objpics

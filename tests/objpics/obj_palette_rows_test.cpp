// Rows of the object palette table written out whole: object sets 4 and 12 give
// bank 3 types 70-7F sub-palette 3 and the types around them none; sets 3 and 14,
// and 5 and 11, give those types 2; set 13 none.
#include "objpics/obj_palette.h"

#include <array>
#include <memory>

#include <gtest/gtest.h>

namespace smb3::objpics {
namespace {

using Row = std::array<int, 16>;

// Types 16 * row + 0 to 16 * row + F of (object set, bank).
Row tableRow(const ObjPalTable& t, int set, int bank, int row) {
    Row out{};
    for (int k = 0; k < 16; ++k)
        out[static_cast<size_t>(k)] = t[set][bank][16 * row + k];
    return out;
}

struct RowCase {
    int set, bank, row;
    Row pal;
};

TEST(ObjPalRows, SetsFourAndTwelveBankThreeTypesSeventyToSeventyF) {
    const Row three = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    const Row two = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    const Row none{};
    const RowCase cases[] = {
        {4, 3, 0x6, none},   {4, 3, 0x7, three}, {4, 3, 0x8, none},  {12, 3, 0x6, none},
        {12, 3, 0x7, three}, {12, 3, 0x8, none}, {3, 3, 0x7, two},   {14, 3, 0x7, two},
        {5, 3, 0x7, two},    {11, 3, 0x7, two},  {13, 3, 0x7, none},
    };
    auto t = std::make_unique<ObjPalTable>();
    initObjectPalettes(*t);
    for (const RowCase& c : cases)
        EXPECT_EQ(tableRow(*t, c.set, c.bank, c.row), c.pal)
            << "set " << c.set << " bank " << c.bank << " types " << c.row << "0-" << c.row << "F";
}

} // namespace
} // namespace smb3::objpics

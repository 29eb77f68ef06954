/*
 * Fills the table of sub-palettes by object set, bank and type, and checks it by single entries
 * and by rules over the whole table. Most tests read one shared table that palettes() fills on
 * first use; the last one fills a table of its own over old contents and compares the two.
 */
#include "objpics/obj_palette.h"

#include <memory>

#include <gtest/gtest.h>

namespace smb3::objpics {
namespace {

// The static table is filled once, on the first call, and lives until the program ends. Tests get
// it as const because they all share it.
const ObjPalTable& palettes() {
    static const auto t = [] {
        auto p = std::make_unique<ObjPalTable>();
        initObjectPalettes(*p);
        return p;
    }();
    return *t;
}

struct PalCase {
    int objectSet, bank, type, pal;
};

TEST(ObjPal, GivesTheDocumentedSubPalettes) {
    const PalCase kCases[] = {
        {1, 0, 0x25, 1},
        {1, 0, 0x15, 0},
        {1, 0, 0x45, 3},
        {2, 0, 0x03, 3},
        // both ends of runs and the gaps between them
        {1, 1, 0x4F, 1},
        {1, 1, 0x50, 2},
        {1, 1, 0x60, 0},
        {1, 1, 0x6F, 0},
        {14, 1, 0x70, 1},
        {14, 1, 0xFF, 2},
        {7, 2, 0x03, 0},
        {7, 2, 0x04, 1},
        {7, 2, 0x08, 3},
        {7, 2, 0x09, 0},
        {7, 2, 0x5F, 0},
        {7, 2, 0x60, 3},
        {7, 2, 0xE0, 0},
        {7, 2, 0xF0, 2},
        {3, 2, 0x0A, 2},
        {14, 2, 0x0F, 3},
        {13, 2, 0x0A, 0},
        {13, 2, 0x0F, 0},
        {1, 0, 0x03, 0},
        {1, 0, 0x06, 2},
        {1, 0, 0xB0, 0},
        {1, 0, 0xE5, 0},
        {1, 0, 0xFF, 3},
        {2, 0, 0x01, 0},
        {2, 0, 0x06, 0},
        {2, 0, 0x5F, 2},
        {2, 0, 0x60, 0},
        {2, 0, 0xC0, 3},
        {2, 3, 0x4F, 2},
        {2, 3, 0xE0, 1},
        {2, 3, 0xF0, 0},
        {3, 0, 0x0F, 1},
        {14, 0, 0x0E, 0},
        {3, 3, 0x0C, 2},
        {3, 3, 0x0D, 3},
        {14, 4, 0xEF, 2},
        {3, 4, 0xF0, 0},
        {14, 5, 0x1F, 2},
        {3, 5, 0x20, 0},
        {4, 0, 0x05, 1},
        {12, 0, 0x07, 3},
        {4, 0, 0x40, 0},
        {12, 3, 0xA0, 1},
        {4, 3, 0x50, 0},
        {5, 0, 0x05, 2},
        {11, 0, 0x02, 0},
        {5, 0, 0xBF, 2},
        {11, 3, 0x40, 0},
        {5, 3, 0x7F, 2},
    };
    for (const PalCase& c : kCases)
        EXPECT_EQ(palettes()[c.objectSet][c.bank][c.type], c.pal)
            << "object set " << c.objectSet << " bank " << c.bank << " type " << c.type;
}

// Compares all banks and types of each pair, so an entry checked above for one set of a pair holds
// for the other too.
TEST(ObjPal, PairedObjectSetsGiveTheSameEntries) {
    const auto& t = palettes();
    EXPECT_EQ(t[3], t[14]);
    EXPECT_EQ(t[4], t[12]);
    EXPECT_EQ(t[5], t[11]);
}

TEST(ObjPal, HasNoEntriesWhereNothingIsDrawn) {
    const auto& t = palettes();
    for (int s = 0; s < 16; ++s)
        for (int b = 0; b < 8; ++b)
            for (int type = 0; type < 256; ++type) {
                // Water, Mushroom, Pipe, Desert, Ship and Clouds have no own pictures.
                const bool commonOnly = (s >= 6 && s <= 10) || s == 13;
                // Sets 0 and 15 must be 0 throughout. A commonOnly set may have entries in banks 1
                // and 2 alone: for set 7, bank 2 is skipped here but bank 3 must be 0. Nothing is
                // required of the remaining entries.
                const bool none = s == 0 || s == 15 || b >= 6 || (b != 1 && b != 2 && commonOnly);
                if (none) {
                    ASSERT_EQ(t[s][b][type], 0) << s << " " << b << " " << type;
                }
            }
}

// Every group of 16 types that share their upper four bits has one sub-palette,
// except 00-0F, where single types differ.
TEST(ObjPal, IsUniformWithinEachGroupOfSixteenTypes) {
    // Masking with 0xF0 gives the first type of a group, so 5F is compared with 50. Starting at
    // 0x10 leaves out the group 00-0F.
    const auto& t = palettes();
    for (int s = 0; s < 16; ++s)
        for (int b = 0; b < 8; ++b)
            for (int type = 0x10; type < 256; ++type)
                ASSERT_EQ(t[s][b][type], t[s][b][type & 0xF0]) << s << " " << b << " " << type;
}

// The value 7 is none of the sub-palettes expected above, so an entry that the call failed to set
// would still hold 7 and break the comparison. A new table could hide this, as its entries start
// at 0.
TEST(ObjPal, SetsEveryEntryWhateverTheTableHeld) {
    auto t = std::make_unique<ObjPalTable>();
    for (auto& s : *t)
        for (auto& b : s)
            b.fill(7);
    initObjectPalettes(*t);
    EXPECT_EQ(*t, palettes());
}

} // namespace
} // namespace smb3::objpics

/*
 * Holds the pointer arithmetic and the offset tables against fixed values, some written here and
 * some taken from the documented tables in the test support code. Pointers are turned into file
 * offsets and back, so that an error in one direction can't hide in the other. A changed table
 * entry would make code read or write the wrong part of an image, so the entries are compared one
 * by one.
 */
#include <gtest/gtest.h>

#include "rom/offsets.h"
#include "support/documented_offsets.h"

using namespace smb3::rom;
namespace doc = smb3::test;

TEST(PointerRules, TurnPointersIntoFileOffsetsAndBack) {
    // The offset is the bank base of the object set plus the pointer plus 0x10. For set 3 that is
    // 0x16000 + 0xA123 + 0x10 = 0x20133; set 1 has the base 0x14000 and gives 0x1E133.
    EXPECT_EQ(objectPointerToFile(0xA123, 3), 0x20133);
    EXPECT_EQ(objectPointerToFile(0xA123, 1), 0x1E133);
    // Enemy pointers need no object set: 0xC4F0 + 0x10 = 0xC500.
    EXPECT_EQ(enemyPointerToFile(0xC4F0), 0xC500);
    EXPECT_EQ(spriteTablePointerToFile(0x8000), 0x14010);
    EXPECT_EQ(fileToObjectPointer(0x20133, 3), 0xA123);
    EXPECT_EQ(fileToEnemyPointer(0xC500), 0xC4F0);
}

TEST(OffsetTables, WorldMapAndPointerBlockEntriesAreTheDocumentedOffsets) {
    const auto& t = offsetTables();
    // Worlds are numbered from 1, so entry 0 of these tables is not compared.
    for (int w = 1; w <= 9; ++w) {
        EXPECT_EQ(t.worldLayoutOfs[w], doc::kWorldLayoutOfs[w]) << "world " << w;
        EXPECT_EQ(t.pointerCountOfs[w], doc::kPointerCountOfs[w]) << "world " << w;
    }
}

TEST(OffsetTables, ObjectSetBanksPutPointerA000AtTheStartOfTheSetsBank) {
    struct Case {
        int objectSet;
        int32_t base, fileOfsOfA000;
    };
    // Several sets share a bank, as 6, 7 and 8 do, so an offset does not tell its set and the way
    // back needs the set as an argument. Set 15 has base 0, which leaves 0xA000 + 0x10 = 0xA010.
    const Case cases[] = {
        {0, 0xE000, 0x18010},   {1, 0x14000, 0x1E010},  {2, 0x20000, 0x2A010},
        {3, 0x16000, 0x20010},  {4, 0x18000, 0x22010},  {5, 0x1C000, 0x26010},
        {6, 0x1A000, 0x24010},  {7, 0x1A000, 0x24010},  {8, 0x1A000, 0x24010},
        {9, 0x1E000, 0x28010},  {10, 0x24000, 0x2E010}, {11, 0x1C000, 0x26010},
        {12, 0x18000, 0x22010}, {13, 0x1C000, 0x26010}, {14, 0x10000, 0x1A010},
        {15, 0, 0xA010},
    };
    const auto& t = offsetTables();
    for (const Case& c : cases) {
        EXPECT_EQ(t.objectSetBanks[c.objectSet], c.base) << "object set " << c.objectSet;
        EXPECT_EQ(objectPointerToFile(0xA000, c.objectSet), c.fileOfsOfA000)
            << "object set " << c.objectSet;
        EXPECT_EQ(fileToObjectPointer(c.fileOfsOfA000, c.objectSet), 0xA000)
            << "object set " << c.objectSet;
    }
}

TEST(OffsetTables, ChrBankPositionsAreTheDocumentedOffsets) {
    const auto& t = offsetTables();
    for (int sheet = 0; sheet < 23; ++sheet)
        EXPECT_EQ(t.chrBankOfs[sheet], doc::kChrBankOfs[sheet]) << "sheet " << sheet;
}

TEST(OffsetTables, OtherFixedPlacesAreTheDocumentedOffsets) {
    EXPECT_EQ(kMapSpritePointerBase, 0x16020);
    EXPECT_EQ(kPaletteSetsOfs, 0x36BE2);
    EXPECT_EQ(kStartPositionsOfs, 0x3C39A);
}

#include <gtest/gtest.h>

#include "rom/offsets.h"

using namespace smb3::rom;

TEST(PointerRules, TurnPointersIntoFileOffsetsAndBack) {
    EXPECT_EQ(objectPointerToFile(0xA123, 3), 0x20133);
    EXPECT_EQ(objectPointerToFile(0xA123, 1), 0x1E133);
    EXPECT_EQ(enemyPointerToFile(0xC4F0), 0xC500);
    EXPECT_EQ(spriteTablePointerToFile(0x8000), 0x14010);
    EXPECT_EQ(fileToObjectPointer(0x20133, 3), 0xA123);
    EXPECT_EQ(fileToEnemyPointer(0xC500), 0xC4F0);
}

TEST(OffsetTables, LayoutsLieBackToBackInWholeScreens) {
    const auto& t = offsetTables();
    const int gaps[] = {145, 289, 433, 289, 289, 433, 289, 577};
    for (int w = 1; w <= 8; ++w)
        EXPECT_EQ(t.tblWorldMapPos[w + 1] - t.tblWorldMapPos[w], gaps[w - 1]) << w;
    const int pointerGaps[] = {130, 286, 316, 208, 256, 346, 280, 250};
    for (int w = 1; w <= 8; ++w)
        EXPECT_EQ(t.tblMapPtrPos[w + 1] - t.tblMapPtrPos[w], pointerGaps[w - 1]) << w;
    EXPECT_EQ(t.tblObjSetBank[0] + 0xA000 + 0x10, 0x18010);
    EXPECT_EQ(t.tblObjSetBank[14] + 0xA000 + 0x10, 0x1A010);
    EXPECT_EQ(t.tblChrBankPos[0], 0x40010);
    EXPECT_EQ(t.tblChrBankPos[22], 0x57810);
}

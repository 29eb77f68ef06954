/*
 * Follows level records from the image into the editor's lists and back. LevelFixture writes the
 * test level and enters it; the tests then save, after key edits in the length test, and compare
 * raw bytes. The length test also leaves the level and enters it again, so its last checks read
 * the saved bytes and not the lists in memory. The last test loads two demo levels instead, a long
 * one and then a short one, to see the lists cleared.
 */
#include <gtest/gtest.h>

#include "edit/edit_state.h"
#include "shell/editor_fixture.h"
#include "support/image_bytes.h"
#include "test_level.h"

using namespace smb3;
using namespace smb3::edit;
using namespace smb3::test;

namespace {

// The test level (test_level.h), behind pointer 0 of world 1, entered.
struct LevelFixture : EditorFixture {
    explicit LevelFixture(const std::vector<uint8_t>& enemies = {0x72, 0x0A, 0x0E}) {
        // The level must be in the image before start(), and the editor must run before a pointer
        // can be entered.
        writeTestLevel(*this, enemies);
        start();
        enterPointer(1, 0);
    }
};

using Bytes = std::vector<uint8_t>;

} // namespace

TEST(LevelSave, ALengthChangedWithTheKeysIsWrittenAndReadBack) {
    struct Case {
        const char* what;
        int selectSteps; // Page Down presses from object 0
        int keyCode, shift;
        Bytes records; // the three records as saved, 0xFF included
        int objLen2;   // object 2's length after reloading
    };
    // Object 2 starts as 58 08 62 02, with its length in the fourth byte. With a modifier, + and -
    // change the length by 1 and * and / by 0x10, modulo 256: 0x02 - 0x10 gives 0xF2. With no
    // modifier, + changes the third byte, the type.
    const Case cases[] = {
        {"Shift and keypad +",
         2,
         kKeyPadAdd,
         kShift,
         {0x0E, 0x02, 0x07, 0x14, 0x04, 0x03, 0x58, 0x08, 0x62, 0x03, 0xFF},
         0x03},
        {"Ctrl and keypad -",
         2,
         kKeyPadSubtract,
         2,
         {0x0E, 0x02, 0x07, 0x14, 0x04, 0x03, 0x58, 0x08, 0x62, 0x01, 0xFF},
         0x01},
        {"Shift and keypad *",
         2,
         kKeyPadMultiply,
         kShift,
         {0x0E, 0x02, 0x07, 0x14, 0x04, 0x03, 0x58, 0x08, 0x62, 0x12, 0xFF},
         0x12},
        {"Shift and keypad / wraps below 0",
         2,
         kKeyPadDivide,
         kShift,
         {0x0E, 0x02, 0x07, 0x14, 0x04, 0x03, 0x58, 0x08, 0x62, 0xF2, 0xFF},
         0xF2},
        {"keypad + alone changes the type and keeps the length",
         2,
         kKeyPadAdd,
         0,
         {0x0E, 0x02, 0x07, 0x14, 0x04, 0x03, 0x58, 0x08, 0x63, 0x02, 0xFF},
         0x02},
        {"a 3-byte record has no length to change",
         1,
         kKeyPadAdd,
         kShift,
         {0x0E, 0x02, 0x07, 0x14, 0x04, 0x03, 0x58, 0x08, 0x62, 0x02, 0xFF},
         0x02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFixture f;
        auto& e = *f.editor;
        for (int i = 0; i < c.selectSteps; ++i)
            e.keyDown(kKeyPageDown, 0);
        e.keyDown(c.keyCode, c.shift);
        e.menuCommand("MSave");
        // Records of 3 + 3 + 4 bytes and the closing 0xFF make 11.
        EXPECT_EQ(bytesAt(f.image(), kTestLevelObjects, 11), c.records);
        e.keyDown(kKeyEsc, 0);
        f.enterPointer(1, 0);
        ASSERT_EQ(e.mode(), 2);
        EXPECT_EQ(f.value("lvlObjCount"), 3);
        EXPECT_EQ(f.value("objIs4", {2}), 1);
        EXPECT_EQ(f.value("objLen", {2}), c.objLen2);
    }
}

TEST(LevelSave, EnemiesGoBackInColumnOrderWithEqualColumnsInTheirOrder) {
    // Columns 5, 3, 3 in the file.
    LevelFixture f({0x72, 0x05, 0x14, 0x6C, 0x03, 0x15, 0x6D, 0x03, 0x16});
    f.editor->save();
    // One byte stands before the records; 0x6C stays ahead of 0x6D because both have column 3.
    const Bytes sorted = {0x01, 0x6C, 0x03, 0x15, 0x6D, 0x03, 0x16, 0x72, 0x05, 0x14, 0xFF};
    EXPECT_EQ(bytesAt(f.image(), kTestLevelEnemyBlock, 11), sorted);
    // Saving puts the list in memory into the new order too, not just the image.
    EXPECT_EQ(f.value("enemyType", {0}), 0x6C);
    EXPECT_EQ(f.value("enemyType", {2}), 0x72);
    const auto once = f.image();
    // A list already in order must save to the same bytes.
    f.editor->save();
    EXPECT_EQ(f.image(), once);
}

// Pointer 0 of world 1 leads to the demo's busiest Plain level (86 objects, 12
// enemies), pointer 2 to the mushroom house (10 objects, 4 enemies).
TEST(LoadLevel, AShortLevelAfterALongOneKeepsNoRecordOfItPastItsCounts) {
    EditorFixture f;
    auto& e = f.start();
    e.keyDown(kKeyP, 0);
    e.keyDown(kKeySpace, 0);
    ASSERT_EQ(f.value("lvlObjCount"), 86);
    ASSERT_EQ(f.value("lvlEnemyCount"), 12);
    ASSERT_EQ(f.value("objX", {85}), 148); // the long level's last records are there
    ASSERT_EQ(f.value("enemyType", {11}), 0x41);
    e.keyDown(kKeyEsc, 0);
    // Esc went back to Map Pointers, where Space enters the selected pointer's level.
    e.world().pointerSelection.primary = 2;
    e.keyDown(kKeySpace, 0);
    ASSERT_EQ(f.value("lvlObjCount"), 10);
    ASSERT_EQ(f.value("lvlEnemyCount"), 4);
    // All 256 slots can be read, whatever the count: without clearing, objX[85] would still be 148
    // here.
    for (int i = 10; i < 256; ++i)
        for (const char* field : {"objY", "objBank", "objX", "objType", "objLen", "objIs4"})
            ASSERT_EQ(f.value(field, {i}), 0) << field << "[" << i << "]";
    for (int i = 4; i < 256; ++i)
        for (const char* field : {"enemyType", "enemyX", "enemyY"})
            ASSERT_EQ(f.value(field, {i}), 0) << field << "[" << i << "]";
}

/*
 * Drives an editor through key presses, menu commands and mouse events to check how object and
 * enemy records are deleted, duplicated, moved and saved. Tests start from a fresh
 * BusyListsFixture whose object list is full: A, B and C take 3, 4 and 3 bytes and the end byte
 * one more, 11 in all. A copy therefore fits only after a delete has made room. Edits stay in
 * memory until save() writes them to the image, and reenter() then reads the level back from
 * there.
 */
#include <gtest/gtest.h>

#include "busy_lists.h"
#include "edit/edit_state.h"

using namespace smb3;
using namespace smb3::edit;
using test::BusyListsFixture;
using test::bytesAt;

TEST(RecordCommands, ADeletedObjectFreesItsBytesAndACopyTakesThem) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.level().objectSelection.primary = 1;
    e.keyDown(kKeyDelete, 0); // B goes: 4 bytes free
    EXPECT_EQ(f.value("lvlObjCount"), 2);
    e.save();
    // Save writes A, C and the end byte, 7 bytes. The last four are the old C and old end byte,
    // left behind the new end.
    EXPECT_EQ(
        bytesAt(f.image(), f.objectOfs, 11),
        (std::vector<uint8_t>{0x45, 0x03, 0x5F, 0x27, 0x05, 0x05, 0xFF, 0x27, 0x05, 0x05, 0xFF}));
    f.expectOnlyChanged(f.objectOfs, 7);
    ASSERT_TRUE(f.reenter());
    ASSERT_EQ(f.value("lvlObjCount"), 2);
    EXPECT_EQ(f.value("objType", {1}), 0x05);
    EXPECT_EQ(f.value("lvlObjRoom"), 7); // the room is the list as the file now holds it

    e.level().objectSelection.primary = 0;
    f.host.messages.clear();
    e.keyDown(kKeyInsert, 0); // a copy of A needs 3 bytes: none free
    EXPECT_EQ(f.value("lvlObjCount"), 2);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].title, "No room");
    // The 10 bytes needed are A, its copy and C at 3 each, plus the end byte.
    EXPECT_EQ(f.host.messages[0].text,
              "No room: this object needs 3 bytes; the list has 0 free of its 7 (10 bytes needed, "
              "7 in place, no free part in "
              "the bank 0x1E010-0x2000F). Delete records first, or mark free bytes in its bank "
              "(Free space).");
}

TEST(RecordCommands, ACopyGoesRightAfterItsRecordOneBlockRightAndIsSelected) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.level().objectSelection.primary = 1;
    e.keyDown(kKeyDelete, 0); // B goes: room for a copy of A or C
    // With B gone, C has moved down from index 2 to index 1.
    e.level().objectSelection.primary = 1;
    e.keyDown('D', kCtrl); // a copy of C
    EXPECT_EQ(f.value("lvlObjCount"), 3);
    EXPECT_EQ(f.value("selObj"), 2);
    EXPECT_EQ(f.value("objX", {2}), 0x06);
    e.save();
    EXPECT_EQ(
        bytesAt(f.image(), f.objectOfs, 11),
        (std::vector<uint8_t>{0x45, 0x03, 0x5F, 0x27, 0x05, 0x05, 0x27, 0x06, 0x05, 0xFF, 0xFF}));
    // Three 3-byte records and the end byte make 10. The eleventh byte is the old end byte, which
    // Save leaves alone.
    f.expectOnlyChanged(f.objectOfs, 10);
    ASSERT_TRUE(f.reenter());
    EXPECT_EQ(f.value("lvlObjCount"), 3);
    EXPECT_EQ(f.value("objX", {2}), 0x06);
}

TEST(RecordCommands, EnemiesAreDeletedAndCopiedInTheirListsRoom) {
    BusyListsFixture f;
    auto& e = *f.editor;
    // Space switches from objects to enemies, so the two menu commands below act on the enemy
    // list.
    e.keyDown(kKeySpace, 0);
    e.level().enemySelection.primary = 0;
    e.menuCommand("delrecord");
    EXPECT_EQ(f.value("lvlEnemyCount"), 2);
    // No new selection is needed: the delete leaves index 0 selected, now held by the next record.
    e.menuCommand("duprecord"); // the copy of 21 06 0B goes after it, at column 7
    EXPECT_EQ(f.value("selEnemy"), 1);
    e.save();
    EXPECT_EQ(bytesAt(f.image(), f.enemyOfs, 10),
              (std::vector<uint8_t>{0x21, 0x06, 0x0B, 0x21, 0x07, 0x0B, 0x22, 0x08, 0x0C, 0xFF}));
    f.expectOnlyChanged(f.enemyOfs, 10);
    EXPECT_FALSE(f.item("duprecord").enabled); // full again
    EXPECT_EQ(f.item("duprecord").caption, "D&uplicate enemy");
}

TEST(RecordCommands, TheLastObjectCanGoAndTheEmptyListIsSaved) {
    BusyListsFixture f;
    auto& e = *f.editor;
    for (int i = 0; i < 3; ++i)
        e.keyDown(kKeyDelete, 0);
    EXPECT_EQ(f.value("lvlObjCount"), 0);
    EXPECT_FALSE(f.item("delrecord").enabled);
    for (const int key : {kKeyDelete, kKeyInsert, kKeyPad6, kKeyPadAdd, kKeyPageDown})
        e.keyDown(key, 0); // nothing to act on
    // A press and drag over an empty list must not create a record or touch a missing one.
    e.mouseDown(kLeftButton, 0, 100, 100);
    e.mouseMove(kLeftButton, 0, 120, 100);
    EXPECT_EQ(f.value("lvlObjCount"), 0);
    e.save();
    // Only the end byte is written, over A's first byte; 0x03 is still A's old second byte.
    EXPECT_EQ(bytesAt(f.image(), f.objectOfs, 2), (std::vector<uint8_t>{0xFF, 0x03}));
    f.expectOnlyChanged(f.objectOfs, 1);
    ASSERT_TRUE(f.reenter());
    EXPECT_EQ(f.value("lvlObjCount"), 0);
}

TEST(RecordCommands, TheEditItemsFollowTheModeAndWhatTheyCanDo) {
    BusyListsFixture f;
    auto& e = *f.editor;
    EXPECT_EQ(f.item("delrecord").caption, "&Delete object");
    EXPECT_TRUE(f.item("delrecord").enabled);
    EXPECT_FALSE(f.item("duprecord").enabled); // the list is full
    e.keyDown(kKeyEsc, 0);
    // Both items go grey on leaving the level, although the list still holds records.
    EXPECT_FALSE(f.item("delrecord").enabled);
    EXPECT_FALSE(f.item("duprecord").enabled);
}

// Menu items and undo steps name the records a command acts on.
TEST(RecordCommands, ItemsAndStepsNameGroups) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.level().objectSelection.select(0);
    e.keyDown(kKeyRight, 0);
    EXPECT_EQ(f.item("delrecord").caption, "&Delete object");
    EXPECT_EQ(f.item("selectall").caption, "Select &all");
    EXPECT_TRUE(f.item("selectall").enabled);
    e.menuCommand("selectall");
    EXPECT_EQ(f.item("delrecord").caption, "&Delete 3 objects");
    EXPECT_EQ(f.item("duprecord").caption, "D&uplicate 3 objects");
    EXPECT_EQ(e.status().selected, "3 of 3 objects selected");
    e.keyDown(kKeyPad6, 0);
    EXPECT_EQ(f.item("undo").caption, "&Undo move 3 objects right");
    // A drag of the group: the press on a selected record keeps it.
    e.levelView().scrollX = 0;
    e.levelView().scrollY = 0;
    // With the scroll at 0 and blocks of 16 pixels, (72, 88) is the middle of column 4, row 5. The
    // move to x = 88 is one column to the right.
    e.mouseDown(kLeftButton, 0, 16 * 4 + 8, 16 * 5 + 8); // A, now at (4, 5)
    e.mouseMove(kLeftButton, 0, 16 * 5 + 8, 16 * 5 + 8);
    EXPECT_EQ(f.item("undo").caption, "&Undo move 3 objects");
    e.menuCommand("delrecord");
    EXPECT_EQ(f.item("undo").caption, "&Undo delete 3 objects");
    // An empty list still counts its end byte. The room stays 11 because nothing has been saved.
    EXPECT_EQ(e.status().room, "Objects: 0 records, 1 of 11 bytes, 0 free in the bank");
    e.menuCommand("undo");
    // Undo brings the three records back; Page Down then narrows the selection to one, so the next
    // delete takes B only.
    e.keyDown(kKeyPageDown, 0);
    e.keyDown(kKeyDelete, 0); // B alone, the shortcut of the menu item
    EXPECT_EQ(f.item("undo").caption, "&Undo delete object");
    // A and C at 3 bytes each plus the end byte: 11 - 4 = 7.
    EXPECT_EQ(e.status().room, "Objects: 2 records, 7 of 11 bytes, 0 free in the bank");
    e.keyDown(kKeyPageDown, 0);
    e.keyDown(kKeyDelete, 0);
    EXPECT_EQ(e.status().room, "Objects: 1 record, 4 of 11 bytes, 0 free in the bank");
    EXPECT_EQ(e.status().selected, "");
    // The map modes: nothing to select.
    e.keyDown(kKeyEsc, 0);
    EXPECT_FALSE(f.item("selectall").enabled);
}

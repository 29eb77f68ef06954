#include <gtest/gtest.h>

#include "busy_lists.h"

using namespace smb3;
using test::BusyListsFixture;
using test::bytesAt;

TEST(RecordSizes, ARecordRetypedAcrossTheSizesIsSavedInItsNewSizeAndReadBackTheSame) {
    BusyListsFixture f;
    auto& e = *f.editor;
    ASSERT_EQ(f.value("lvlObjCount"), 3);
    EXPECT_EQ(f.value("lvlObjRoom"), 11);

    e.level().objectSelection.primary = 1;
    e.keyDown(edit::kKeyPadSubtract, 0); // B: 60 -> 5F, drops its length byte
    EXPECT_EQ(f.value("objIs4", {1}), 0);
    e.save();
    EXPECT_EQ(
        bytesAt(f.image(), f.objectOfs, 11),
        (std::vector<uint8_t>{0x45, 0x03, 0x5F, 0x46, 0x04, 0x5F, 0x27, 0x05, 0x05, 0xFF, 0xFF}));
    ASSERT_TRUE(f.reenter());
    ASSERT_EQ(f.value("lvlObjCount"), 3);
    EXPECT_EQ(f.value("objType", {1}), 0x5F);
    EXPECT_EQ(f.value("objType", {2}), 0x05);
    EXPECT_EQ(f.value("objBank", {2}), 1);
    EXPECT_EQ(f.value("lvlObjRoom"), 10); // the room is the list as it is now in the file

    f.host.messages.clear();
    e.level().objectSelection.primary = 0;
    e.keyDown(edit::kKeyPadAdd, 0); // A: 5F -> 60 needs a byte: 10 of 10 in use
    EXPECT_EQ(f.value("objType", {0}), 0x5F);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].title, "No room");

    e.level().objectSelection.primary = 1;
    e.keyDown(edit::kKeyPadAdd, 0); // B back to 60 needs a byte too
    EXPECT_EQ(f.value("objType", {1}), 0x5F);
    // Everything after the list's old end is as it was, and so is the rest of the image.
    ASSERT_NO_FATAL_FAILURE(f.expectOnlyChanged(f.objectOfs + 5, 5));
}

TEST(RecordSizes, AThreeByteRecordTakesAFreedByteWithALengthOfZero) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.level().objectSelection.primary = 1;
    e.keyDown(edit::kKeyPadSubtract, 0); // B: 60 -> 5F frees a byte
    e.level().objectSelection.primary = 0;
    e.keyDown(edit::kKeyPadAdd, 0); // A: 5F -> 60 takes it
    EXPECT_EQ(f.value("objIs4", {0}), 1);
    EXPECT_EQ(f.value("objLen", {0}), 0);
    EXPECT_TRUE(f.host.messages.empty());
    e.save();
    EXPECT_EQ(bytesAt(f.image(), f.objectOfs, 12),
              (std::vector<uint8_t>{0x45, 0x03, 0x60, 0x00, 0x46, 0x04, 0x5F, 0x27, 0x05, 0x05,
                                    0xFF, f.written[f.objectOfs + 11]}));
    ASSERT_TRUE(f.reenter());
    EXPECT_EQ(f.value("objType", {0}), 0x60);
    EXPECT_EQ(f.value("objLen", {0}), 0);
    EXPECT_EQ(f.value("objType", {1}), 0x5F);
    EXPECT_EQ(f.value("objX", {2}), 0x05);
}

// The bytes from 0x10 of the demo image are 255 enemy records of zeros with no end byte
// after them: read as a level's enemies, used and room agree, and a cut of all of them
// pastes back whole.
TEST(RecordSizes, AListReadWithoutAnEndByteTakesAllItsRecordsBack) {
    test::EditorFixture f;
    shell::Editor& e = f.start();
    f.host.onDialog = [](window::DialogModel& d) {
        d.find("ad1")->text = "10";
        d.changed("ad1");
        d.ok();
    };
    e.menuCommand("enterlevelspec"); // world 1's first level, its enemies read from 0x10
    e.keyDown(edit::kKeySpace, 0);
    ASSERT_EQ(f.value("lvlEnemyCount"), 255);
    EXPECT_EQ(f.value("lvlEnemyRoom"), 765);
    EXPECT_EQ(f.value("lvlEnemyUsed"), 765);
    EXPECT_EQ(e.status().room, "Enemies: 255 records, 765 of 765 bytes, 0 free in the bank");
    e.keyDown(edit::kKeyA, edit::kCtrl);
    e.keyDown('X', edit::kCtrl);
    EXPECT_EQ(f.value("lvlEnemyCount"), 0);
    EXPECT_EQ(f.value("lvlEnemyUsed"), 1); // an empty list needs its end byte
    e.keyDown('V', edit::kCtrl);
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.value("lvlEnemyCount"), 255);
    EXPECT_EQ(f.value("lvlEnemyUsed"), 765);
    e.keyDown(edit::kKeyPageUp, 0); // the pasted records stay selected: one of them alone
    e.keyDown(edit::kKeyDelete, 0); // fewer than 255 need it again
    EXPECT_EQ(f.value("lvlEnemyUsed"), 763);
}

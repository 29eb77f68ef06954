/*
 * Drives the editor's modal dialogs and the map tool window from end to end on a demo image. The
 * dialog tests put a handler in f.host.onDialog and then run the menu command or key that opens
 * the dialog; the handler runs inside that call, so it has to be installed first. It plays the
 * user by setting values and pressing OK, Cancel or the close box. The checks keep the image file
 * on disk apart from the editor's values in memory, because some actions change only one of them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "edit/edit_state.h"
#include "shell/editor_fixture.h"
#include "support/dialog_driver.h"
#include "support/documented_offsets.h"
#include "support/image_bytes.h"

using namespace smb3;
using namespace smb3::edit;
using test::EditorFixture;
using test::setValue;
using test::typeText;

namespace {} // namespace

TEST(HeaderDialog, OkWritesTheNineBytesAndRefreshesTheLevel) {
    EditorFixture f;
    auto& e = f.start();
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    const int32_t hdr = 0x1E010; // the busiest level's header
    auto before = f.image();
    f.host.onDialog = [](window::DialogModel& d) { d.ok(); };
    e.menuCommand("movestart");
    ASSERT_EQ(f.host.dialogTitles.back(), "Edit level header");
    EXPECT_EQ(f.image(), before); // unchanged header written back as it was

    f.host.onDialog = [](window::DialogModel& d) {
        // The header's last byte is 0x81, so its time is 2 before this. Picking 3 is a real
        // change: (0x81 & 0x3F) | (3 << 6) = 0xC1.
        setValue(d, "List4", 3); // time "000 (unlimited)"
        d.ok();
    };
    e.menuCommand("movestart");
    const auto after = f.image();
    EXPECT_EQ(after[hdr + 8], 0xC1); // 0x81 with time 3 in bits 7-6
    EXPECT_EQ(f.value("lvlHeader", {8}), 0xC1);
    // The allowed range is half-open, so byte 8 of the header is the one byte that may differ.
    ASSERT_NO_FATAL_FAILURE(test::assertUnchangedOutside(before, after, {{hdr + 8, hdr + 9}}));
}

TEST(HeaderDialog, AnOkThatCannotWriteKeepsEverythingAsItWas) {
    EditorFixture f;
    auto& e = f.start();
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    const long long byte8 = f.value("lvlHeader", {8});
    // With the image gone, the write behind OK has to fail.
    std::filesystem::remove(f.romPath);
    f.host.onDialog = [](window::DialogModel& d) {
        // Adding 1 modulo 4 picks a value other than the current one, so an unchanged header byte
        // afterwards shows that the failed OK left memory alone.
        setValue(d, "List4", (d.find("List4")->value + 1) % 4);
        d.ok();
        // Both outcomes are accepted: an OK that fails and leaves the dialog open, or one that
        // closes it.
        if (!d.finished())
            d.cancel();
    };
    e.menuCommand("movestart");
    EXPECT_EQ(f.value("lvlHeader", {8}), byte8);
    ASSERT_FALSE(f.host.messages.empty());
    EXPECT_EQ(f.host.messages.back().title, "Can't open file!");
}

TEST(StartPositionDialog, OkWritesTheWorldsByteAndCancelWritesNothing) {
    EditorFixture f;
    auto& e = f.start();
    // The same command, movestart, opens the header dialog inside a level and the start position
    // dialog on the map, so this test stays on the map.
    ASSERT_TRUE(test::goToWorld(e, 4));
    const auto before = f.image();
    f.host.onDialog = [](window::DialogModel& d) {
        setValue(d, "HScroll1", 0x40);
        // The label shows the scroll bar's value in hexadecimal: 0x40 reads 40, not 64.
        EXPECT_EQ(d.find("Label2")->text, "40");
        d.cancel();
    };
    e.menuCommand("movestart");
    EXPECT_EQ(f.host.dialogTitles.back(), "Move map start position");
    EXPECT_EQ(f.image(), before);
    f.host.onDialog = [](window::DialogModel& d) {
        setValue(d, "HScroll1", 0x40);
        d.ok();
    };
    e.menuCommand("movestart");
    EXPECT_EQ(f.image()[test::kStartPositions + 3], 0x40); // world 4's byte
}

TEST(PaletteDialog, OkWritesAllSetsCancelRestoresAndTheCloseBoxDoesNeither) {
    EditorFixture f;
    auto& e = f.start();
    const int32_t slot9 = test::kPaletteSets + 9; // set 0, level palette 0 (world 1), slot 9
    const auto before = f.image();
    auto pickAndSet = [](window::DialogModel& d) {
        // The colour grid has 16-pixel cells, 16 to a row: column 10, row 2 gives 2 * 16 + 10 =
        // 0x2A. The colour is picked first, and the click on the slot then applies it.
        d.mouse("pals2", 1, 10 * 16 + 4, 2 * 16 + 4, true); // NES colour 0x2A
        d.mouse("pals0", 1, 20, 40, true);                  // slot 9
    };
    // The three runs share one editor and their order matters. Cancel comes first, while memory
    // still equals the image; after the close box, memory holds 0x2A and the file does not.
    f.host.onDialog = [&](window::DialogModel& d) {
        pickAndSet(d);
        d.cancel();
    };
    e.menuCommand("editmappalettes");
    EXPECT_EQ(f.value("lvlPal", {0, 0, 9}), before[slot9]);
    f.host.onDialog = [&](window::DialogModel& d) {
        pickAndSet(d);
        d.closeBox();
    };
    e.menuCommand("editmappalettes");
    EXPECT_EQ(f.value("lvlPal", {0, 0, 9}), 0x2A); // kept in memory, not written
    EXPECT_EQ(f.image(), before);
    f.host.onDialog = [&](window::DialogModel& d) {
        pickAndSet(d);
        d.ok();
    };
    e.menuCommand("editmappalettes");
    EXPECT_EQ(f.image()[slot9], 0x2A);
}

// World 1's pointer 0 leads to the Plain level at 0x1E010 (object pointer 0xA000); its
// object word is the first of the block at 0x19437 with 8 records: 0x19437 + 1 + 4 * 8.
TEST(AddressDialogs, EnterLevelLoadsWithoutTransitionAndEditMapPointerChangesTheRecord) {
    EditorFixture f;
    auto& e = f.start();
    // This handler stays installed for the first Enter key below as well, so that dialog also gets
    // a plain OK.
    f.host.onDialog = [](window::DialogModel& d) { d.ok(); };
    e.menuCommand("enterlevelspec");
    EXPECT_EQ(f.host.dialogTitles.back(), "Enter level from specified address");
    EXPECT_EQ(e.mode(), 2);
    EXPECT_EQ(f.host.transitions, 0);
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1E010);
    EXPECT_EQ(f.value("lvlEnemyOfs"), 0xC100);
    e.keyDown(kKeyEsc, 0);

    e.keyDown(kKeyEnter, 0); // unchanged OK leaves the record as it was
    EXPECT_EQ(f.host.dialogTitles.back(), "Edit map pointer");
    EXPECT_EQ(f.value("mptObjOfs", {0}), 0x1E010);
    f.host.onDialog = [&](window::DialogModel& d) {
        // The field takes a file offset in hexadecimal, 0x20 bytes past the old one.
        typeText(d, "ad0", "1E030");
        d.ok();
    };
    e.keyDown(kKeyEnter, 0);
    EXPECT_EQ(f.value("mptObjOfs", {0}), 0x1E030);
    // Read after the dialog's OK and before save: the file still holds the old pointer, so the
    // dialog changed only memory.
    const auto before = f.image();
    e.save();
    const auto image = f.image();
    // The word is stored low byte first. Moving the offset from 0x1E010 to 0x1E030 moves the
    // pointer from 0xA000 to 0xA020, so only the low byte changes, from 0x00 to 0x20.
    ASSERT_EQ(before[0x19458], 0x00);
    ASSERT_EQ(before[0x19459], 0xA0);
    EXPECT_EQ(image[0x19458], 0x20); // the record stays first in the sort
    EXPECT_EQ(image[0x19459], 0xA0);
}

TEST(MapTool, DrawsAndReplacesAndHidesInsideLevels) {
    EditorFixture f;
    auto& e = f.start();
    e.menuCommand("usemapobjtb");
    ASSERT_NE(e.mapToolWindow(), nullptr);
    // The tile picture has 16-pixel cells: 200 / 16 = 12 and 40 / 16 = 2, which gives tile 0xC2.
    e.mapToolWindow()->mouse("Map", 1, 40, 200, true);
    EXPECT_EQ(f.value("mapToolTile"), 0xC2);
    e.mouseDown(kLeftButton, 0, 20, 20); // draws tile 0xC2 at (1, 1)
    EXPECT_EQ(f.value("mapTile", {1, 1}), 0xC2);
    // From here a click on the map replaces the tiles of the clicked kind, not just the one under
    // the mouse. The loop below therefore finds none of the old kind left in the top row.
    e.mapToolWindow()->changed("ReplaceAll");
    const long long old = f.value("mapTile", {0, 0});
    e.mapToolWindow()->mouse("Map", 1, 0, 0, true); // tile 0x00
    e.mouseDown(kLeftButton, 0, 0, 0);
    for (int c = 0; c < 16; ++c)
        EXPECT_NE(f.value("mapTile", {0, c}), old) << c;
    // entering a level hides the window and leaving shows it again
    e.keyDown(kKeyP, 0);
    e.keyDown(kKeySpace, 0);
    ASSERT_EQ(e.mode(), 2);
    EXPECT_EQ(e.mapToolWindow(), nullptr);
    // The check mark outlives the hidden window and brings it back after Esc; closing the window
    // is what clears the mark.
    EXPECT_TRUE(f.item("usemapobjtb").checked);
    e.keyDown(kKeyEsc, 0);
    ASSERT_NE(e.mapToolWindow(), nullptr);
    e.closeMapToolWindow();
    EXPECT_EQ(e.mapToolWindow(), nullptr);
    EXPECT_FALSE(f.item("usemapobjtb").checked);
    EXPECT_EQ(f.value("mapToolTile"), 0x00); // the pick outlasts the window
}

TEST(MapTool, InsideALevelTheItemOnlyTogglesItsCheckMarkWithAMessage) {
    EditorFixture f;
    auto& e = f.start();
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    e.menuCommand("usemapobjtb");
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "This can't be used when inside a level.");
    EXPECT_EQ(f.host.messages[0].title, " ");
    // The message does not undo the check mark, and the window appears as soon as Esc leads back
    // to the map.
    EXPECT_TRUE(f.item("usemapobjtb").checked);
    EXPECT_EQ(e.mapToolWindow(), nullptr);
    e.keyDown(kKeyEsc, 0);
    EXPECT_NE(e.mapToolWindow(), nullptr);
}

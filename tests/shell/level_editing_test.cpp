#include <gtest/gtest.h>

#include "edit/edit_state.h"
#include "shell/editor_fixture.h"
#include "support/image_bytes.h"

using namespace smb3;
using namespace smb3::edit;
using test::EditorFixture;

namespace {

int levelWithNextArea(const demo::DemoDescription& d) {
    for (size_t i = 0; i < d.levels.size(); ++i)
        if (d.levels[i].nextArea >= 0 && d.levels[i].objectCount > 0 && d.levels[i].enemyCount > 1)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// The busiest level is behind world 1's first map pointer: header at 0x1E010, enemy
// block at 0xC100, 86 objects and 12 enemies. Its object 0, bank 0 type 00 at (3, 20),
// covers 5 x 4 blocks.
TEST(EnterLevel, LoadsTheLevelBehindThePointerAndExitReturnsToPointers) {
    EditorFixture f;
    auto& e = f.start();
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    EXPECT_EQ(f.host.transitions, 1);
    EXPECT_EQ(f.host.transitionMs, 550.0);
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1E010);
    EXPECT_EQ(f.value("lvlEnemyOfs"), 0xC100);
    EXPECT_EQ(f.value("lvlObjCount"), 86);
    EXPECT_EQ(f.value("lvlEnemyCount"), 12);
    // Object 0 is fully in view at the entry position, so showObject keeps it.
    EXPECT_EQ(f.value("lvlScrollX"), 0);
    // 12 is the lowest scroll row. The view then shows rows 12 to 26, and object 0 covers rows 20
    // to 23.
    EXPECT_EQ(f.value("lvlScrollY"), 12);
    const uint8_t header[9] = {0xBE, 0xA0, 0xF2, 0xC1, 0xA9, 0x00, 0x08, 0x01, 0x81};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(f.value("lvlHeader", {k}), header[k]) << "header byte " << k;
    // rfind with position 0 can match only at the very start, so this tests a prefix and leaves
    // the rest of the line open.
    EXPECT_EQ(e.panel()[0].rfind("Object #001/", 0), 0u);
    EXPECT_EQ(e.caption().rfind("Super Mario Bros 3 editor -- World ", 0), 0u);
    e.openLevelsMenu();
    EXPECT_FALSE(f.item("enterlevelM").enabled);
    EXPECT_EQ(f.item("movestart").caption, "Edit level &header ...");
    e.keyDown(kKeyEsc, 0);
    EXPECT_EQ(e.mode(), 1);
    // The menu isn't opened again here, so the item is checked just as Esc left it.
    EXPECT_FALSE(f.item("exitlevelM").enabled);
}

TEST(EnterLevel, CaptionNamesTheLevelPanelUnderTheCursor) {
    EditorFixture f;
    auto& e = f.start();
    const auto& ptrs = f.demo.description.worlds[0].pointers;
    for (size_t i = 0; i < ptrs.size(); ++i) {
        if (ptrs[i].tile < 3 || ptrs[i].tile > 12 || ptrs[i].level < 0)
            continue;
        e.keyDown(kKeyP, 0);
        e.world().pointerSelection.primary = static_cast<int>(i);
        e.keyDown(kKeyDown, 0); // the cursor follows the selection
        e.keyDown(kKeyUp, 0);
        e.keyDown(kKeySpace, 0);
        ASSERT_EQ(e.mode(), 2);
        EXPECT_EQ(e.caption(),
                  "Super Mario Bros 3 editor -- World 1-" + std::to_string(ptrs[i].tile - 2));
        return;
    }
    FAIL() << "the demo's world 1 has no pointer on a level panel";
}

// Ctrl+E in Map Editing enters the selected pointer's level, wherever the cursor
// stands: the caption names that level, not the panel under the cursor.
TEST(EnterLevel, CaptionNamesTheEnteredLevelWithTheCursorElsewhere) {
    EditorFixture f;
    auto& e = f.start();
    const auto& ptrs = f.demo.description.worlds[0].pointers;
    auto onPanel = [](const demo::DemoPointer& p) {
        return p.tile >= 3 && p.tile <= 12 && p.level >= 0;
    };
    for (size_t i = 0; i < ptrs.size(); ++i)
        for (size_t j = 0; j < ptrs.size(); ++j) {
            if (!onPanel(ptrs[i]) || !onPanel(ptrs[j]) || ptrs[i].tile == ptrs[j].tile)
                continue;
            ASSERT_EQ(e.mode(), 0);
            e.world().pointerSelection.primary = static_cast<int>(i);
            e.mapView().mapCurX = ptrs[j].column;
            e.mapView().mapCurY = ptrs[j].row;
            e.keyDown(kKeyE, kCtrl);
            ASSERT_EQ(e.mode(), 2);
            EXPECT_EQ(e.caption(),
                      "Super Mario Bros 3 editor -- World 1-" + std::to_string(ptrs[i].tile - 2));
            return;
        }
    FAIL() << "the demo's world 1 has no two pointers on different level panels";
}

TEST(EnterLevel, RefusesObjectSetsZeroAndFifteen) {
    EditorFixture f;
    auto& e = f.start();
    e.keyDown(kKeyP, 0);
    for (int set : {0, 15}) {
        e.world().pointers[0].objectSet = static_cast<uint8_t>(set);
        e.world().pointerSelection.primary = 0;
        e.menuCommand("enterlevelM");
        EXPECT_EQ(e.mode(), 1) << set;
    }
    EXPECT_EQ(f.host.transitions, 0);
}

TEST(NextArea, FollowsTheHeaderOrSaysThereIsNone) {
    EditorFixture f;
    auto& e = f.start();
    const int li = levelWithNextArea(f.demo.description);
    ASSERT_GE(li, 0);
    ASSERT_TRUE(f.enterLevel(li));
    const auto& next = f.demo.description.levels[f.demo.description.levels[li].nextArea];
    e.keyDown(kKeyB, kShift); // with a modifier: nothing
    EXPECT_EQ(f.value("lvlHdrOfs"), f.demo.description.levels[li].headerOfs);
    e.keyDown(kKeyB, 0);
    EXPECT_EQ(f.value("lvlHdrOfs"), next.headerOfs);
    EXPECT_EQ(f.value("lvlObjSet"), next.objectSet);
    EXPECT_EQ(f.host.transitions, 1);
    EXPECT_EQ(f.host.transitionMs, 550.0); // no transition for a next area
    for (int k = 0; k < 4; ++k)
        e.level().header[k] = 0;
    e.keyDown(kKeyB, 0);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].title, "Can't go there!");
    EXPECT_EQ(f.host.messages[0].text, "No room is pointed from that area.");
    EXPECT_EQ(f.value("lvlHdrOfs"), next.headerOfs);
}

TEST(LevelKeys, BankAndTypeArithmeticAndLimits) {
    EditorFixture f;
    auto& e = f.start();
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    auto& l = e.level();
    l.objects[0].bank = 0;
    l.objects[0].type = 0xFF;
    e.keyDown(kKeyPadAdd, 0);
    EXPECT_EQ(f.value("objBank", {0}), 1);
    EXPECT_EQ(f.value("objType", {0}), 0);
    l.objects[0].bank = 0;
    l.objects[0].type = 0;
    e.keyDown(kKeyPadSubtract, 0);
    EXPECT_EQ(f.value("objBank", {0}), 7);
    EXPECT_EQ(f.value("objType", {0}), 0xFF);
    // bank 7 with row 31 would write a first byte 0xFF: refused
    l.objects[0].bank = 6;
    l.objects[0].type = 0xFF;
    l.objects[0].row = 31;
    e.keyDown(kKeyPadAdd, 0);
    EXPECT_EQ(f.value("objBank", {0}), 6);
    l.objects[0].row = 26;
    e.keyDown(kKeyPad2, 0);
    EXPECT_EQ(f.value("objY", {0}), 26);
    l.objects[0].column = 255;
    e.keyDown(kKeyPad6, 0);
    EXPECT_EQ(f.value("objX", {0}), 255);
    EXPECT_EQ(f.value("lvlScrollX"), 240);
    // object 0 is a 3-byte record: with a modifier the keypad changes nothing
    e.keyDown(kKeyPadAdd, kShift);
    EXPECT_EQ(f.value("objBank", {0}), 6);
    EXPECT_EQ(f.value("objType", {0}), 0xFF);
    EXPECT_EQ(f.value("objLen", {0}), 0);
    e.keyDown(kKeyPageUp, 0);
    EXPECT_EQ(f.value("selObj"), 0);
}

TEST(LevelKeys, EnemyModeChangesTypesButNeverToTheListEnd) {
    EditorFixture f;
    auto& e = f.start();
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    e.keyDown(kKeySpace, 0);
    ASSERT_EQ(e.mode(), 3);
    ASSERT_GT(f.value("lvlEnemyCount"), 0);
    e.level().enemies[0].type = 0xFE;
    e.keyDown(kKeyPadAdd, 0);
    EXPECT_EQ(f.value("enemyType", {0}), 0xFE);
    e.keyDown(kKeyPadMultiply, 0);
    EXPECT_EQ(f.value("enemyType", {0}), 0x0E);
    EXPECT_EQ(e.panel()[0].rfind("Enemy #001/", 0), 0u);
    EXPECT_EQ(e.panel()[3].rfind("Enemy type: 0E\n\r", 0), 0u);
    e.keyDown(kKeySpace, 0);
    EXPECT_EQ(e.mode(), 2);
}

// Object 0 (bank 0 type 00 at column 3) is the 3-byte record at 0x1E019, object 1
// (bank 0 type 01 at (20, 21), 4 x 3 blocks) the one at 0x1E01C; a record's second
// byte is its column. The enemies stand in column order already.
TEST(LevelSave, RoundTripChangesOnlyTheEditedRecords) {
    EditorFixture f;
    auto& e = f.start();
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    const auto before = f.image();
    ASSERT_EQ(before[0x1E01A], 3);
    ASSERT_EQ(before[0x1E01D], 20);
    e.keyDown(kKeyPad6, 0); // object 0 one column right
    // drag object 1 one block left by the mouse
    e.keyDown(kKeyPageDown, 0);
    // The middle of object 1's top left block, counted from the view's scroll position. The scroll
    // is read after Page Down, because selecting an object may move the view.
    const double px = (20 - f.value("lvlScrollX")) * 16 + 8,
                 py = (21 - f.value("lvlScrollY")) * 16 + 8;
    e.mouseDown(kLeftButton, 0, px, py);
    ASSERT_EQ(f.value("selObj"), 1);
    // The press took the object by its left column, so moving the mouse 16 pixels left puts that
    // column at 20 - 1 = 19.
    e.mouseMove(kLeftButton, 0, px - 16, py);
    e.menuCommand("MSave");
    auto after = f.image();
    // The end of each range is exclusive, so just the two column bytes may differ from the image
    // before.
    ASSERT_NO_FATAL_FAILURE(
        test::assertUnchangedOutside(before, after, {{0x1E01A, 0x1E01B}, {0x1E01D, 0x1E01E}}));
    ASSERT_EQ(after[0x1E01A], 4);
    ASSERT_EQ(after[0x1E01D], 19);
    // Saving an unchanged level again must give the same image byte for byte.
    e.save();
    EXPECT_EQ(f.image(), after);
    // reloading gives what was saved
    e.keyDown(kKeyEsc, 0);
    // Esc goes back to the map pointers with the same pointer selected, so Space enters the level
    // again from the saved image.
    e.keyDown(kKeySpace, 0);
    EXPECT_EQ(f.value("objX", {0}), 4);
    EXPECT_EQ(f.value("objX", {1}), 19);
}

TEST(LevelMouse, ALevelWithoutObjectsIgnoresObjectKeysAndDrags) {
    EditorFixture f;
    auto& e = f.start();
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    auto& l = e.level();
    l.objects.resize(0); // as a level whose list starts with its terminator
    const int x0 = l.objects[0].column, y0 = l.objects[0].row, type0 = l.objects[0].type;
    const auto panelBefore = e.panel();
    for (int key : {kKeyPad2, kKeyPad6, kKeyPadAdd, kKeyPageDown})
        e.keyDown(key, 0);
    e.mouseMove(kLeftButton, 0, 100, 100);
    EXPECT_EQ(f.value("objX", {0}), x0);
    EXPECT_EQ(f.value("objY", {0}), y0);
    EXPECT_EQ(f.value("objType", {0}), type0);
    EXPECT_EQ(e.panel()[0], panelBefore[0]);
}

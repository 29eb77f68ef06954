#include <gtest/gtest.h>

#include <filesystem>

#include "edit/edit_state.h"
#include "shell/editor_fixture.h"
#include "support/documented_offsets.h"

using namespace smb3;
using namespace smb3::edit;
using test::EditorFixture;

// World 1 of the demo: tile B4 at (0, 0); pointer 0 at row 2, column 4, to the Plain
// level at 0x1E010 with enemies at 0xC100; sprite 0 a hammer brother giving a leaf.
TEST(MapView, PanelDescribesCursorPointerAndSprite) {
    EditorFixture f;
    auto& e = f.start();
    EXPECT_EQ(e.panel()[0], "");
    EXPECT_EQ(e.panel()[1], "X: 00   Y: 00");
    EXPECT_EQ(e.panel()[2], "Object type: B4");
    EXPECT_EQ(e.panel()[3], "Hills");

    e.keyDown(kKeyP, 0);
    ASSERT_EQ(e.mode(), 1);
    EXPECT_EQ(e.panel()[0], "Pointer #01");
    EXPECT_EQ(e.panel()[1], "X: 04   Y: 02");
    EXPECT_EQ(e.panel()[2], "Obj. set: 1 -- Plain");
    EXPECT_EQ(e.panel()[3], "Object data: 1E010\n\rEnemy data: C100");
    e.keyDown(kKeyH, 0); // offsets without the 16-byte header
    EXPECT_EQ(e.panel()[3], "Object data: 1E000\n\rEnemy data: C0F0");

    e.keyDown(kKeyE, 0);
    ASSERT_EQ(e.mode(), 4);
    EXPECT_EQ(e.panel()[0], "Map sprite #1");
    EXPECT_EQ(e.panel()[1], "X: 0A0   Y: 40");
    EXPECT_EQ(e.panel()[2], "Object type: 03");
    EXPECT_EQ(e.panel()[3], "Hammer brother\r\rItem given: 03\rLeaf");
}

TEST(MapKeys, TileModeTable) {
    EditorFixture f;
    auto& e = f.start();
    // keypad +/- and * / wrap modulo 256
    e.world().tiles[0][0] = 0xFF;
    e.keyDown(kKeyPadAdd, 0);
    EXPECT_EQ(f.value("mapTile", {0, 0}), 0x00);
    e.keyDown(kKeyPadSubtract, 0);
    EXPECT_EQ(f.value("mapTile", {0, 0}), 0xFF);
    e.world().tiles[0][0] = 0x05;
    e.keyDown(kKeyPadDivide, 0);
    EXPECT_EQ(f.value("mapTile", {0, 0}), 0xF5);
    // keypad . picks, Enter places
    e.keyDown(kKeyPadDecimal, 0);
    EXPECT_EQ(f.value("curTile"), 0xF5);
    e.keyDown(kKeyPad6, 0);
    e.keyDown(kKeyEnter, 0);
    EXPECT_EQ(f.value("mapTile", {0, 1}), 0xF5);
    // the cursor stays on the map: keypad 2 stops at row 8, keypad 8 at row 0
    for (int i = 0; i < 12; ++i)
        e.keyDown(kKeyPad2, 0);
    EXPECT_EQ(f.value("mapCurY"), 8);
}

TEST(MapKeys, ShiftScrollsByAScreenInTileModeOnly) {
    EditorFixture f;
    auto& e = f.start();
    ASSERT_TRUE(test::goToWorld(e, 8)); // four screens
    EXPECT_EQ(f.value("mapMaxScroll"), 48);
    e.keyDown(kKeyRight, kShift);
    EXPECT_EQ(f.value("mapScroll"), 16);
    e.keyDown(kKeyRight, kShift);
    e.keyDown(kKeyRight, kShift);
    e.keyDown(kKeyRight, kShift);
    EXPECT_EQ(f.value("mapScroll"), 48);
    // scrolling past the cursor moves it to the view's left column
    EXPECT_EQ(f.value("mapCurX"), 48);
    // In Map Pointers mode Shift changes nothing: one column, and pointer 16 (column
    // 60) stays in view.
    e.keyDown(kKeyP, 0);
    e.world().pointerSelection.primary = 16;
    e.keyDown(kKeyLeft, kShift);
    EXPECT_EQ(f.value("mapScroll"), 47);
}

TEST(MapKeys, PointerModeWrapsAndSelects) {
    EditorFixture f;
    auto& e = f.start();
    e.keyDown(kKeyP, 0);
    const int count = static_cast<int>(f.value("mptCount"));
    ASSERT_GT(count, 1);
    e.keyDown(kKeyUp, 0);
    EXPECT_EQ(f.value("mptSel"), count - 1);
    e.keyDown(kKeyDown, 0);
    EXPECT_EQ(f.value("mptSel"), 0);
    e.world().pointers[0].screenColumn = static_cast<uint8_t>(f.value("mapMaxScroll") + 15);
    e.keyDown(kKeyPad6, 0);
    EXPECT_EQ(f.value("mptScrCol", {0}), 0);
    e.world().pointers[0].row = 0;
    e.keyDown(kKeyPad8, 0);
    EXPECT_EQ(f.value("mptRow", {0}), 8);
    EXPECT_EQ(f.value("mapCurX"), 0); // the cursor follows the pointer
    EXPECT_EQ(f.value("mapCurY"), 8);
}

TEST(MapKeys, SpriteModeMovesAndSelects) {
    EditorFixture f;
    auto& e = f.start();
    e.keyDown(kKeyE, 0);
    e.keyDown(kKeyUp, 0);
    EXPECT_EQ(f.value("mspSel"), 8);
    e.keyDown(kKeyDown, 0);
    EXPECT_EQ(f.value("mspSel"), 0);
    e.world().sprites[0].yPixels = 50; // rows 48-63 put the cursor on row 0
    e.keyDown(kKeyPadAdd, 0);
    EXPECT_EQ(f.value("mapCurY"), 0);
    EXPECT_EQ(f.value("mspType", {0}), 4); // a hammer brother (3) before
    e.world().sprites[0].xPixels = 0;
    e.keyDown(kKeyPad4, 0); // wraps to the right end of the one-screen map
    EXPECT_EQ(f.value("mspX", {0}), 240);
    e.keyDown(kKeyPadAdd, kShift);
    EXPECT_EQ(f.value("mspItem", {0}), 4); // a leaf (3) before
}

TEST(MapMouse, TileModeClicksPickPlaceAndIgnoreBelowTheMap) {
    EditorFixture f;
    auto& e = f.start();
    e.mouseDown(kRightButton, 0, 40, 20); // pick tile at column 2, row 1
    EXPECT_EQ(f.value("curTile"), f.value("mapTile", {1, 2}));
    const long long picked = f.value("curTile");
    e.mouseDown(kLeftButton, kShift, 5, 5);
    EXPECT_EQ(f.value("mapTile", {0, 0}), picked);
    EXPECT_EQ(f.value("mapCurX"), 0);
    e.mouseDown(kLeftButton, 0, 100, 150); // below row 8
    EXPECT_EQ(f.value("mapCurX"), 0);
    // a drag far right of the view stays on the one-screen map's last column
    e.mouseMove(kLeftButton, kShift, 5000, 5);
    EXPECT_EQ(f.value("mapCurX"), 15);
}

TEST(MapMouse, PointerDragStaysOnTheMapAndSpriteDragWithinItsRanges) {
    EditorFixture f;
    auto& e = f.start();
    e.keyDown(kKeyP, 0);
    e.mouseMove(kLeftButton, 0, 9000, 9000);
    EXPECT_EQ(f.value("mptScrCol", {0}), 15); // world 1 has one screen
    EXPECT_EQ(f.value("mptRow", {0}), 8);
    e.keyDown(kKeyE, 0);
    // without snapping: the last column's left edge and row 143, plus the drag offsets
    // (0, 0) no sprite press has changed yet
    e.mouseMove(kRightButton, 0, 9000, 9000);
    EXPECT_EQ(f.value("mspX", {0}), 240);
    EXPECT_EQ(f.value("mspY", {0}), 143);
    e.mouseMove(kLeftButton, 0, -500, -500);
    EXPECT_EQ(f.value("mspX", {0}), 0);
    EXPECT_EQ(f.value("mspY", {0}), 32);
}

TEST(Menus, LevelsMenuFollowsTheModeAndTheSwitchesCycle) {
    EditorFixture f;
    auto& e = f.start();
    e.openLevelsMenu();
    EXPECT_TRUE(f.item("enterlevelM").enabled);
    EXPECT_FALSE(f.item("exitlevelM").enabled);
    EXPECT_EQ(f.item("emodswitch").caption, "&Go to Map Pointers mode");
    e.menuCommand("emodswitch2");
    EXPECT_EQ(e.mode(), 4);
    e.menuCommand("emodswitch"); // from sprites to pointers, not back to tiles
    EXPECT_EQ(e.mode(), 1);
    e.openLevelsMenu();
    EXPECT_EQ(f.item("emodswitch").caption, "&Go to Map Editing mode");
    e.menuCommand("viewmapsprites");
    EXPECT_TRUE(f.item("viewmapsprites").checked);
    EXPECT_EQ(f.value("viewMapSprites"), 1);
    for (const char* name : {"editstartingtime", "editstartingstatus"})
        e.menuCommand(name); // present, without action
    EXPECT_EQ(e.mode(), 1);
}

TEST(MapSave, WritesEditedSquaresInPlaceAndSwitchingWorldsDiscardsEdits) {
    EditorFixture f;
    auto& e = f.start();
    const auto before = f.image();
    e.world().tiles[2][3] = 0xFF;
    e.menuCommand("MSave");
    auto after = f.image();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[test::kWorldLayoutOfs[1] + 2 * 16 + 3], 0xFE);
    size_t changed = 0;
    for (size_t i = 0; i < after.size(); ++i)
        changed += after[i] != before[i];
    EXPECT_EQ(changed, before[test::kWorldLayoutOfs[1] + 2 * 16 + 3] == 0xFE ? 0u : 1u);
    // saving twice writes the same bytes
    e.save();
    EXPECT_EQ(f.image(), after);

    e.world().tiles[0][0] = 0x77;
    e.keyDown(kKeyPageDown, 0);
    e.keyDown(kKeyPageUp, 0);
    EXPECT_EQ(f.value("mapTile", {0, 0}), after[test::kWorldLayoutOfs[1]]);
}

TEST(MapSave, AFailingOperationReportsAndChangesNothing) {
    EditorFixture f;
    auto& e = f.start();
    std::filesystem::remove(f.romPath);
    e.keyDown(kKeyPageDown, 0);
    EXPECT_EQ(f.value("curWorld"), 1);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].title, "Can't open file!");
    EXPECT_NE(f.host.messages[0].text.find(f.romPath), std::string::npos);
    e.save();
    EXPECT_EQ(f.host.messages.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(f.romPath));
}

TEST(MapKeys, AWorldWithoutPointersIgnoresThePointerKeys) {
    EditorFixture f;
    // world 2's count byte set to 0
    f.demo.image[test::kPointerCountOfs[2]] = 0;
    test::writeFile(f.romPath, f.demo.image);
    auto& e = f.start();
    e.keyDown(kKeyPageDown, 0);
    e.keyDown(kKeyP, 0);
    ASSERT_EQ(f.value("mptCount"), 0);
    for (int key : {kKeyUp, kKeyDown, kKeyPad2, kKeyPad4, kKeyPad6, kKeyPad8, kKeyEnter, kKeySpace})
        e.keyDown(key, 0);
    e.menuCommand("enterlevelM");
    e.mouseMove(kLeftButton, 0, 50, 50);
    EXPECT_EQ(e.mode(), 1);
    EXPECT_EQ(f.value("mptSel"), 0);
}

// Rules of the editor that nothing else pins down, each reached through the editor's
// events and named state values, as a user and a replay script reach them. The demo's
// world 1: tile B4 at (0, 0), map pointer 0 on row 2, column 4 (tile 03) to the Plain
// level, whose first enemy is type 72 at (14, 23) with the view at (0, 12); 86
// objects, 12 enemies, 271 bytes of object list all in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/edit_state.h"
#include "input_table.h"

using namespace smb3;
using namespace smb3::edit;
using namespace smb3::test;

namespace {

long long value(const shell::Editor& e, const char* name, std::vector<int> index = {}) {
    return e.stateValue(name, index).value_or(-1);
}

void keys(shell::Editor& e, std::initializer_list<int> codes, int shift = 0) {
    for (int code : codes)
        e.keyDown(code, shift);
}

void repeat(shell::Editor& e, int code, int times, int shift = 0) {
    for (int k = 0; k < times; ++k)
        e.keyDown(code, shift);
}

// Pointer 0's level entered from Map Editing mode, in Object Editing mode.
void enterPlainLevel(shell::Editor& e) {
    keys(e, {kKeyP, kKeySpace});
    ASSERT_EQ(e.mode(), game::kObjectEditingMode);
}

} // namespace

TEST(EditHistorySlip, ANewEditAfterAnUndoEndsTheRedoList) {
    EditorFixture f;
    shell::Editor& e = f.start();
    e.keyDown(kKeyPadAdd, 0);
    EXPECT_EQ(value(e, "mapTile", {0, 0}), 0xB5);
    e.undo();
    EXPECT_EQ(value(e, "mapTile", {0, 0}), 0xB4);
    EXPECT_TRUE(e.worldHistory().canRedo());
    e.keyDown(kKeyPadSubtract, 0);
    EXPECT_EQ(value(e, "mapTile", {0, 0}), 0xB3);
    EXPECT_FALSE(e.worldHistory().canRedo());
    e.redo();
    EXPECT_EQ(value(e, "mapTile", {0, 0}), 0xB3);
    e.undo();
    EXPECT_EQ(value(e, "mapTile", {0, 0}), 0xB4);
}

// Esc leaves the level, then Page Down leaves the world; each asks only about its own
// unsaved edits.
TEST(UnsavedEditsSlip, LeavingALevelAsksOnlyAboutTheLevel) {
    const std::string kLevel = "Unsaved edits | Save changes to this level?";
    const std::string kWorld = "Unsaved edits | Save changes to World 1?";
    struct Case {
        const char* what;
        bool editWorld, editLevel;
        std::vector<std::string> onLeavingLevel, onLeavingWorld;
    };
    const Case cases[] = {
        {"both edited", true, true, {kLevel}, {kLevel, kWorld}},
        {"only the world edited", true, false, {}, {kWorld}},
        {"only the level edited", false, true, {kLevel}, {kLevel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        shell::Editor& e = f.start();
        if (c.editWorld)
            e.keyDown(kKeyPadAdd, 0);
        enterPlainLevel(e);
        if (c.editLevel)
            e.keyDown(kKeyPad6, 0);
        e.keyDown(kKeyEsc, 0);
        ASSERT_TRUE(game::isMapMode(e.mode()));
        EXPECT_EQ(f.host.questions, c.onLeavingLevel);
        e.keyDown(kKeyPageDown, 0);
        EXPECT_EQ(value(e, "curWorld"), 2);
        EXPECT_EQ(f.host.questions, c.onLeavingWorld);
    }
}

// Page Down, once for each record after the first, selects the last; Delete removes it.
TEST(RecordDeleteSlip, DeletingTheLastRecordSelectsTheNewLast) {
    struct Case {
        const char* what;
        bool enemies;
        const char* count;
        const char* selected;
        long long lastBefore, countAfter, selectedAfter;
    };
    const Case cases[] = {
        {"the last enemy", true, "lvlEnemyCount", "selEnemy", 11, 11, 10},
        {"the last object", false, "lvlObjCount", "selObj", 85, 85, 84},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        shell::Editor& e = f.start();
        enterPlainLevel(e);
        if (c.enemies)
            e.keyDown(kKeySpace, 0);
        repeat(e, kKeyPageDown, static_cast<int>(c.lastBefore));
        EXPECT_EQ(value(e, c.selected), c.lastBefore);
        e.keyDown(kKeyDelete, 0);
        EXPECT_EQ(value(e, c.count), c.countAfter);
        EXPECT_EQ(value(e, c.selected), c.selectedAfter);
    }
}

// Object 1 (bank 0, type 01) becomes object 0 once object 0 is deleted, which also
// frees the byte a length byte needs. In object set 1, bank 0 types C0-DF have one.
TEST(RecordSizeSlip, ARecordThatGainsALengthByteStartsItAtZero) {
    EditorFixture f;
    shell::Editor& e = f.start();
    enterPlainLevel(e);
    e.keyDown(kKeyDelete, 0);
    repeat(e, kKeyPadMultiply, 12); // type C1: four bytes
    EXPECT_EQ(value(e, "objType", {0}), 0xC1);
    EXPECT_EQ(value(e, "objIs4", {0}), 1);
    EXPECT_EQ(value(e, "objLen", {0}), 0);
    repeat(e, kKeyPadAdd, 3, kShift); // length 3
    e.keyDown(kKeyPadMultiply, 0);    // type D1: still four bytes, still length 3
    EXPECT_EQ(value(e, "objLen", {0}), 3);
    e.keyDown(kKeyPadMultiply, 0); // type E1: three bytes
    EXPECT_EQ(value(e, "objIs4", {0}), 0);
    e.keyDown(kKeyPadDivide, 0); // type D1 again: a new length byte
    EXPECT_EQ(value(e, "objType", {0}), 0xD1);
    EXPECT_EQ(value(e, "objIs4", {0}), 1);
    EXPECT_EQ(value(e, "objLen", {0}), 0);
}

// The tile under pointer 0 (03 in the demo) changed by keypad + and -, then the level
// entered from it: tiles 03-0C are levels 1-10.
TEST(CaptionSlip, TheCaptionNamesLevelsOneToTenForTilesThreeToTwelve) {
    struct Case {
        int step; // keypad + presses, or - for negative
        const char* caption;
    };
    const Case cases[] = {
        {0, "Super Mario Bros 3 editor -- World 1-1"},
        {9, "Super Mario Bros 3 editor -- World 1-10"},
        {10, "Super Mario Bros 3 editor -- World 1"},
        {-1, "Super Mario Bros 3 editor -- World 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EditorFixture f;
        shell::Editor& e = f.start();
        keys(e, {kKeyPad6, kKeyPad6, kKeyPad6, kKeyPad6, kKeyPad2, kKeyPad2});
        repeat(e, c.step < 0 ? kKeyPadSubtract : kKeyPadAdd, c.step < 0 ? -c.step : c.step);
        EXPECT_EQ(value(e, "mapTile", {2, 4}), 3 + c.step);
        enterPlainLevel(e);
        EXPECT_EQ(e.caption(), c.caption);
    }
}

// World 2 and 4 scroll 16 columns at most, world 3 32: the scroll after a switch is
// not what the world before had, clamped to the new one.
TEST(MapKeyTable, AWorldSwitchScrollsTheMapToItsStart) {
    runCases({
        {"Page Down from world 2 scrolled 16",
         game::kMapEditingMode,
         {{"curWorld", {}, 2}, {"mapScroll", {}, 16}},
         {key(kKeyPageDown)},
         {{"curWorld", {}, 3}, {"mapScroll", {}, 0}}},
        {"Page Up from world 4 scrolled 16",
         game::kMapPointersMode,
         {{"curWorld", {}, 4}, {"mapScroll", {}, 16}},
         {key(kKeyPageUp)},
         {{"curWorld", {}, 3}, {"mapScroll", {}, 0}}},
        {"Page Down from world 3 scrolled 32, in Map Sprites mode",
         game::kMapSpritesMode,
         {{"curWorld", {}, 3}, {"mapScroll", {}, 32}},
         {key(kKeyPageDown)},
         {{"curWorld", {}, 4}, {"mapScroll", {}, 0}}},
    });
}

// A press in a level on the left end of an enemy whose footprint reaches two columns
// left of it (type 92, made from the first enemy's 72) leaves a drag offset of +2
// columns; a press below the map keeps it. World 1's map is 256 pixels wide.
TEST(MapMouseSlip, ARightDragAtTheLastColumnStopsAtTheMapsLastPixel) {
    EditorFixture f;
    shell::Editor& e = f.start();
    enterPlainLevel(e);
    keys(e, {kKeySpace, kKeyPadMultiply, kKeyPadMultiply});
    EXPECT_EQ(value(e, "enemyType", {0}), 0x92);
    e.mouseDown(kLeftButton, 0, 200, 184); // column 12, row 23: the footprint's left end
    EXPECT_EQ(value(e, "dragOfsX"), 2);
    keys(e, {kKeyEsc, kKeyE});
    ASSERT_EQ(e.mode(), game::kMapSpritesMode);
    e.mouseDown(kRightButton, 0, 100, 200); // below the map
    EXPECT_EQ(value(e, "dragOfsX"), 2);
    e.mouseMove(kRightButton, 0, 255, 100);
    EXPECT_EQ(value(e, "mspSel"), 0);
    EXPECT_EQ(value(e, "mspX", {0}), 255);
}

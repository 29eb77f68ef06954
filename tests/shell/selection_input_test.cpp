/*
 * Drives the editor with tables of mouse and key events and checks which records end up selected,
 * which one is primary and where the records lie. A row names a mode, the events and the expected
 * outcome; runSelectionCases plays it on a newly started editor, so no selection carries over from
 * one row to the next. Small helpers turn block coordinates into pixel events, which keeps the
 * rows readable as positions in the level. The last test uses the same level and events to count
 * how often the view is drawn.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "edit/edit_state.h"
#include "input_table.h"
#include "test_level.h"

using namespace smb3;
using namespace smb3::edit;
using namespace smb3::test;

namespace {

constexpr int kObjects = game::kObjectEditingMode;
constexpr int kEnemies = game::kEnemyEditingMode;

// A row of the selection tables: in `mode` on the test level (test_level.h: columns 0-15
// and rows 12-26 shown, block (x, y) at pixel (16x + 8, 16(y - 12) + 8)), the events,
// then the selected indices of the mode's list, its primary record and other values.
struct SelectionCase {
    const char* what;
    int mode;
    std::vector<Input> inputs;
    std::vector<int> selected;
    // An index into the mode's list. It is 0 when the list is empty, as after deleting every
    // enemy, so it does not by itself show that something is selected.
    int primary;
    // Values looked up by name through stateValue; the index is empty for a value that is not a
    // list.
    std::vector<Named> after;
};

void runSelectionCases(std::initializer_list<SelectionCase> cases) {
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        // The level has to be in place before the editor starts.
        writeTestLevel(f, kTestLevelEnemyRecords);
        shell::Editor& e = f.start();
        enterMode(e, c.mode);
        // In another mode the events would act on the other list, so the row is not played at all.
        ASSERT_EQ(e.mode(), c.mode);
        for (const Input& in : c.inputs)
            send(e, in);
        const level::LevelState& l = e.level();
        // The mode is read again after the events instead of taken from the row, because a press
        // on a record of the other list switches modes. The expected indices therefore belong to
        // the list of the mode the row ends in.
        const bool enemies = e.mode() == kEnemies;
        const auto& sel = enemies ? l.enemySelection : l.objectSelection;
        EXPECT_EQ(sel.indices(enemies ? l.enemies.size() : l.objects.size()), c.selected);
        EXPECT_EQ(sel.primary, c.primary);
        for (const Named& v : c.after) {
            const auto got = e.stateValue(v.name, v.index);
            // An unknown name ends the whole table, since there is no value to compare.
            ASSERT_TRUE(got.has_value()) << v.name;
            EXPECT_EQ(*got, v.value) << v.name << (v.index.empty() ? -1 : v.index[0]);
        }
    }
}

// Pixels of a block's middle.
Input pressAt(int column, int row, int shift = 0) {
    // Block (5, 20) becomes pixel (16 * 5 + 8, 16 * (20 - 12) + 8) = (88, 136).
    return press(kLeftButton, shift, 16 * column + 8, 16 * (row - 12) + 8);
}
Input dragTo(int column, int row) {
    return drag(kLeftButton, 0, 16 * column + 8, 16 * (row - 12) + 8);
}
Input releaseAt(int column, int row) {
    return release(kLeftButton, 0, 16 * column + 8, 16 * (row - 12) + 8);
}
// A press and a release on one block.
std::vector<Input> clickAt(int column, int row) {
    return {pressAt(column, row), releaseAt(column, row)};
}
// The first list is taken by value, so it can be extended and returned without changing the
// caller's.
std::vector<Input> then(std::vector<Input> a, const std::vector<Input>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const Input kCtrlA = key(kKeyA, kCtrl);
const Input kShiftPageDown = key(kKeyPageDown, kShift);
const Input kShiftPageUp = key(kKeyPageUp, kShift);

} // namespace

// The rows rely on objects 0 to 2 at (2, 14), (4, 20) and (8, 24) and enemies 0 and 1 at (10, 14)
// and (6, 20). A press at (5, 20) hits object 1, which reaches past its own block, but a band from
// (5, 19) to (7, 21) misses it, because a band looks only at the block where the record starts.
// That row then ends with object 0, the selection it began with.
TEST(SelectionMouseTable, BandsCtrlClicksAndPresses) {
    // A band is worked out anew at each drag step, so drawing it back from (9, 25) to (5, 21)
    // drops object 2. A plain press on a selected record keeps the group and only moves the
    // primary, while one on an unselected record replaces the selection. Ctrl with a press adds or
    // removes a record of the current list only: at (10, 14) in object mode it leaves the enemy,
    // the mode and the selection alone, where a plain press switches to the enemies.
    runSelectionCases({
        {"a band over the three objects",
         kObjects,
         {pressAt(0, 12), dragTo(9, 25)},
         {0, 1, 2},
         0,
         {{"objX", {0}, 2}, {"objX", {1}, 4}, {"mode", {}, kObjects}}},
        {"a band drawn up and left", kObjects, {pressAt(11, 25), dragTo(3, 19)}, {1, 2}, 1, {}},
        {"a band shrinking again",
         kObjects,
         {pressAt(0, 12), dragTo(9, 25), dragTo(5, 21)},
         {0, 1},
         0,
         {}},
        {"a band holding none keeps the selection",
         kObjects,
         {pressAt(8, 24), pressAt(12, 12), dragTo(14, 13)},
         {2},
         2,
         {}},
        {"a band counts the record's own block only",
         kObjects,
         {pressAt(5, 19), dragTo(7, 21)},
         {0},
         0,
         {}},
        {"a band in enemy mode",
         kEnemies,
         {pressAt(0, 12), dragTo(15, 26)},
         {0, 1},
         0,
         {{"enemyX", {0}, 10}}},
        {"ctrl+click adds as primary",
         kObjects,
         {pressAt(2, 14), pressAt(5, 20, kCtrl)},
         {0, 1},
         1,
         {{"mode", {}, kObjects}}},
        {"ctrl+click twice takes out again",
         kObjects,
         {pressAt(2, 14), pressAt(5, 20, kCtrl), pressAt(5, 20, kCtrl)},
         {0},
         0,
         {}},
        {"ctrl+click takes the mode's list only",
         kObjects,
         {pressAt(10, 14, kCtrl)},
         {0},
         0,
         {{"mode", {}, kObjects}, {"selEnemy", {}, 0}}},
        {"ctrl+a selects the list", kObjects, {kCtrlA}, {0, 1, 2}, 0, {}},
        {"ctrl+a in enemy mode", kEnemies, {kCtrlA}, {0, 1}, 0, {}},
        {"a press on a selected record keeps the selection",
         kObjects,
         {kCtrlA, pressAt(5, 20)},
         {0, 1, 2},
         1,
         {}},
        {"a press on another record selects it alone",
         kEnemies,
         {pressAt(10, 14), pressAt(6, 20)},
         {1},
         1,
         {}},
        {"a plain press after ctrl+a on the other list",
         kObjects,
         {kCtrlA, pressAt(10, 14)},
         {0},
         0,
         {{"mode", {}, kEnemies}}},
    });
}

// A group moves by one common distance, limited by whichever record reaches the edge first, so the
// records keep their places relative to each other. Limiting them one by one would squash the
// group against the edge.
TEST(SelectionMouseTable, GroupDragsMoveAllAndStayInside) {
    // Far down, the lowest object can go only from row 24 to 26, so all move by 2 and rows 14, 20,
    // 24 become 16, 22, 26. Far left, the leftmost starts at column 2, so columns 2, 4, 8 become
    // 0, 2, 6. In the last row object 1 is grabbed at column 5 although it starts at column 4; the
    // drag to column 6 counts from the pressed block, so it moves by 1 to column 5.
    runSelectionCases({
        {"drag by two right and one up",
         kObjects,
         {kCtrlA, pressAt(2, 14), dragTo(4, 13)},
         {0, 1, 2},
         0,
         {{"objX", {0}, 4},
          {"objY", {0}, 13},
          {"objX", {1}, 6},
          {"objY", {1}, 19},
          {"objX", {2}, 10},
          {"objY", {2}, 23}}},
        {"far down: held by the lowest",
         kObjects,
         {kCtrlA, pressAt(2, 14), drag(kLeftButton, 0, 40, 5000)},
         {0, 1, 2},
         0,
         {{"objY", {0}, 16}, {"objY", {1}, 22}, {"objY", {2}, 26}, {"objX", {2}, 8}}},
        {"far left: held by the leftmost",
         kObjects,
         {kCtrlA, pressAt(8, 24), drag(kLeftButton, 0, -5000, 200)},
         {0, 1, 2},
         2,
         {{"objX", {0}, 0}, {"objX", {1}, 2}, {"objX", {2}, 6}}},
        {"a record not selected stays",
         kObjects,
         {pressAt(2, 14), pressAt(5, 20, kCtrl), pressAt(5, 20), dragTo(6, 21)},
         {0, 1},
         1,
         {{"objX", {0}, 3},
          {"objY", {0}, 15},
          {"objX", {1}, 5},
          {"objY", {1}, 21},
          {"objX", {2}, 8},
          {"objY", {2}, 24}}},
    });
}

// Keys follow the same group rule as drags: of the three presses of main keyboard 2, the third
// moves nothing, because the lowest object is already at row 26 after two.
TEST(SelectionKeyTable, GroupMovesDeletesAndCopies) {
    // A delete closes the gaps, so after objects 0 and 2 go, the former object 1 at (4, 20) is
    // index 0. A copy needs room: one deleted enemy leaves space for one copy, which lands a
    // column to the right, from 10 to 11, and becomes the selection. Copying two objects into the
    // space of one is refused as a whole, so the count stays 2 and not 3.
    runSelectionCases({
        {"keypad 6 moves all",
         kObjects,
         {kCtrlA, key(kKeyPad6)},
         {0, 1, 2},
         0,
         {{"objX", {0}, 3}, {"objX", {1}, 5}, {"objX", {2}, 9}}},
        {"main keyboard 2 moves all down until the lowest is at row 26",
         kObjects,
         {kCtrlA, key(kKeyMain2), key(kKeyMain2), key(kKeyMain2)},
         {0, 1, 2},
         0,
         {{"objY", {0}, 16}, {"objY", {1}, 22}, {"objY", {2}, 26}}},
        {"keypad 8 with one unselected",
         kEnemies,
         {pressAt(6, 20), key(kKeyPad8), key(kKeyPad4)},
         {1},
         1,
         {{"enemyY", {1}, 19}, {"enemyX", {1}, 5}, {"enemyY", {0}, 14}}},
        {"delete every selected enemy",
         kEnemies,
         {kCtrlA, key(kKeyDelete)},
         {},
         0,
         {{"lvlEnemyCount", {}, 0}}},
        {"delete two of three objects",
         kObjects,
         {pressAt(2, 14), pressAt(8, 24, kCtrl), key(kKeyDelete)},
         {0},
         0,
         {{"lvlObjCount", {}, 1}, {"objX", {0}, 4}, {"objY", {0}, 20}}},
        {"a copy fits the room a delete freed",
         kEnemies,
         {pressAt(6, 20), key(kKeyDelete), pressAt(10, 14), key(kKeyInsert)},
         {1},
         1,
         {{"lvlEnemyCount", {}, 2}, {"enemyX", {1}, 11}, {"enemyY", {1}, 14}}},
        {"copies of two refused without room for both",
         kObjects,
         {pressAt(5, 20), key(kKeyDelete), kCtrlA, key(kKeyD, kCtrl)},
         {0, 1},
         1,
         {{"lvlObjCount", {}, 2}}},
    });
}

// After Ctrl+A a click, a band or a key makes the selection one record again, and the
// keys make a group (selection counts and indices after each).
TEST(SelectionShrinkTable, ReleasesEmptyGroundPageKeysAndEsc) {
    // A press on a member of a group cannot narrow the selection, as it may begin a drag of the
    // whole group; the release does it, and only if no drag moved the group. Coming back to the
    // starting block still counts as a drag, so that row keeps all three. Page Down goes on from
    // the primary record, so after Ctrl+A with primary 0 it selects 1 alone, while Shift keeps the
    // earlier ones. Esc works in two stages: with several selected it narrows to the primary, and
    // only with one selected does it leave the level.
    runSelectionCases({
        {"a click on a record of the group selects it alone",
         kObjects,
         then({kCtrlA}, clickAt(5, 20)),
         {1},
         1,
         {{"objX", {1}, 4}}},
        {"a click on an enemy of the group, in enemy mode",
         kEnemies,
         then({kCtrlA}, clickAt(6, 20)),
         {1},
         1,
         {}},
        {"a drag of the group released on another block keeps the group",
         kObjects,
         {kCtrlA, pressAt(5, 20), dragTo(6, 20), releaseAt(6, 20)},
         {0, 1, 2},
         1,
         {{"objX", {0}, 3}, {"objX", {1}, 5}, {"objX", {2}, 9}}},
        {"a drag that brings the group back to its block keeps the group",
         kObjects,
         {kCtrlA, pressAt(5, 20), dragTo(7, 21), dragTo(5, 20), releaseAt(5, 20)},
         {0, 1, 2},
         1,
         {{"objX", {0}, 2}, {"objY", {0}, 14}}},
        {"a release after ctrl+click keeps both",
         kObjects,
         then(clickAt(2, 14), {pressAt(5, 20, kCtrl), releaseAt(5, 20)}),
         {0, 1},
         1,
         {}},
        {"a click on empty ground keeps the primary record",
         kObjects,
         then({kCtrlA}, clickAt(12, 12)),
         {0},
         0,
         {}},
        {"a click on empty ground after ctrl+clicks",
         kObjects,
         then(then(clickAt(2, 14), {pressAt(8, 24, kCtrl), releaseAt(8, 24)}), clickAt(12, 12)),
         {2},
         2,
         {}},
        {"a band that holds no record keeps the primary record",
         kObjects,
         {kCtrlA, pressAt(12, 12), dragTo(14, 13), releaseAt(14, 13)},
         {0},
         0,
         {}},
        {"a band that held records and holds none again",
         kObjects,
         {pressAt(0, 12), dragTo(9, 25), dragTo(1, 13)},
         {0},
         0,
         {}},
        {"page down selects the next record alone",
         kObjects,
         {kCtrlA, key(kKeyPageDown)},
         {1},
         1,
         {}},
        {"page up at the first record: it alone", kEnemies, {kCtrlA, key(kKeyPageUp)}, {0}, 0, {}},
        {"shift+page down adds the next, as the primary record",
         kObjects,
         {kShiftPageDown, kShiftPageDown},
         {0, 1, 2},
         2,
         {}},
        {"shift+page down at the end adds nothing",
         kEnemies,
         {kShiftPageDown, kShiftPageDown, kShiftPageDown},
         {0, 1},
         1,
         {}},
        {"shift+page up adds the previous",
         kObjects,
         then(clickAt(8, 24), {kShiftPageUp}),
         {1, 2},
         1,
         {}},
        {"a group made with the keys is deleted whole",
         kObjects,
         {kShiftPageDown, key(kKeyDelete)},
         {0},
         0,
         {{"lvlObjCount", {}, 1}, {"objX", {0}, 8}}},
        {"esc with several selected keeps the primary record and the level",
         kObjects,
         then(clickAt(8, 24), {kCtrlA, key(kKeyEsc)}),
         {2},
         2,
         {{"mode", {}, kObjects}}},
        {"esc with one selected leaves the level",
         kObjects,
         {kCtrlA, key(kKeyEsc), key(kKeyEsc)},
         {0}, // the level's selection as it was left
         0,
         {{"mode", {}, game::kMapPointersMode}}},
    });
}

// Each press, drag step and release draws the view once, on a record or beside one,
// placing or not.
TEST(ViewDraws, EachMouseEventDrawsTheViewOnce) {
    struct Case {
        const char* what;
        int mode;
        // Events that set the scene, such as the press a drag step needs; their draws are not
        // counted.
        std::vector<Input> before;
        Input event;
    };
    const Case cases[] = {
        {"a press on an object", kObjects, {}, pressAt(5, 20)},
        {"a press on an enemy", kEnemies, {}, pressAt(6, 20)},
        {"a press on empty ground", kObjects, {}, pressAt(12, 12)},
        {"a ctrl+press on an object", kObjects, {}, pressAt(5, 20, kCtrl)},
        {"a press on a record of the group", kObjects, {kCtrlA}, pressAt(5, 20)},
        {"a drag step", kObjects, {pressAt(5, 20)}, dragTo(6, 20)},
        {"a release", kObjects, {pressAt(5, 20), dragTo(6, 20)}, releaseAt(6, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        writeTestLevel(f, kTestLevelEnemyRecords);
        shell::Editor& e = f.start();
        enterMode(e, c.mode);
        for (const Input& in : c.before)
            send(e, in);
        // Read after the preparing events, so the difference belongs to the one event under test.
        const long long draws = e.viewDraws();
        send(e, c.event);
        // The exact count catches both a missing draw and a second one, for instance if selecting
        // a record and handling the press each drew the view.
        EXPECT_EQ(e.viewDraws(), draws + 1);
    }
}

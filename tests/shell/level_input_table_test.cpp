/*
 * Pins down how mouse presses, drags and arrow keys act in the two level modes, as rows of start
 * values, events and expected state. Each table goes through runAll, which has the small test
 * level written into the image before the editor starts. The expected scroll values follow from a
 * view of 16 by 15 blocks on a level of 256 by 27, so scrolling ends at 256 - 16 = 240 and 27 - 15
 * = 12.
 */
#include <gtest/gtest.h>

#include "edit/edit_state.h"
#include "input_table.h"
#include "test_level.h"

using namespace smb3;
using namespace smb3::edit;
using namespace smb3::test;

namespace {

constexpr int kObjects = game::kObjectEditingMode;
constexpr int kEnemies = game::kEnemyEditingMode;

// The cases run on the test level (test_level.h). Entering it shows columns 0-15 and
// rows 12-26, so the middle of block (x, y) is pixel (16x + 8, 16(y - 12) + 8): object
// 0 at (40, 40), object 1 at (72, 136), the block it shares with enemy 1 at (104, 136),
// enemy 0 at (168, 40).
void runAll(std::initializer_list<InputCase> cases) {
    // Written anew for each case, so a drag in one row can't move an object for the next.
    runCases(cases, [](EditorFixture& f) { writeTestLevel(f, kTestLevelEnemyRecords); });
}

// Block (2, 14) in the entry view: 16 * 2 + 8 = 40 and 16 * (14 - 12) + 8 = 40. Rows that scroll
// first move object 0 along with the view, such as column 22 at scroll 20, so this press still
// hits it.
const Input kPressObject0 = press(kLeftButton, 0, 40, 40);

} // namespace

// The kind searched second decides the mode and the drag offset, while both selections change.
// Pixel (104, 136) is block (6, 20) and object 1 starts at column 4, so object mode expects
// dragOfsX 4 - 6 = -2; enemy mode expects 0, as the enemy stands on that block.
TEST(LevelMouseTable, ABlockOfAnObjectAndAnEnemyIsDecidedByTheModesOrder) {
    runAll({
        {"object mode: enemies first, objects second",
         kObjects,
         {},
         {press(kLeftButton, 0, 104, 136)},
         {{"mode", {}, 2},
          {"selObj", {}, 1},
          {"selEnemy", {}, 1},
          {"dragOfsX", {}, -2},
          {"dragOfsY", {}, 0}}},
        {"enemy mode: objects first, enemies second",
         kEnemies,
         {},
         {press(kLeftButton, 0, 104, 136)},
         {{"mode", {}, 3},
          {"selObj", {}, 1},
          {"selEnemy", {}, 1},
          {"dragOfsX", {}, 0},
          {"dragOfsY", {}, 0}}},
        {"enemy mode: an object alone turns it into object mode",
         kEnemies,
         {},
         {press(kRightButton, 0, 72, 136)},
         {{"mode", {}, 2}, {"selObj", {}, 1}, {"selEnemy", {}, 0}, {"dragOfsX", {}, 0}}},
        {"object mode: an enemy alone turns it into enemy mode",
         kObjects,
         {},
         {press(kLeftButton, 0, 168, 40)},
         {{"mode", {}, 3}, {"selObj", {}, 0}, {"selEnemy", {}, 0}}},
    });
}

// Positions far outside are cut to the level's edge: y 5000 is 312 blocks down and ends at row 26,
// x 9000 is 562 blocks right and ends at column 255. The view goes along to its own limit.
TEST(LevelMouseTable, DragsStayWithinTheLevel) {
    // In the row that stores the object at row 27, y 240 is view row 15, so level row 12 + 15 =
    // 27. The drag goes sideways only, yet the row is limited as well and becomes 26.
    runAll({
        {"far below the view: row 26",
         kObjects,
         {},
         {kPressObject0, drag(kLeftButton, 0, 40, 5000)},
         {{"objX", {0}, 2}, {"objY", {0}, 26}, {"lvlScrollY", {}, 12}}},
        {"far above the view: row 0",
         kObjects,
         {},
         {kPressObject0, drag(kLeftButton, 0, 40, -5000)},
         {{"objY", {0}, 0}, {"lvlScrollY", {}, 0}}},
        {"far left: column 0",
         kObjects,
         {},
         {kPressObject0, drag(kLeftButton, 0, -5000, 40)},
         {{"objX", {0}, 0}, {"lvlScrollX", {}, 0}}},
        {"far right: column 255",
         kObjects,
         {},
         {kPressObject0, drag(kLeftButton, 0, 9000, 40)},
         {{"objX", {0}, 255}, {"lvlScrollX", {}, 240}}},
        {"a record stored below row 26, along the view's bottom edge: row 26",
         kObjects,
         {{"objY", {0}, 27}},
         {press(kLeftButton, 0, 40, 240), drag(kLeftButton, 0, 56, 240)},
         {{"objX", {0}, 3}, {"objY", {0}, 26}, {"lvlScrollY", {}, 12}}},
        {"an enemy far below the view: row 26",
         kEnemies,
         {},
         {press(kLeftButton, 0, 168, 40), drag(kLeftButton, 0, 168, 5000)},
         {{"enemyX", {0}, 10}, {"enemyY", {0}, 26}, {"lvlScrollY", {}, 12}}},
    });
}

// The view moves just as far as needed: x 248 is column 15, the last in view, and x 264 is column
// 16, which scrolls by 1. For the wide object its left column alone counts.
TEST(LevelMouseTable, TheViewFollowsADragOnceItLeavesTheView) {
    // At scroll 20, x -24 expects column 19: -24 / 16 rounded toward zero is -1, while rounding
    // down would give 18. The row above the view needs the same rounding, 12 - 1 = 11.
    runAll({
        {"onto the view's last column",
         kObjects,
         {},
         {kPressObject0, drag(kLeftButton, 0, 248, 40)},
         {{"objX", {0}, 15}, {"lvlScrollX", {}, 0}}},
        {"one column further",
         kObjects,
         {},
         {kPressObject0, drag(kLeftButton, 0, 264, 40)},
         {{"objX", {0}, 16}, {"lvlScrollX", {}, 1}}},
        {"a wide object whose left column stays in view",
         kObjects,
         {},
         {press(kLeftButton, 0, 72, 136), drag(kLeftButton, 0, 248, 136)},
         {{"objX", {1}, 15}, {"lvlScrollX", {}, 0}}},
        {"onto the view's first column",
         kObjects,
         {{"objX", {0}, 22}, {"lvlScrollX", {}, 20}},
         {kPressObject0, drag(kLeftButton, 0, 8, 40)},
         {{"objX", {0}, 20}, {"lvlScrollX", {}, 20}}},
        {"one column left of the view",
         kObjects,
         {{"objX", {0}, 22}, {"lvlScrollX", {}, 20}},
         {kPressObject0, drag(kLeftButton, 0, -24, 40)},
         {{"objX", {0}, 19}, {"lvlScrollX", {}, 19}}},
        {"onto the view's bottom row",
         kObjects,
         {{"objY", {0}, 2}, {"lvlScrollY", {}, 0}},
         {kPressObject0, drag(kLeftButton, 0, 40, 232)},
         {{"objY", {0}, 14}, {"lvlScrollY", {}, 0}}},
        {"one row below the view",
         kObjects,
         {{"objY", {0}, 2}, {"lvlScrollY", {}, 0}},
         {kPressObject0, drag(kLeftButton, 0, 40, 248)},
         {{"objY", {0}, 15}, {"lvlScrollY", {}, 1}}},
        {"onto the view's top row",
         kObjects,
         {},
         {kPressObject0, drag(kLeftButton, 0, 40, 8)},
         {{"objY", {0}, 12}, {"lvlScrollY", {}, 12}}},
        {"one row above the view",
         kObjects,
         {},
         {kPressObject0, drag(kLeftButton, 0, 40, -24)},
         {{"objY", {0}, 11}, {"lvlScrollY", {}, 11}}},
        {"an enemy one column past the view",
         kEnemies,
         {},
         {press(kLeftButton, 0, 168, 40), drag(kLeftButton, 0, 264, 40)},
         {{"enemyX", {0}, 16}, {"lvlScrollX", {}, 1}}},
    });
}

// Right and Down are tried at the limit and one step before it, so a key that does nothing at all
// would fail the second row.
TEST(LevelKeyTable, ArrowKeysScrollWithinColumns0To240AndRows0To12) {
    runAll({
        {"Right at the last column",
         kObjects,
         {{"lvlScrollX", {}, 240}},
         {key(kKeyRight)},
         {{"lvlScrollX", {}, 240}}},
        {"Right before it",
         kObjects,
         {{"lvlScrollX", {}, 239}},
         {key(kKeyRight)},
         {{"lvlScrollX", {}, 240}}},
        {"Left at the first column",
         kObjects,
         {{"lvlScrollX", {}, 0}},
         {key(kKeyLeft)},
         {{"lvlScrollX", {}, 0}}},
        {"Down at the bottom row",
         kObjects,
         {{"lvlScrollY", {}, 12}},
         {key(kKeyDown)},
         {{"lvlScrollY", {}, 12}}},
        {"Down before it",
         kObjects,
         {{"lvlScrollY", {}, 11}},
         {key(kKeyDown)},
         {{"lvlScrollY", {}, 12}}},
        {"Up at the top row",
         kObjects,
         {{"lvlScrollY", {}, 0}},
         {key(kKeyUp)},
         {{"lvlScrollY", {}, 0}}},
        {"enemy mode: Right at the last column",
         kEnemies,
         {{"lvlScrollX", {}, 240}},
         {key(kKeyRight)},
         {{"lvlScrollX", {}, 240}}},
        {"enemy mode: Down at the bottom row",
         kEnemies,
         {{"lvlScrollY", {}, 12}},
         {key(kKeyDown)},
         {{"lvlScrollY", {}, 12}}},
    });
}

/*
 * Runs keys, the wheel, the mouse and the centring of a record at view sizes from 16 x 15 blocks
 * up to the whole level of 256 x 27, and checks that the scroll stops once the last column or row
 * is in view. Each test walks a table: it sets the scroll in an EditScene, acts through an
 * EditState made for the case's view size, or calls the centring functions with that size, and
 * reads the result back from the scene. Positions and scrolls count blocks; mouse points are
 * pixels, 16 to a block.
 */
#include <gtest/gtest.h>

#include <string>

#include "edit/keys.h"
#include "edit/mouse.h"
#include "edit/wheel.h"
#include "edit_scene.h"

namespace smb3::edit::test {
namespace {

using game::ViewSize;

// One input of the scroll tables: a key with its modifiers, or wheel notches.
struct Input {
    // Decides how code is read: the same integer is a key code for one kind and a count of notches
    // for the other.
    enum Kind { Key, Wheel } kind;
    int code; // key code, or notches (positive: left or up)
    int shift = 0;
};

// Sends the input down the same entry points for keys and wheel that the editor offers, so a table
// can mix both kinds.
void apply(EditState& s, const Input& in) {
    if (in.kind == Input::Key)
        keyDown(s, in.code, in.shift);
    else
        mouseWheel(s, in.code, in.shift);
}

constexpr Input kRight{Input::Key, kKeyRight};
constexpr Input kShiftRight{Input::Key, kKeyRight, kShift};
constexpr Input kLeft{Input::Key, kKeyLeft};
constexpr Input kDown{Input::Key, kKeyDown};
constexpr Input kUp{Input::Key, kKeyUp};
constexpr Input kWheelDown{Input::Wheel, -1};
// The same notch as kWheelDown; shift turns it from a vertical scroll into one to the right.
constexpr Input kShiftWheelRight{Input::Wheel, -1, kShift};

struct LevelScrollCase {
    ViewSize view;
    Input input;
    int xBefore, yBefore, xAfter, yAfter;
};

TEST(ViewSizeScrolling, LevelScrollStopsAtTheLastColumnAndRowOfAViewOfEachSize) {
    // The last scroll is 256 less the view's columns and 27 less its rows: 224 and 7 for 32 x 20,
    // 239 and 11 for 17 x 16, 0 and 0 for the whole level. The cases come in pairs, one step
    // before the limit and at it, so both a limit too early and one too late would show.
    const LevelScrollCase cases[] = {
        {{16, 15}, kRight, 239, 0, 240, 0},
        {{16, 15}, kRight, 240, 0, 240, 0},
        {{16, 15}, kDown, 0, 12, 0, 12},
        {{32, 20}, kRight, 223, 0, 224, 0},
        {{32, 20}, kRight, 224, 0, 224, 0},
        {{32, 20}, kDown, 0, 6, 0, 7},
        {{32, 20}, kDown, 0, 7, 0, 7},
        {{32, 20}, kLeft, 0, 3, 0, 3},
        {{32, 20}, kUp, 5, 0, 5, 0},
        {{32, 20}, kWheelDown, 0, 7, 0, 7},
        {{32, 20}, kShiftWheelRight, 224, 2, 224, 2},
        {{17, 16}, kShiftWheelRight, 238, 0, 239, 0},
        {{17, 16}, kDown, 0, 10, 0, 11},
        {{17, 16}, kDown, 0, 11, 0, 11},
        {{256, 27}, kRight, 0, 0, 0, 0},
        {{256, 27}, kDown, 0, 0, 0, 0},
        {{100, 27}, kRight, 155, 0, 156, 0},
        {{100, 27}, kRight, 156, 0, 156, 0},
    };
    for (const LevelScrollCase& c : cases) {
        EditScene scene;
        scene.levelView.scrollX = c.xBefore;
        scene.levelView.scrollY = c.yBefore;
        EditState s = scene.state(c.view);
        apply(s, c.input);
        EXPECT_EQ(scene.levelView.scrollX, c.xAfter) << c.view.columns << " x " << c.view.rows;
        EXPECT_EQ(scene.levelView.scrollY, c.yAfter) << c.view.columns << " x " << c.view.rows;
    }
}

struct MapScrollCase {
    int mode;
    int columns;
    Input input;
    int before, after;
};

// The last scroll is 64 less the view's columns: 48 for 16, 24 for 40, 14 for 50 and 0 for 64.
// Shift with the right key moves 16 columns, cut at the limit: with 32 columns in view, 20 goes to
// 32 and not to 36.
TEST(ViewSizeScrolling, MapScrollStopsWhereTheViewShowsTheMapsLastColumn) {
    using namespace game;
    // A map of 4 screens: 64 columns.
    const MapScrollCase cases[] = {
        {kMapEditingMode, 16, kRight, 47, 48},           {kMapEditingMode, 16, kRight, 48, 48},
        {kMapEditingMode, 32, kRight, 31, 32},           {kMapEditingMode, 32, kRight, 32, 32},
        {kMapEditingMode, 32, kShiftRight, 0, 16},       {kMapEditingMode, 32, kShiftRight, 20, 32},
        {kMapEditingMode, 40, kShiftWheelRight, 16, 24}, {kMapPointersMode, 50, kRight, 13, 14},
        {kMapPointersMode, 50, kRight, 14, 14},          {kMapSpritesMode, 64, kRight, 0, 0},
        {kMapSpritesMode, 64, kWheelDown, 0, 0},         {kMapEditingMode, 63, kLeft, 1, 0},
    };
    for (const MapScrollCase& c : cases) {
        EditScene scene;
        scene.mode = c.mode;
        // This is the limit for a view of 16 columns, 64 - 16; wider views have to stop earlier.
        scene.map.maxScroll = 48;
        scene.view.mapScroll = c.before;
        // The cursor starts in the view's left column, so it is in view; a cursor beyond the view
        // could pull the scroll by itself, as the next test shows.
        scene.view.mapCurX = c.before;
        EditState s = scene.state({c.columns, 15});
        apply(s, c.input);
        EXPECT_EQ(scene.view.mapScroll, c.after)
            << "mode " << c.mode << ", " << c.columns << " columns, from " << c.before;
    }
}

struct MapCursorCase {
    int columns;
    int key;
    int cursorBefore, scrollBefore, cursorAfter, scrollAfter;
};

// At scroll 0 a view of 16 columns shows 0-15, so a cursor at 20 moves the scroll to 1; a view of
// 32 shows 0-31 and stays. A cursor left of the view, 5 at scroll 9, draws it back to 8. The
// cursor itself does not move.
TEST(ViewSizeScrolling, AMapCursorBeyondTheViewBringsItAColumnNearer) {
    // Keys beyond the cursor block (here keypad +) step the view towards the cursor.
    const MapCursorCase cases[] = {
        {16, kKeyPadAdd, 20, 0, 20, 1}, {32, kKeyPadAdd, 20, 0, 20, 0},
        {32, kKeyPadAdd, 40, 0, 40, 1}, {32, kKeyPadAdd, 40, 32, 40, 32}, // in view
        {32, kKeyPadAdd, 5, 9, 5, 8},
    };
    for (const MapCursorCase& c : cases) {
        EditScene scene;
        scene.mode = game::kMapEditingMode;
        scene.map.maxScroll = 48;
        scene.view.mapCurX = c.cursorBefore;
        scene.view.mapScroll = c.scrollBefore;
        EditState s = scene.state({c.columns, 15});
        // One key press brings the view one column nearer, however far off the cursor is.
        keyDown(s, c.key, 0);
        EXPECT_EQ(scene.view.mapCurX, c.cursorAfter) << c.columns << " columns";
        EXPECT_EQ(scene.view.mapScroll, c.scrollAfter) << c.columns << " columns";
    }
}

struct CentreCase {
    const char* what;
    ViewSize view;
    int xBefore, yBefore, xAfter, yAfter;
};

void expectCentred(const char* record, EditScene& scene, const CentreCase& c, bool enemy) {
    // The scroll is set anew for each case, which lets the cases of a block share one scene and
    // its record.
    scene.levelView.scrollX = c.xBefore;
    scene.levelView.scrollY = c.yBefore;
    if (enemy)
        showEnemy(scene.lvl, scene.levelView, scene.tables(), c.view);
    else
        showObject(scene.lvl, scene.levelView, scene.tables(), c.view);
    EXPECT_EQ(scene.levelView.scrollX, c.xAfter) << record << ": " << c.what;
    EXPECT_EQ(scene.levelView.scrollY, c.yAfter) << record << ": " << c.what;
}

// Each direction is judged by itself: a record in view across but not down changes the vertical
// scroll alone, and the other way round. The new scroll is the record's middle less half the view,
// kept between 0 and the last scroll for that view size.
TEST(ViewSizeCentring, ARecordPartlyOutOfTheViewIsCentredInIt) {
    {
        // A 3-byte object at (100, 20), 3 x 2 blocks: its middle is column 101, row 21.
        const CentreCase cases[] = {
            {"game view", {16, 15}, 0, 0, 93, 12},
            {"32 x 20, limited below", {32, 20}, 0, 0, 85, 7},
            {"17 x 16 centres on 8 and 8", {17, 16}, 0, 0, 93, 11},
            {"whole level: all in view", {256, 27}, 0, 0, 0, 0},
            {"already in view", {32, 20}, 90, 5, 90, 5},
            {"its right column out", {32, 20}, 70, 5, 85, 5},
        };
        // In the 16 x 15 view, 101 - 8 gives column 93, and 21 - 7 would pass the last row scroll
        // of 27 - 15, so 12 stands. In the last case columns 70-101 are in view and column 102 of
        // the object is not: the view goes to 101 - 16 = 85, while row 5 stays because rows 20-21
        // are in view.
        EditScene scene;
        scene.object(100, 20, 0x40, 3, 2);
        for (const CentreCase& c : cases)
            expectCentred("3-byte object", scene, c, false);
    }
    {
        // A 4-byte object at (200, 24) of length 9 and type 03: 10 x 3 blocks.
        const CentreCase cases[] = {
            {"game view", {16, 15}, 0, 0, 197, 12},
            {"40 x 20", {40, 20}, 0, 0, 185, 7},
            {"in the game view's place, out of a narrower one", {16, 15}, 190, 12, 197, 12},
            {"in view of a wider one", {40, 20}, 190, 7, 190, 7},
        };
        // The object covers columns 200-209 with its middle at 205: 205 - 8 = 197 and 205 - 20 =
        // 185. From scroll 190 a view of 16 columns ends at 205 and cuts it off, while one of 40
        // ends at 229 and need not move.
        EditScene scene;
        scene.object4(200, 24, 0x03, 9);
        for (const CentreCase& c : cases)
            expectCentred("4-byte object", scene, c, false);
    }
    {
        // A 4-byte object left of and above the view stands at the view's edge, limited.
        const CentreCase cases[] = {
            {"game view", {16, 15}, 100, 7, 0, 0},
            {"32 x 20", {32, 20}, 100, 7, 0, 0},
        };
        // Half a view back from column 5 or row 2 is below 0, so both scrolls stop at 0.
        EditScene scene;
        scene.object4(5, 2, 0x00, 0);
        for (const CentreCase& c : cases)
            expectCentred("4-byte object at the start", scene, c, false);
    }
    {
        // An enemy at (150, 25) of 2 x 2 blocks reaching a row up.
        const CentreCase cases[] = {
            {"game view", {16, 15}, 0, 0, 143, 12},
            {"48 x 24", {48, 24}, 0, 0, 127, 3},
            {"in view of 48 x 24", {48, 24}, 110, 3, 110, 3},
        };
        // The enemy takes columns 150-151 and rows 24-25: 151 - 8 = 143 and 151 - 24 = 127, with
        // the rows held at 27 - 15 = 12 and 27 - 24 = 3.
        EditScene scene;
        scene.enemy(150, 25, 0x28, 2, 2, 0, 1);
        for (const CentreCase& c : cases)
            expectCentred("enemy", scene, c, true);
    }
    {
        // An enemy at (40, 3), 3 blocks wide reaching 2 left: its left end is out.
        const CentreCase cases[] = {
            {"game view", {16, 15}, 39, 0, 32, 0},
            {"24 x 16", {24, 16}, 39, 0, 28, 0},
        };
        // From scroll 39 only the column at 38 is out, enough to centre the view. The expected
        // scrolls put column 40 half a view in: 40 - 8 = 32 and 40 - 12 = 28.
        EditScene scene;
        scene.enemy(40, 3, 0x05, 3, 1, 2, 0);
        for (const CentreCase& c : cases)
            expectCentred("enemy reaching left", scene, c, true);
    }
}

struct DragCase {
    const char* what;
    ViewSize view;
    // Pixels within the view, not blocks of the level.
    int pressX, pressY, moveX, moveY;
    int columnAfter, rowAfter, scrollXAfter, scrollYAfter;
};

// The press at (164, 84) is block (10, 5) of the view, with the scroll of 10 column 20. Moving to
// x 260 is block 16, column 26, one past the last visible 25, so the scroll becomes 11. The view
// follows just far enough to show the record: in "past both" column 59 needs 59 - 47 = 12. With
// the whole level in view the record still moves 38 blocks to 58, though the scroll ends at its
// limit of 0.
TEST(ViewSizeMouse, ADragFollowsTheRecordAtTheEdgesOfTheView) {
    // An object at (20, 5) with the view at (10, 0); the press takes it by its block.
    const DragCase cases[] = {
        {"past the game view's right edge", {16, 15}, 164, 84, 260, 84, 26, 5, 11, 0},
        {"within a wide view", {48, 24}, 164, 84, 300, 84, 28, 5, 10, 0},
        {"past a wide view's right edge", {48, 24}, 164, 84, 772, 84, 58, 5, 11, 0},
        {"past a tall view's bottom edge", {48, 24}, 164, 84, 164, 388, 20, 24, 10, 1},
        {"past both", {48, 24}, 164, 84, 790, 390, 59, 24, 12, 1},
        {"the whole level wide", {256, 27}, 164, 84, 772, 420, 58, 26, 0, 0},
    };
    for (const DragCase& c : cases) {
        EditScene scene;
        // This object takes index 0, so a primary of 1 below proves that the press picked the
        // other one.
        scene.object(3, 3, 0x41);
        scene.object(20, 5, 0x40);
        scene.levelView.scrollX = 10;
        EditState s = scene.state(c.view);
        mouseDown(s, kLeftButton, 0, c.pressX, c.pressY);
        // Without the right record in hand the move would say nothing, so the test stops here.
        ASSERT_EQ(scene.lvl.objectSelection.primary, 1) << c.what;
        mouseMove(s, kLeftButton, 0, c.moveX, c.moveY);
        EXPECT_EQ(scene.lvl.objects[1].column, c.columnAfter) << c.what;
        EXPECT_EQ(scene.lvl.objects[1].row, c.rowAfter) << c.what;
        EXPECT_EQ(scene.levelView.scrollX, c.scrollXAfter) << c.what;
        EXPECT_EQ(scene.levelView.scrollY, c.scrollYAfter) << c.what;
    }
}

TEST(ViewSizeMouse, APressBelowTheGameViewsRowsHitsTheRecordThere) {
    struct PressCase {
        ViewSize view;
        int selectedAfter;
    };
    // An object at (12, 25); the press at pixel (196, 404), block (12, 25).
    const PressCase cases[] = {{{16, 15}, 0}, {{16, 27}, 1}};
    // With 15 rows in view, row 25 lies below them and the press leaves object 0 as the primary;
    // with 27 rows the same pixel hits object 1.
    for (const PressCase& c : cases) {
        EditScene scene;
        scene.object(3, 3, 0x41);
        scene.object(12, 25, 0x40);
        EditState s = scene.state(c.view);
        mouseDown(s, kLeftButton, 0, 196, 404);
        EXPECT_EQ(scene.lvl.objectSelection.primary, c.selectedAfter) << c.view.rows << " rows";
    }
}

} // namespace
} // namespace smb3::edit::test

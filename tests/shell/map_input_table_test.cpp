#include <gtest/gtest.h>

#include "edit/edit_state.h"
#include "input_table.h"

using namespace smb3;
using namespace smb3::edit;
using namespace smb3::test;

namespace {

// The mode decides what a key acts on: in the scroll cases below the same Pad 6 moves the map
// cursor in kTiles, a pointer in kPointers and a sprite in kSprites.
constexpr int kTiles = game::kMapEditingMode;
constexpr int kPointers = game::kMapPointersMode;
constexpr int kSprites = game::kMapSpritesMode;

} // namespace

// World 1's sprite 2 stands at X 208, Y 112: drawn on pixels 208-223, rows 80-95.
TEST(MapMouseTable, ASpriteIsHitOnEveryPixelOfItsSquareAndNowhereElse) {
    // Y is 32 more than the first pixel row the sprite is drawn on (112 - 80), while X is that of
    // its first pixel column. A row in a press must therefore be compared with Y - 32 and not with
    // Y.
    const std::vector<Named> sprite2 = {{"mspX", {2}, 208}, {"mspY", {2}, 112}};
    // A miss ends with selection 0, which a hit on sprite 0 would give as well. The hits are
    // therefore tried on sprites 2 and 1, where the index tells the two apart.
    const std::vector<Named> missed = {
        {"mspSel", {}, 0}, {"dragOfsX", {}, 0}, {"dragOfsY", {}, 32}};
    // The drag offset is the sprite's position minus the pressed pixel. A press at (215, 95) gives
    // 208 - 215 = -7 and 112 - 95 = 17. Across the square X thus runs from 0 down to -15 and Y
    // from 32 down to 17. The top row is pressed with the right button, which selects the sprite
    // too.
    runCases({
        {"its bottom row",
         kSprites,
         sprite2,
         {press(kLeftButton, 0, 215, 95)},
         {{"mspSel", {}, 2}, {"dragOfsX", {}, -7}, {"dragOfsY", {}, 17}}},
        {"below its bottom row", kSprites, sprite2, {press(kLeftButton, 0, 215, 96)}, missed},
        {"its top row",
         kSprites,
         sprite2,
         {press(kRightButton, 0, 215, 80)},
         {{"mspSel", {}, 2}, {"dragOfsY", {}, 32}}},
        {"above its top row", kSprites, sprite2, {press(kLeftButton, 0, 215, 79)}, missed},
        {"its right column",
         kSprites,
         sprite2,
         {press(kLeftButton, 0, 223, 90)},
         {{"mspSel", {}, 2}, {"dragOfsX", {}, -15}, {"dragOfsY", {}, 22}}},
        {"right of it", kSprites, sprite2, {press(kLeftButton, 0, 224, 90)}, missed},
        {"its left column",
         kSprites,
         sprite2,
         {press(kLeftButton, 0, 208, 90)},
         {{"mspSel", {}, 2}, {"dragOfsX", {}, 0}}},
        {"left of it", kSprites, sprite2, {press(kLeftButton, 0, 207, 90)}, missed},
        {"two sprites on the pixel: the lower index wins",
         kSprites,
         {{"mspX", {1}, 208}, {"mspY", {1}, 112}, {"mspX", {2}, 208}, {"mspY", {2}, 112}},
         {press(kLeftButton, 0, 215, 90)},
         {{"mspSel", {}, 1}}},
    });
}

// The step stops at worlds 1 and 9 and doesn't wrap round. It works the same in the three map
// modes.
TEST(MapKeyTable, PageUpAndPageDownStepThroughWorldsOneToNine) {
    // A step also loads the world it reaches: the scroll goes from 16 back to 0 and the sprites
    // are replaced. World 9 is the exception for sprites, so after it the model still holds those
    // of world 8. The case for Page Up in world 1 sets nothing, as the editor starts there.
    runCases({
        {"Page Down from world 8",
         kTiles,
         {{"curWorld", {}, 8}, {"mapScroll", {}, 16}},
         {key(kKeyPageDown)},
         {{"curWorld", {}, 9}, {"mapScroll", {}, 0}}},
        {"Page Down from world 8 in Map Pointers mode",
         kPointers,
         {{"curWorld", {}, 8}},
         {key(kKeyPageDown)},
         {{"curWorld", {}, 9}}},
        {"Page Down from world 8 in Map Sprites mode",
         kSprites,
         {{"curWorld", {}, 8}},
         {key(kKeyPageDown)},
         {{"curWorld", {}, 9}}},
        {"Page Down in world 9",
         kTiles,
         {{"curWorld", {}, 9}},
         {key(kKeyPageDown)},
         {{"curWorld", {}, 9}}},
        {"Page Up from world 2",
         kTiles,
         {{"curWorld", {}, 2}},
         {key(kKeyPageUp)},
         {{"curWorld", {}, 1}}},
        {"Page Up in world 1", kTiles, {}, {key(kKeyPageUp)}, {{"curWorld", {}, 1}}},
        // World 8's sprites 0 and 7 are a tank at (96, 48) and "Help!" at (976, 64).
        {"Page Down from world 7 loads world 8's own sprites",
         kTiles,
         {{"curWorld", {}, 7}},
         {key(kKeyPageDown)},
         {{"curWorld", {}, 8},
          {"mspX", {0}, 96},
          {"mspY", {0}, 48},
          {"mspType", {0}, 14},
          {"mspX", {7}, 976},
          {"mspY", {7}, 64},
          {"mspType", {7}, 1},
          {"mspType", {8}, 0}}},
        {"world 9 has no sprites of its own and keeps the model as it was",
         kTiles,
         {{"curWorld", {}, 8}},
         {key(kKeyPageDown)},
         {{"curWorld", {}, 9}, {"mspType", {0}, 14}, {"mspX", {7}, 976}}},
    });
}

// World 8 is 64 columns wide; the view shows columns mapScroll to mapScroll + 15.
TEST(MapKeyTable, TheViewScrollsOnlyWhenTheCursorOrSelectionWouldLeaveIt) {
    const Named world8 = {"curWorld", {}, 8};
    // Shows columns 16 to 31. The scroll has space on both sides, so a step over either edge isn't
    // stopped by the ends of the map.
    const Named scroll16 = {"mapScroll", {}, 16};
    // The view follows by just enough to show the column: a cursor going from 31 to 32 moves the
    // scroll from 16 to 17, which shows 17 to 32. The last scroll position is 64 - 16 = 48. A
    // sprite's X is in pixels, 16 to a column, so X 512 is column 32, while a pointer's mptScrCol
    // is already a column. Moving either one takes mapCurX along to its column.
    runCases({
        {"cursor onto the column right of the view",
         kTiles,
         {world8, scroll16, {"mapCurX", {}, 31}},
         {key(kKeyPad6)},
         {{"mapCurX", {}, 32}, {"mapScroll", {}, 17}}},
        {"cursor onto the view's last column",
         kTiles,
         {world8, scroll16, {"mapCurX", {}, 30}},
         {key(kKeyPad6)},
         {{"mapCurX", {}, 31}, {"mapScroll", {}, 16}}},
        {"another key with the cursor on the last column",
         kTiles,
         {world8, scroll16, {"mapCurX", {}, 31}},
         {key(kKeyPadAdd)},
         {{"mapCurX", {}, 31}, {"mapScroll", {}, 16}}},
        {"cursor onto the column left of the view",
         kTiles,
         {world8, scroll16, {"mapCurX", {}, 16}},
         {key(kKeyPad4)},
         {{"mapCurX", {}, 15}, {"mapScroll", {}, 15}}},
        {"cursor onto the view's first column",
         kTiles,
         {world8, scroll16, {"mapCurX", {}, 17}},
         {key(kKeyPad4)},
         {{"mapCurX", {}, 16}, {"mapScroll", {}, 16}}},
        {"another key with the cursor on the first column",
         kTiles,
         {world8, scroll16, {"mapCurX", {}, 16}},
         {key(kKeyPadAdd)},
         {{"mapCurX", {}, 16}, {"mapScroll", {}, 16}}},
        {"cursor on the map's last column",
         kTiles,
         {world8, {"mapScroll", {}, 48}, {"mapCurX", {}, 63}},
         {key(kKeyPad6)},
         {{"mapCurX", {}, 63}, {"mapScroll", {}, 48}}},
        {"cursor on the map's first column",
         kTiles,
         {world8},
         {key(kKeyPad4)},
         {{"mapCurX", {}, 0}, {"mapScroll", {}, 0}}},
        {"Right at the last scroll position",
         kTiles,
         {world8, {"mapScroll", {}, 48}, {"mapCurX", {}, 50}},
         {key(kKeyRight)},
         {{"mapScroll", {}, 48}, {"mapCurX", {}, 50}}},
        {"Shift and Right stop at the last scroll position",
         kTiles,
         {world8, {"mapScroll", {}, 40}, {"mapCurX", {}, 40}},
         {key(kKeyRight, kShift)},
         {{"mapScroll", {}, 48}, {"mapCurX", {}, 48}}},
        {"a pointer moved onto the column right of the view",
         kPointers,
         {world8, scroll16, {"mptScrCol", {0}, 31}},
         {key(kKeyPad6)},
         {{"mptScrCol", {0}, 32}, {"mapScroll", {}, 17}, {"mapCurX", {}, 32}}},
        {"a pointer moved onto the view's last column",
         kPointers,
         {world8, scroll16, {"mptScrCol", {0}, 30}},
         {key(kKeyPad6)},
         {{"mptScrCol", {0}, 31}, {"mapScroll", {}, 16}, {"mapCurX", {}, 31}}},
        {"a sprite moved onto the column right of the view",
         kSprites,
         {world8, scroll16, {"mspX", {0}, 496}},
         {key(kKeyPad6)},
         {{"mspX", {0}, 512}, {"mapScroll", {}, 17}, {"mapCurX", {}, 32}}},
        {"a sprite moved onto the view's last column",
         kSprites,
         {world8, scroll16, {"mspX", {0}, 480}},
         {key(kKeyPad6)},
         {{"mspX", {0}, 496}, {"mapScroll", {}, 16}, {"mapCurX", {}, 31}}},
    });
}

// On a 1366 x 728 screen the 3x and 4x items are disabled. A Ctrl or Alt shortcut that
// is off does nothing, and Ctrl with a main keyboard digit is never its keypad key;
// Ctrl with a keypad key still is. World 1's pointer 0 stands at column 4, row 2.
TEST(MapKeyTable, ADisabledShortcutAndCtrlWithADigitNeverActAsTheDigit) {
    const auto smallScreen = [](EditorFixture& f) {
        f.host.room = shell::WindowRoom{1366, 728, 409, 255, 8, 60};
    };
    const std::vector<Named> pointer0 = {{"mptScrCol", {0}, 4}, {"mptRow", {0}, 2}};
    runCases(
        {
            {"Ctrl+4 with 4x disabled",
             kPointers,
             {},
             {key(kKeyMain4, kCtrl)},
             {{"mptScrCol", {0}, 4}, {"zoom", {}, 1}}},
            {"Ctrl+3 with 3x disabled",
             kPointers,
             {},
             {key('3', kCtrl)},
             {{"mptScrCol", {0}, 4}, {"zoom", {}, 1}}},
            {"Ctrl+8, no shortcut", kPointers, {}, {key(kKeyMain8, kCtrl)}, pointer0},
            {"Ctrl+6, no shortcut", kPointers, {}, {key(kKeyMain6, kCtrl)}, pointer0},
            {"Ctrl+2 with 2x enabled zooms",
             kPointers,
             {},
             {key(kKeyMain2, kCtrl)},
             {{"mptRow", {0}, 2}, {"zoom", {}, 2}}},
            {"Ctrl+Shift+4", kPointers, {}, {key(kKeyMain4, kCtrl | kShift)}, pointer0},
            {"4 alone", kPointers, {}, {key(kKeyMain4)}, {{"mptScrCol", {0}, 3}}},
            {"Ctrl with keypad 4", kPointers, {}, {key(kKeyPad4, kCtrl)}, {{"mptScrCol", {0}, 3}}},
            {"Ctrl+6 in Map Editing",
             kTiles,
             {{"mapCurX", {}, 5}},
             {key(kKeyMain6, kCtrl)},
             {{"mapCurX", {}, 5}}},
            {"Ctrl with keypad 6 in Map Editing",
             kTiles,
             {{"mapCurX", {}, 5}},
             {key(kKeyPad6, kCtrl)},
             {{"mapCurX", {}, 6}}},
            {"Ctrl+4 with 4x disabled in Object Editing",
             game::kObjectEditingMode,
             {{"objX", {0}, 10}},
             {key(kKeyMain4, kCtrl)},
             {{"objX", {0}, 10}}},
            {"Ctrl with keypad 4 in Object Editing",
             game::kObjectEditingMode,
             {{"objX", {0}, 10}},
             {key(kKeyPad4, kCtrl)},
             {{"objX", {0}, 9}}},
        },
        smallScreen);
}

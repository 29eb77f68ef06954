#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "game/editing_modes.h"
#include "game/view_size.h"
#include "level/footprints.h"
#include "level/four_byte_table.h"
#include "level/level_data.h"
#include "level/list_room.h"
#include "levelview/level_view_state.h"
#include "mapview/map_view.h"
#include "worldmap/world_map.h"

namespace smb3::edit {

// The map tool window's pick and mode, and whether the window is shown.
struct MapToolState {
    uint8_t mapToolTile = 0;
    uint8_t mapToolMode = 0; // 0 draw, 1 replace all
    bool visible = false;
};

// The tables the handlers read.
struct EditTables {
    const level::ObjectFootprints& objects;
    const level::EnemyFootprints& enemies;
};

// What the mouse and key handlers work on: borrowed parts of the editor's state.
struct EditState {
    int& mode;
    worldmap::WorldMap& map;
    mapview::MapView& view;
    level::LevelState& lvl;
    levelview::LevelView& levelView;
    uint8_t& curTile;
    bool& viewSheets;
    const MapToolState& tool;
    EditTables tables;
    const level::FourByteTable& fourByteTable;
    int& dragOfsX; // level blocks in the level modes, pixels for map sprites
    int& dragOfsY;
    // A level drag went to another block than the pressed one since the press.
    bool& dragMoved;
    // The view's size in blocks in the mode shown: scroll limits, centring and the
    // view's edges that a drag follows go by it.
    game::ViewSize viewSize{};
    // The view pixel under the mouse while it is over the view, else none.
    std::optional<std::pair<int, int>> hoverAt{};
    // What gives a list more bytes than its room (none: the room is all there is).
    const level::RoomRule* roomRule = nullptr;
};

// Commands a key asks the editor to run, after the handler changed the state.
struct KeyRequest {
    enum Kind {
        None,
        LoadWorld,            // load `world`, then scroll to 0
        EnterLevel,           // enterLevel; nothing else for this key
        ExitLevelAfterRedraw, // draw the level once more, then exitLevel
        NextArea,             // nextArea, then show the selection
        EditMapPointer,       // open the "Edit map pointer" dialog, then redraw
        NoRoomForLengthByte,  // a retype was refused: say why, then redraw
        NoRoomForObject,      // a copy was refused: the object list is full
        NoRoomForEnemy,       // a copy was refused: the enemy list is full
        NoRoomToPlace,        // the chosen kind was not placed: the mode's list is full
    };
    Kind kind = None;
    int world = 0;
};

// Key codes the handlers know (the platform's virtual-key codes).
enum Key : int {
    kKeyEnter = 13,
    kKeyEsc = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKeyMain2 = 50, // the main keyboard's digits, which act as keypad digits
    kKeyMain4 = 52,
    kKeyMain6 = 54,
    kKeyMain8 = 56,
    kKeyA = 65,
    kKeyB = 66,
    kKeyD = 68,
    kKeyE = 69,
    kKeyH = 72,
    kKeyP = 80,
    kKeyS = 83,
    kKeyPad2 = 98,
    kKeyPad4 = 100,
    kKeyPad6 = 102,
    kKeyPad8 = 104,
    kKeyPadMultiply = 106,
    kKeyPadAdd = 107,
    kKeyPadSubtract = 109,
    kKeyPadDecimal = 110,
    kKeyPadDivide = 111,
    kKeyEquals = 187, // = and -, ] and [, and . act as keypad +, -, *, / and .
    kKeyMinus = 189,
    kKeyPeriod = 190,
    kKeyOpenBracket = 219,
    kKeyCloseBracket = 221,
};

// Modifier set: 1 Shift, 2 Ctrl, 4 Alt. Buttons: 1 left, 2 right, 4 middle.
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// Floored modulo: the result has the sign of m.
constexpr int floorMod(int a, int m) {
    return ((a % m) + m) % m;
}

// Moves `value` by `d` towards 0 (d < 0) or towards `last` (d > 0) without passing
// it; a value already at or beyond that end stays where it is.
template <class T> void moveWithin(T& value, int d, int last) {
    if (d < 0 && value > 0)
        value = static_cast<T>(std::max(0, value + d));
    else if (d > 0 && value < last)
        value = static_cast<T>(std::min(last, value + d));
}

} // namespace smb3::edit

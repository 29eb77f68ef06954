#pragma once

#include <cstdint>

#include "level/footprints.h"
#include "level/four_byte_table.h"
#include "level/level_data.h"
#include "worldmap/map_view.h"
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
    worldmap::MapView& view;
    level::LevelState& lvl;
    uint8_t& curTile;
    bool& viewSheets;
    const MapToolState& tool;
    EditTables tables;
    const level::FourByteTable& tbl4Byte;
    int& dragOfsX; // level blocks in the level modes, pixels for map sprites
    int& dragOfsY;
};

// Commands a key asks the editor to run, after the handler changed the state.
struct KeyRequest {
    enum Kind {
        None,
        LoadWorld,            // load `world`, then scroll to 0
        EnterLevel,           // enterlevel; nothing else for this key
        ExitLevelAfterRedraw, // draw the level once more, then exitlevel
        NextArea,             // nextarea, then show the selection
        EditMapPointer,       // open the "Edit map pointer" dialog, then redraw
        NoRoomForLengthByte,  // a retype was refused: say why, then redraw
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
    kKeyB = 66,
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
};

// Modifier set: 1 Shift, 2 Ctrl, 4 Alt. Buttons: 1 left, 2 right, 4 middle.
constexpr int kShift = 1;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// Floored modulo: the result has the sign of m.
constexpr int floorMod(int a, int m) {
    return ((a % m) + m) % m;
}

} // namespace smb3::edit

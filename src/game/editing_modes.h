#pragma once

#include <string_view>

namespace smb3::game {

// The editing modes of the main window: what the view shows and what the mouse and
// the keys do. 0, 1 and 4 show the world map, 2 and 3 a level.
enum Mode : int {
    kMapEditingMode = 0,
    kMapPointersMode = 1,
    kObjectEditingMode = 2,
    kEnemyEditingMode = 3,
    kMapSpritesMode = 4,
};

constexpr bool isMapMode(int mode) {
    return mode == kMapEditingMode || mode == kMapPointersMode || mode == kMapSpritesMode;
}

// The mode's name, as the keys window titles it; "" for a number that is no mode.
constexpr std::string_view modeName(int mode) {
    switch (mode) {
    case kMapEditingMode:
        return "Map Editing mode";
    case kMapPointersMode:
        return "Map Pointers mode";
    case kObjectEditingMode:
        return "Object Editing mode";
    case kEnemyEditingMode:
        return "Enemy Editing mode";
    case kMapSpritesMode:
        return "Map Sprites mode";
    }
    return "";
}

// Where the two mode switches of the "&Levels" menu lead from each mode. The first
// goes to the other mode of its pair; the second, in the map modes, to Map Sprites
// mode and back to Map Editing. kNextArea: in a level it goes to the next area.
constexpr int kNextArea = -1;
struct ModeSwitches {
    int first;
    int second;
};

constexpr ModeSwitches modeSwitches(int mode) {
    switch (mode) {
    case kMapPointersMode:
        return {kMapEditingMode, kMapSpritesMode};
    case kObjectEditingMode:
        return {kEnemyEditingMode, kNextArea};
    case kEnemyEditingMode:
        return {kObjectEditingMode, kNextArea};
    case kMapSpritesMode:
        return {kMapPointersMode, kMapEditingMode};
    default:
        return {kMapPointersMode, kMapSpritesMode};
    }
}

} // namespace smb3::game

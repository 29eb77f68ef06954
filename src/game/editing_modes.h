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

} // namespace smb3::game

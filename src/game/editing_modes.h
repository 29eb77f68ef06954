#pragma once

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
constexpr int kModeCount = 5;

constexpr bool isMapMode(int mode) {
    return mode == kMapEditingMode || mode == kMapPointersMode || mode == kMapSpritesMode;
}

} // namespace smb3::game

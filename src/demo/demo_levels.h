#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "demo/demo_description.h"
#include "demo/demo_space.h"

namespace smb3::demo {

// The level areas of the demo image, in the order of DemoDescription::levels.
enum class LevelId : int8_t {
    None = -1,
    PlainBusy,
    Plain2,
    Plain3,
    Fortress1,
    Fortress1Boss,
    Fortress2,
    Hills1,
    Hills2,
    Sky1,
    Pirhana1,
    Water1,
    Water2,
    Mushroom,
    PipeRoom,
    Pipe1,
    Desert1,
    Ship1,
    ShipBoss,
    Giant1,
    Ice1,
    Clouds1,
    Underground1,
    Underground2,
    Count
};

constexpr int levelIndex(LevelId id) {
    return static_cast<int>(id);
}

// One level area in a compact notation. Objects are "B:TT@X,Y" or, for records
// with a length byte, "B:TT@X,Y+LEN" (bank, type in hex, column and row in blocks,
// length in decimal); enemies are "TT@X,Y". The graphic set follows the object set.
struct LevelPlan {
    const char* name;
    uint8_t objectSet;
    uint8_t length;  // L: the level's last column is 16L + 15
    uint8_t palette; // level palette 0-7
    uint8_t enemyPalette;
    uint8_t scrolling;
    uint8_t music;
    uint8_t time;
    uint8_t startY; // start Y index 0-7
    LevelId nextArea;
    const char* objects;
    const char* enemies;
};

// Indexed by LevelId.
std::span<const LevelPlan> levelPlans();

// Graphic set that shows the object kinds of an object set.
uint8_t graphicSetFor(int objectSet);

// Where the image keeps enemy blocks: file offsets 0xC010-0x1000F hold CPU
// 0xC000-0xFFFF. Object set 7 always reads its block at 0xC043.
constexpr int32_t kEnemyAreaFirst = 0xC010;
constexpr int32_t kEnemyAreaEnd = 0x10010;

// Places every level's object data in its object set's bank and its enemy block
// in the enemy area, writes them and describes them (in LevelId order).
std::vector<DemoLevel> placeLevels(std::vector<uint8_t>& image, SpaceMap& space);

} // namespace smb3::demo

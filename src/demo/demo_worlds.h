#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "demo/demo_description.h"
#include "demo/demo_levels.h"
#include "demo/demo_space.h"

namespace smb3::demo {

// A map sprite slot as drawn on the map: on square (row, column).
struct SpritePlan {
    uint8_t type = 0; // 0: unused slot
    uint8_t item = 0;
    uint8_t row = 0;
    uint8_t column = 0; // absolute map column
};

// One world map in a character notation, one character a square (legend in
// demo_worlds.cpp), and the levels behind its squares. Squares of one kind are
// matched with their list in the order the map pointers are stored (screen, row,
// column); a list's last entry serves any further squares of its kind.
struct WorldPlan {
    int screens;
    std::array<const char*, 9> rows; // 16 * screens characters each
    std::array<LevelId, 10> panels;  // behind the panels "1" to "9" and "0" (Level 10)
    std::array<LevelId, 3> fortresses;
    LevelId castle;
    LevelId house;
    LevelId pipe;
    LevelId plant;
    LevelId pyramid;
    LevelId tower;
    LevelId trap;
    std::array<SpritePlan, 9> sprites;
};

// Indexed by world - 1.
std::span<const WorldPlan> worldPlans();

// What tileForChar gives for a character of no tile.
constexpr uint8_t kNoTile = 0xFF;

// Map tile of a notation character (water resolved later); kNoTile for an unknown one.
uint8_t tileForChar(char c);

// Writes the layouts, map pointer blocks, map sprite tables and start positions
// of the nine worlds, with pointers leading into `levels`.
std::vector<DemoWorld> placeWorlds(std::vector<uint8_t>& image, SpaceMap& space,
                                   const std::vector<DemoLevel>& levels);

} // namespace smb3::demo

#pragma once

#include <cstdint>
#include <string>

#include "level/level_address.h"
#include "rom/rom_file.h"
#include "script/failure.h"
#include "script/values.h"
#include "space/free_marks.h"
#include "space/list_moves.h"
#include "worldmap/world_map.h"

namespace smb3::script {

// Where the level behind map pointer `pointer` of the world in `map` lies, as entering
// it from the map finds it. A Value failure for a pointer the world does not have, a
// Level failure for one that leads to no level (world 9's, a set without levels).
Result<level::LevelAddress> pointerLevelAddress(const worldmap::WorldMap& map, int64_t pointer);

// The level at `at` as `image` holds it. A Value failure for an object set outside
// 0-15, a Level failure when its header or enemy block lies outside the image or a list
// has no end byte there (it could never be put back).
Result<Level> readLevel(const rom::RomFile& image, const level::LevelAddress& at);

// What putting a level back writes, and what moved and which pointers were rewritten (as
// Save says it; "" when nothing moved).
struct LevelPut {
    rom::RomPatch patch;
    std::vector<space::ListMove> moves;
    std::string moved;
};

// The writes that put `lvl` back where it lies in `image`: its header, then its lists as
// Save writes them (enemies in column order). A list that takes more bytes than it has
// there grows into the free bytes that `marks` give after it, or moves, as an edit in the
// editor does (space::LevelRoom), every known pointer to it rewritten (space::levelWrites).
// A Value failure names the first record field at fault, a Room failure says which list
// does not fit and why; nothing is written then.
Result<LevelPut> levelWrites(const rom::RomFile& image, const Level& lvl,
                             const space::FreeMarks& marks);

} // namespace smb3::script

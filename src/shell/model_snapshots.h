#pragma once

#include <cstdint>
#include <vector>

#include "level/level_data.h"
#include "levelview/level_view_state.h"
#include "mapview/map_view.h"
#include "shell/history.h"
#include "worldmap/world_map.h"

namespace smb3::shell {

// A model's content as bytes: what Save writes and undo takes back. Selections are
// left out: changing them alone is no edit.
std::vector<uint8_t> worldContent(const worldmap::WorldMap& map);
std::vector<uint8_t> levelContent(const level::LevelState& lvl);

// Puts content bytes back into the model; its selections stay.
void setWorldContent(worldmap::WorldMap& map, const std::vector<uint8_t>& content);
void setLevelContent(level::LevelState& lvl, const std::vector<uint8_t>& content);

// Where the user is, and going back there.
Place worldPlace(int mode, const worldmap::WorldMap& map, const mapview::MapView& view);
Place levelPlace(int mode, const level::LevelState& lvl, const levelview::LevelView& view);
void restoreWorldPlace(const Place& p, worldmap::WorldMap& map, mapview::MapView& view);
void restoreLevelPlace(const Place& p, level::LevelState& lvl, levelview::LevelView& view);

} // namespace smb3::shell

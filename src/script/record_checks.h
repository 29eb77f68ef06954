#pragma once

#include <cstdint>
#include <string>

#include "game/field_range.h"
#include "level/level_data.h"
#include "script/failure.h"
#include "worldmap/world_map.h"

namespace smb3::script {

// The arguments that name a world and an object set.
inline constexpr game::FieldRange kWorldRange{"world", 1, 9};
inline constexpr game::FieldRange kObjectSetRange{"object_set", 0, 15};

// A Value failure "PATH: 8 is not between 0 and 7" when `value` is outside the range;
// PATH is `path`, or the range's name when `path` is empty.
Refusal checkField(const game::FieldRange& range, int64_t value, const std::string& path = "");

// The checks of a record put back into a level of object set `objectSet` or into a
// world, beyond what its fields' types hold; each names the first field at fault under `path`
// ("objects[3].length"). An object's length byte must be there exactly when its kind has one in the
// set.
Refusal checkObject(const level::LevelObject& o, int objectSet, const std::string& path);
Refusal checkEnemy(const level::Enemy& e, const std::string& path);
Refusal checkPointer(const worldmap::MapPointer& p, const std::string& path);

} // namespace smb3::script

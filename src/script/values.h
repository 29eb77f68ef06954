#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/header_fields.h"
#include "level/level_address.h"
#include "level/level_data.h"
#include "worldmap/world_map.h"

namespace smb3::script {

// The bytes each list of a level may take where it lies, its end byte included.
struct ListRoom {
    int objects = 0;
    int enemies = 0;

    bool operator==(const ListRoom&) const = default;
};

// A level as a value: where it lies (header offset, enemy block offset, object set),
// its 9 header bytes and its two lists, records in the order the image holds them.
// Changing it changes nothing until it is put back into an image.
struct Level {
    level::LevelAddress address;
    game::HeaderBytes header{};
    std::vector<level::LevelObject> objects;
    std::vector<level::Enemy> enemies;
    ListRoom room; // as read
    // How many lists the image had moved when it was read (Image::put follows later moves).
    size_t movesSeen = 0;

    bool operator==(const Level&) const = default;
};

// A map pointer of a world, by its index in the world's pointer table.
struct MapPlace {
    int world = 1;
    int pointer = 0;

    bool operator==(const MapPlace&) const = default;
};

// A known level (one the map pointers of worlds 1-8 lead to, or a next area of one, as
// the space library finds them) with the first map pointer that leads to it; none for a
// level reached only as another's next area.
struct KnownLevel {
    std::optional<MapPlace> pointer;
    Level level;
};

// A world map as a value: its layout (9 rows of 16 tiles a screen), map pointers and
// map sprites (9 in worlds 1-8, none in world 9).
struct World {
    int number = 1; // 1-9
    int screens = 1;
    std::array<std::vector<uint8_t>, worldmap::kMapRows> tiles; // [row][column]
    std::vector<worldmap::MapPointer> pointers;
    std::vector<worldmap::MapSprite> sprites;
    size_t movesSeen = 0; // as a Level's

    bool operator==(const World&) const = default;
};

} // namespace smb3::script

#pragma once

#include "game/field_range.h"
#include "rom/offsets.h"

namespace smb3::worldmap {

// A map pointer: its row (-2 and -1 stand for the two rows above the map, whose
// nibbles 0 and 1 the record keeps), its column over the whole map (screen * 16 +
// column within the screen) and its object set.
inline constexpr game::FieldRange kPointerRow{"row", -2, 13};
inline constexpr game::FieldRange kPointerColumn{"column", 0, 0xFF};
inline constexpr game::FieldRange kPointerObjectSet{"object_set", 0, 15};

// The file offsets a map pointer's words reach: its level's objects in the bank of its
// object set, its enemies.
inline game::FieldRange pointerObjectsRange(int objectSet) {
    return {"objects", rom::objectPointerToFile(0, objectSet),
            rom::objectPointerToFile(0xFFFF, objectSet), true};
}
inline game::FieldRange pointerEnemiesRange() {
    return {"enemies", rom::enemyPointerToFile(0), rom::enemyPointerToFile(0xFFFF), true};
}

// A map sprite of worlds 1-8: its place in pixels over the whole map, its type and item.
inline constexpr game::FieldRange kSpriteX{"x", 0, 0xFFFF};
inline constexpr game::FieldRange kSpriteY{"y", 0, 0xFF};
inline constexpr game::FieldRange kSpriteType{"type", 0, 0xFF, true};
inline constexpr game::FieldRange kSpriteItem{"item", 0, 0xFF, true};

} // namespace smb3::worldmap

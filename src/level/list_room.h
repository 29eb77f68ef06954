#pragma once

#include <cstdint>
#include <optional>

#include "level/level_data.h"
#include "rom/rom_file.h"

namespace smb3::level {

// The bytes a loaded level's two lists take in the image, their 0xFF end bytes
// included: the object records from the header offset + 9, the enemy records from
// the enemy offset + 1, each record as large as its kind. A rewrite of a list may
// use that many bytes and no more. nullopt for a list without an end byte inside the
// file, and for the enemies of object set 0, which has no enemy list.
struct ListRoom {
    std::optional<int64_t> objectBytes;
    std::optional<int64_t> enemyBytes;
};

ListRoom listRoom(const LevelState& loaded, rom::RomFile& file);

// Bytes of object record i: 3, or 4 with a length byte.
inline int objectRecordBytes(const LevelState& lvl, int i) {
    return lvl.objIs4[i] ? 4 : 3;
}

} // namespace smb3::level

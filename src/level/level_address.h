#pragma once

#include <cstdint>

namespace smb3::level {

// Where a level lies: file offsets of its header (object data follow) and of its
// enemy block, and its object set.
struct LevelAddress {
    int32_t objectOfs = 0;
    int32_t enemyOfs = 0;
    int objectSet = 0;

    bool operator==(const LevelAddress&) const = default;
};

} // namespace smb3::level

#pragma once

#include <array>
#include <cstdint>

namespace smb3::level {

// Footprints of 3-byte objects, in 16-pixel blocks, indexed [object set][bank][type]:
// an object at (X, Y) covers columns X - objLeft .. X + objWidth - 1 and rows
// Y - objTop .. Y + objHeight - 1.
struct ObjectFootprints {
    using Table = std::array<std::array<std::array<uint8_t, 256>, 8>, 16>;
    Table objWidth{};
    Table objHeight{};
    Table objLeft{};
    Table objTop{};
};

// Footprints of enemies, in blocks, indexed by enemy type.
struct EnemyFootprints {
    std::array<uint8_t, 256> enemyWidth{};
    std::array<uint8_t, 256> enemyHeight{};
    std::array<uint8_t, 256> enemyLeft{};
    std::array<uint8_t, 256> enemyTop{};
};

void initObjectFootprints(ObjectFootprints& f);
void initEnemyFootprints(EnemyFootprints& f);

} // namespace smb3::level

#pragma once

#include <array>
#include <cstdint>

namespace smb3::level {

// The blocks a record covers, counted from its own block: `width` columns from it to
// the right and `left` more to its left, `height` rows from it downward and `top` more
// above it. A record at (X, Y) covers columns X - left .. X + width - 1 and rows
// Y - top .. Y + height - 1.
struct Footprint {
    uint8_t width = 0;
    uint8_t height = 0;
    uint8_t left = 0;
    uint8_t top = 0;

    bool operator==(const Footprint&) const = default;
};

// Footprints of 3-byte objects, indexed [object set][bank][type].
using ObjectFootprints = std::array<std::array<std::array<Footprint, 256>, 8>, 16>;

// Footprints of enemies, indexed by enemy type.
using EnemyFootprints = std::array<Footprint, 256>;

void initObjectFootprints(ObjectFootprints& f);
void initEnemyFootprints(EnemyFootprints& f);

} // namespace smb3::level

#pragma once

#include <cstdint>
#include <vector>

#include "demo/demo_space.h"

namespace smb3::demo {

// Writes the 16 palette sets (192 bytes each: 8 level palettes, then 4 enemy
// palettes of 16 NES colour numbers). Set 0 holds the world map palettes and the
// map sprite palette that the carried map pictures are drawn for.
void writePalettes(std::vector<uint8_t>& image, SpaceMap& space);

// The 16 colours of level palette p (0-7) of palette set s, as written.
std::vector<uint8_t> demoLevelPalette(int set, int p);
// The 16 colours of enemy palette q (0-3) of palette set s, as written.
std::vector<uint8_t> demoEnemyPalette(int set, int q);

} // namespace smb3::demo

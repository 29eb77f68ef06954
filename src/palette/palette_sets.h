#pragma once

#include <array>
#include <cstdint>

#include "rom/rom_file.h"

namespace smb3::palette {

// The 16 palette sets of the image, one per object set (set 0: world maps and map
// sprites), as NES colour numbers: 8 level and 4 enemy palettes of 16 slots each.
struct PaletteSets {
    std::array<std::array<std::array<uint8_t, 16>, 8>, 16> levelPalettes{};
    std::array<std::array<std::array<uint8_t, 16>, 4>, 16> enemyPalettes{};
};

// File offset of slot c of level palette p, or of enemy palette q, of set s.
int32_t levelPaletteOfs(int set, int pal, int slot);
int32_t enemyPaletteOfs(int set, int pal, int slot);

// The level palette of set 0 that colours world w (1-9): w - 1, except that world 3
// takes palette 0 and world 9 palette 2.
int worldPalette(int world);

void readPalettes(PaletteSets& sets, const rom::RomFile& file);
rom::RomPatch paletteWrites(const PaletteSets& sets);

} // namespace smb3::palette

/*
 * Copies palette sets between the ROM image and PaletteSets. A set takes 192 bytes: 8 level
 * palettes of 16, then 4 enemy palettes from byte 128. The reader indexes one block while the
 * writer uses the offset functions, so a layout change must be made in both.
 */
#include "palette/palette_sets.h"

#include <algorithm>

#include "rom/offsets.h"

namespace smb3::palette {

int32_t levelPaletteOfs(int set, int pal, int slot) {
    return rom::kPaletteSetsOfs + 192 * set + 16 * pal + slot;
}

int32_t enemyPaletteOfs(int set, int pal, int slot) {
    return rom::kPaletteSetsOfs + 192 * set + 128 + 16 * pal + slot;
}

// World 9 takes the palette world 3 would have had by the rule; numbers outside 1-9 are clamped,
// so 0 gives 0 and 10 gives 7.
int worldPalette(int world) {
    if (world == 3)
        return 0;
    if (world == 9)
        return 2;
    return std::clamp(world - 1, 0, 7);
}

void readPalettes(PaletteSets& sets, const rom::RomFile& file) {
    const auto block = file.readBlock(rom::kPaletteSetsOfs, 16 * 192);
    for (int s = 0; s < 16; ++s) {
        for (int p = 0; p < 8; ++p)
            for (int c = 0; c < 16; ++c)
                sets.levelPalettes[s][p][c] = block[192 * s + 16 * p + c];
        for (int q = 0; q < 4; ++q)
            for (int c = 0; c < 16; ++c)
                sets.enemyPalettes[s][q][c] = block[192 * s + 128 + 16 * q + c];
    }
}

// Puts all 16 * 192 = 3072 bytes, changed or not.
rom::RomPatch paletteWrites(const PaletteSets& sets) {
    rom::RomPatch patch;
    for (int s = 0; s < 16; ++s) {
        for (int p = 0; p < 8; ++p)
            for (int c = 0; c < 16; ++c)
                patch.put8(levelPaletteOfs(s, p, c), sets.levelPalettes[s][p][c]);
        for (int q = 0; q < 4; ++q)
            for (int c = 0; c < 16; ++c)
                patch.put8(enemyPaletteOfs(s, q, c), sets.enemyPalettes[s][q][c]);
    }
    return patch;
}

} // namespace smb3::palette

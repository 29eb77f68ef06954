#pragma once

#include <string>
#include <vector>

#include "gfx/surface.h"
#include "level/enemy_names.h"
#include "levelview/level_view.h"

namespace smb3::levelview {

// One kind the object palette offers: an object's bank and type (the size digit in
// the types 10-FF) with its picture, or an enemy's type and name.
struct PaletteEntry {
    int bank = 0; // 0 for enemies
    int type = 0;
    std::string label;    // "1 13", or "72 Goomba" for an enemy
    std::string tip;      // "3 bytes, 2 x 1 blocks"
    gfx::Surface picture; // empty for enemies
    bool enemy = false;
};

constexpr int kPictureMaxBlocks = 4; // pictures are cut to 4 x 4 blocks at most

// The picture of one object of bank and type, drawn alone as the level view draws it
// in the level's graphics and palettes, cut to its footprint: `drawsTile` is false when
// every cell it draws is the empty one (four tiles 255).
// `background` is the level's background colour.
gfx::Surface objectPicture(const LevelDrawInput& level, gfx::Rgb background, int bank, int type,
                           int length, bool& drawsTile);

// Every object the level's object set draws: for banks 0-6 the types 00-0F, then one
// type a high digit 1-F with `sizeDigit` as its low digit; entries whose picture holds
// no tile are left out. `length` is the length byte of the 4-byte kinds.
std::vector<PaletteEntry> objectPaletteEntries(const LevelDrawInput& level, gfx::Rgb background,
                                               int sizeDigit, int length);

// Enemy types 00-FE with their names.
std::vector<PaletteEntry> enemyPaletteEntries(const level::EnemyNames& names);

// The entries whose type (two hex digits) or name holds `filter` (any case); all for
// an empty filter.
std::vector<const PaletteEntry*> filterEntries(const std::vector<PaletteEntry>& entries,
                                               const std::string& filter);

} // namespace smb3::levelview

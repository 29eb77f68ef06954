#pragma once

#include <array>

#include "gfx/master_palette.h"
#include "gfx/recolour.h"
#include "gfx/surface.h"
#include "level/chr_sheets.h"
#include "level/level_data.h"
#include "palette/palette_sets.h"

namespace smb3::levelview {

// The level sheets: decoded CHR sheets (slots) and their coloured surfaces gfxo(n),
// 128 x 256 each, with the record of colours last applied per sheet.
struct LevelGraphics {
    level::ChrSheets chr;
    std::array<gfx::Surface, level::kSheetCount> gfxo;
    std::array<gfx::AppliedColours, level::kSheetCount> sheetCache{}; // starts 0 in every slot

    LevelGraphics() { gfxo.fill(gfx::Surface(level::kSheetWidth, level::kSheetHeight)); }
    // As a new one, keeping the memory.
    void reset();
};

// The palette set a level's colours come from (object set 14 borrows set 3).
int levelPaletteSet(int objectSet);

// colourLevelSheets: sets the view background to slot 0 of the level palette and repaints
// the level's two sheets (pixels of colour number 0 always).
void colourLevelSheets(LevelGraphics& g, const level::LevelState& lvl,
                       const level::GraphicSetBanks& banks, const palette::PaletteSets& pal,
                       const gfx::NesColours& nesColours, gfx::Surface& view);

} // namespace smb3::levelview

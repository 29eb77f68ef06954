#pragma once

#include "gfx/master_palette.h"
#include "gfx/recolour.h"
#include "gfx/slot_pictures.h"
#include "gfx/surface.h"
#include "palette/palette_sets.h"

namespace smb3::worldmap {

// The carried map pictures as slots, and their coloured surfaces with the record
// of the colours last applied to each.
struct MapGraphics {
    gfx::SlotPicture mapGrey;   // 256 x 256 map tile sheet
    gfx::SlotPicture sprGrey;   // rows 0-15 of the map sprite sheet
    gfx::SlotPicture frameGrey; // 256 x 224 map screen frame
    gfx::SlotPicture fontGrey;  // 128 x 128 font

    gfx::Surface mapSheet = gfx::Surface(256, 256);   // coloured map tiles
    gfx::Surface spriteGrey = gfx::Surface(256, 48);  // sprite picture as carried: masks, figure
    gfx::Surface spriteSheet = gfx::Surface(256, 16); // coloured sprites
    gfx::Surface frame = gfx::Surface(256, 224);      // coloured map frame
    gfx::Surface font = gfx::Surface(128, 128);       // coloured font

    gfx::AppliedColours mapCache = gfx::kNothingApplied;
    gfx::AppliedColours frameCache = gfx::kNothingApplied;
    gfx::AppliedColours fontCache = gfx::kNothingApplied;
};

// Turns the four carried grey pictures into slot pictures.
void readGreys(MapGraphics& g);

using palette::worldPalette;

void colourMap(MapGraphics& g, int world, const palette::PaletteSets& pal,
               const gfx::NesColours& nesColours);
void colourFrame(MapGraphics& g, int world, const palette::PaletteSets& pal,
                 const gfx::NesColours& nesColours);

} // namespace smb3::worldmap

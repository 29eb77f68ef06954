/*
 * Turns the carried grey pictures into slot pictures, then paints the coloured surfaces from them
 * for one world. readGreys has to come first, since colourMap and colourFrame paint from the slots
 * it fills. Both take the world's palette from set 0 and hand over the record kept in MapGraphics
 * of what each surface was last painted with.
 */
#include "worldmap/map_colours.h"

#include "resources/baked_pictures.h"

namespace smb3::worldmap {

void readGreys(MapGraphics& g) {
    const auto map = resources::bakedMapTileSheet();
    g.mapGrey = gfx::readGrey(map, 256);
    const auto sprites = resources::bakedMapSpriteSheet();
    g.sprGrey = gfx::readGrey(sprites, 16);
    // The sprite picture is also kept whole, because drawing a map sprite needs the mask rows
    // below the sixteen coloured ones.
    g.spriteGrey = gfx::surfaceFromPicture(sprites);
    g.frameGrey = gfx::readGrey(resources::bakedMapFrame(), 224);
    g.fontGrey = gfx::readGrey(resources::bakedFont(), 128);
}

void colourMap(MapGraphics& g, int world, const palette::PaletteSets& pal,
               const gfx::NesColours& nesColours) {
    const auto& palette = pal.levelPalettes[0][worldPalette(world)];
    gfx::recolourSlots(g.mapGrey, g.mapSheet, palette.data(), nesColours, g.mapCache,
                       gfx::RepaintRule::ChangedOnly);
    // The sprite rows are always painted, with enemy palette 0 of set 0.
    gfx::AppliedColours spriteApplied = gfx::kNothingApplied;
    gfx::recolourSlots(g.sprGrey, g.spriteSheet, pal.enemyPalettes[0][0].data(), nesColours,
                       spriteApplied, gfx::RepaintRule::Always);
}

void colourFrame(MapGraphics& g, int world, const palette::PaletteSets& pal,
                 const gfx::NesColours& nesColours) {
    const auto& palette = pal.levelPalettes[0][worldPalette(world)];
    gfx::recolourSlots(g.frameGrey, g.frame, palette.data(), nesColours, g.frameCache,
                       gfx::RepaintRule::ChangedOnly);
    // Same palette as the frame, but a separate record, as each record describes one surface.
    gfx::recolourSlots(g.fontGrey, g.font, palette.data(), nesColours, g.fontCache,
                       gfx::RepaintRule::ChangedOnly);
}

} // namespace smb3::worldmap

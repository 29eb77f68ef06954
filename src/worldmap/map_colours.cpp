#include "worldmap/map_colours.h"

#include "resources/carried_pictures.h"

namespace smb3::worldmap {

void readgreys(MapGraphics& g, const std::function<void(int)>& progress) {
    const auto map = resources::makeMapTileSheet();
    g.mapGrey = gfx::readgrey(map, 256);
    progress(kGreyProgress[0]);
    const auto sprites = resources::makeMapSpriteSheet();
    g.sprGrey = gfx::readgrey(sprites, 16);
    g.spriteGrey = gfx::surfaceFromPicture(sprites);
    progress(kGreyProgress[1]);
    g.frameGrey = gfx::readgrey(resources::makeMapFrame(), 224);
    progress(kGreyProgress[2]);
    g.fontGrey = gfx::readgrey(resources::makeFont(), 128);
}

void colormap(MapGraphics& g, int world, const palette::PaletteSets& pal,
              const gfx::NesColors& nesColor) {
    const auto& palette = pal.lvlPal[0][worldPalette(world)];
    gfx::recolourSlots(g.mapGrey, g.mapSheet, palette.data(), nesColor, g.mapCache,
                       gfx::RepaintRule::ChangedOnly);
    // The sprite rows are always painted, with enemy palette 0 of set 0.
    gfx::AppliedColours spriteApplied = gfx::kNothingApplied;
    gfx::recolourSlots(g.sprGrey, g.spriteSheet, pal.enmPal[0][0].data(), nesColor, spriteApplied,
                       gfx::RepaintRule::Always);
}

void colorframe(MapGraphics& g, int world, const palette::PaletteSets& pal,
                const gfx::NesColors& nesColor) {
    const auto& palette = pal.lvlPal[0][worldPalette(world)];
    gfx::recolourSlots(g.frameGrey, g.frame, palette.data(), nesColor, g.frameCache,
                       gfx::RepaintRule::ChangedOnly);
    gfx::recolourSlots(g.fontGrey, g.font, palette.data(), nesColor, g.fontCache,
                       gfx::RepaintRule::ChangedOnly);
}

} // namespace smb3::worldmap

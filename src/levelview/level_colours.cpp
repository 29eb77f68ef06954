#include "levelview/level_colours.h"

#include <cstddef>

#include "game/header_fields.h"
#include "game/object_sets.h"

namespace smb3::levelview {

using namespace gfx;

namespace {

// The slots of one decoded sheet as a slot picture, so that the level sheets share
// the repainting rule of every other coloured surface.
SlotPicture sheetSlots(const ChrSheets& chr, int sheet) {
    SlotPicture p;
    p.width = kSheetWidth;
    p.height = kSheetHeight;
    const auto first =
        chr.chrPix.begin() + static_cast<std::ptrdiff_t>(sheet) * kSheetWidth * kSheetHeight;
    p.slots.assign(first, first + kSheetWidth * kSheetHeight);
    return p;
}

} // namespace

void LevelGraphics::reset() {
    std::fill(chr.chrPix.begin(), chr.chrPix.end(), uint8_t{0});
    chr.chrLoaded.fill(false);
    for (gfx::Surface& s : gfxo) {
        s.setBackground(0);
        s.fill(0);
    }
    sheetCache.fill(gfx::AppliedColours{});
}

int levelPaletteSet(int objectSet) {
    return game::objectSet(objectSet).paletteSet; // Underground borrows the Hills palettes
}

void colourLevelSheets(LevelGraphics& g, const level::LevelState& lvl, const GraphicSetBanks& banks,
                       const palette::PaletteSets& pal, const NesColours& nesColours,
                       Surface& view) {
    const int set = levelPaletteSet(lvl.objectSet);
    const auto& palette16 =
        pal.levelPalettes[set][game::headerField(lvl.header, game::HeaderField::LevelPalette)];
    view.setBackground(nesColours[palette16[0]]);
    for (const int n : levelSheets(banks, lvl))
        // Pixels of colour number 0 are painted every time, whatever the record says.
        recolourSlots(sheetSlots(g.chr, n), g.gfxo[n], palette16.data(), nesColours,
                      g.sheetCache[n], RepaintRule::ChangedOrColourZero);
}

} // namespace smb3::levelview

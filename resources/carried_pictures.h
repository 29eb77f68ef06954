#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace smb3::resources {

// A picture the editor carries with it, made by the generators in this folder.
// Pixels are 0xRRGGBB, row by row. Grey pictures encode palette slots: the grey
// level g (r = g = b) stands for slot round((g + 4) / 16); greyForSlot() gives
// the level used for each slot.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr uint32_t greyForSlot(int slot) {
    const int g = slot <= 0 ? 0 : 16 * slot - 4;
    return static_cast<uint32_t>((g << 16) | (g << 8) | g);
}

// Map tile sheet, 256 x 256: tile t at ((t mod 16) x 16, (t / 16) x 16); the band
// of tiles 64k to 64k + 63 uses only the slots of sub-palette k.
Picture makeMapTileSheet();

// Map sprite sheet, 256 x 48: rows 0-15 the 16 sprites (types 1-16) in grey slots
// with slot 0 where transparent; rows 16-31 their masks (black where the sprite is
// drawn, white elsewhere); rows 32-47 the player's figure at x 0-15 in its final
// colours on black, and its mask at x 16-31.
Picture makeMapSpriteSheet();

// Map screen frame, 256 x 224, in grey slots: the border around the map area
// (map rows drawn from y = 25, columns from x = 16) and the status bar whose world
// digit stands at (48, 194).
Picture makeMapFrame();

// Font, 128 x 128, in grey slots: 8 x 8 glyphs, white (slot 15) on black (slot 1),
// each centred in its cell across and on its top row; the digits 0-9 in row y = 24,
// digit d at x = 8d.
Picture makeFont();
// Where the font holds the glyph of c (a capital, a digit, x - ! ?): the top-left
// corner of its cell; false for a character it has no glyph of.
bool fontCell(char c, int& x, int& y);

// Master palette picture, 32 x 8: NES colour n at (n mod 16, n / 16).
Picture makeNesPalettePicture();

} // namespace smb3::resources

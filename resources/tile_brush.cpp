/*
 * Draws one tile of a shared SlotCanvas in tile coordinates and inks. The tile number gives the
 * place and the band, with 16 tiles to a row and 64 to a band: tile 70 is column 6, row 4, band 1.
 * rect and stamp go through dot, which gets the slot from slotOf.
 */
#include "resources/tile_brush.h"

#include "resources/glyphs.h"

namespace smb3::resources {

TileBrush::TileBrush(SlotCanvas& canvas, int tile)
    : m_canvas(canvas), m_x(tile % 16 * kTileSize), m_y(tile / 16 * kTileSize), m_band(tile / 64) {}

int TileBrush::slotOf(Ink ink) const {
    // Band 0 has no second colour of its own, so inkAt reads such a pixel back as Feature.
    if (ink == Ink::Second && m_band == 0)
        ink = Ink::Feature;
    return 4 * m_band + static_cast<int>(ink);
}

Ink TileBrush::inkAt(int x, int y) const {
    return static_cast<Ink>(m_canvas.slot(m_x + x, m_y + y) - 4 * m_band);
}

void TileBrush::dot(int x, int y, Ink ink) {
    // The canvas clips only at its own edge; without this test a dot could land in a neighbouring
    // tile.
    if (x >= 0 && y >= 0 && x < kTileSize && y < kTileSize)
        m_canvas.set(m_x + x, m_y + y, slotOf(ink));
}

void TileBrush::rect(int x0, int y0, int x1, int y1, Ink ink) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            dot(x, y, ink);
}

void TileBrush::text(int x, int y, std::string_view str, Ink ink) {
    // Bypasses dot, and with it the clipping to the tile.
    drawText(m_canvas, m_x + x, m_y + y, str, slotOf(ink));
}

// rows must not be nullptr, so an artRows result for None can't be passed.
void TileBrush::stamp(const std::string_view* rows, bool mirror, bool swapFeatures) {
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x) {
            switch (rows[y][static_cast<size_t>(mirror ? kTileSize - 1 - x : x)]) {
            case 'K':
                dot(x, y, Ink::Black);
                break;
            case 'G':
                dot(x, y, Ink::Ground);
                break;
            case 'F':
                dot(x, y, swapFeatures ? Ink::Second : Ink::Feature);
                break;
            case 'S':
                dot(x, y, swapFeatures ? Ink::Feature : Ink::Second);
                break;
            default:
                break;
            }
        }
}

} // namespace smb3::resources

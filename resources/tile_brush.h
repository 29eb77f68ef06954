#pragma once

#include "resources/slot_canvas.h"

#include <cstdint>
#include <string_view>

namespace smb3::resources {

// The four colours of a map tile, by meaning rather than slot: inside band k of
// the tile sheet ink i is slot 4k + i. Band 0 has no second feature colour (its
// slot 0 is the background colour of the whole palette), so there Second falls
// back to Feature.
enum class Ink : uint8_t { Second = 0, Black = 1, Ground = 2, Feature = 3 };

// Sides and corners of a tile, for bank sides, road directions and cloud rims.
enum Side : uint8_t { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
enum Corner : uint8_t { kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8 };

constexpr int kTileSize = 16;

// Draws inside one 16 x 16 tile of the map tile sheet, in tile coordinates
// (0-15), with the slots of the tile's band. Pixels outside the tile are dropped.
class TileBrush {
public:
    TileBrush(SlotCanvas& canvas, int tile);

    int band() const { return m_band; }
    int slotOf(Ink ink) const;
    Ink inkAt(int x, int y) const;

    void dot(int x, int y, Ink ink);
    // Filled rectangle, both corners included.
    void rect(int x0, int y0, int x1, int y1, Ink ink);
    void fill(Ink ink) { rect(0, 0, kTileSize - 1, kTileSize - 1, ink); }
    void text(int x, int y, std::string_view text, Ink ink);

    // Paints the pixels where inside(x, y) holds with body, and the pixels next
    // to them (left, right, above or below) with outline; everything else stays.
    template <typename Inside> void shape(Inside inside, Ink body, Ink outline) {
        for (int y = 0; y < kTileSize; ++y)
            for (int x = 0; x < kTileSize; ++x) {
                if (inside(x, y))
                    dot(x, y, body);
                else if (touches(inside, x, y))
                    dot(x, y, outline);
            }
    }

    // 16 rows of tile art: 'K' black, 'G' ground, 'F' feature, 'S' second
    // feature, anything else leaves the pixel. swapFeatures exchanges F and S.
    void stamp(const std::string_view* rows, bool mirror = false, bool swapFeatures = false);

private:
    template <typename Inside> static bool touches(Inside inside, int x, int y) {
        auto in = [&](int xx, int yy) {
            return xx >= 0 && yy >= 0 && xx < kTileSize && yy < kTileSize && inside(xx, yy);
        };
        return in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1);
    }

    SlotCanvas& m_canvas;
    int m_x;
    int m_y;
    int m_band;
};

} // namespace smb3::resources

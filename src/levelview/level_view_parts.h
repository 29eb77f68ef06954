#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/view_size.h"
#include "levelview/level_view.h"

// Pieces shared by the files that draw the level view.
namespace smb3::levelview {

using game::kBlockPixels;

// Copies 8 x 8 tiles of the level's graphic set, in the current colours of its two
// sheets, onto the view surface: tiles 0x00-0x7F from the first sheet, 0x80-0xFF
// from the second, each sheet holding one band of 64 rows per sub-palette.
class TilePainter {
public:
    TilePainter(const LevelDrawInput& in, gfx::Surface& target);

    // Tile 255 is transparent: nothing is drawn.
    void tile(int t, int subPalette, int x, int y) const;
    // The four tiles of a picture cell at (x, y); the empty cell draws nothing.
    void cell(int32_t cell, int subPalette, int x, int y) const;

private:
    std::array<const gfx::Surface*, 2> m_sheets;
    gfx::Surface& m_target;
};

// The footprint of 3-byte object i, in blocks.
const level::Footprint& objectFootprint(const LevelDrawInput& in, int i);

// Width and height in blocks of a 4-byte object: its length byte and the low nibble
// of its type, swapped for the vertical ones of the Fortress set.
struct BlockSize {
    int width, height;
};
BlockSize fourByteSize(const level::LevelState& lvl, int i);

// Where a record's blocks lie on the view surface: the pixel of the first block's
// top-left corner, and the blocks across and down from there.
struct BlockArea {
    int left, top, columns, rows;

    // The last pixel column and row of the area.
    int right() const { return left + kBlockPixels * columns - 1; }
    int bottom() const { return top + kBlockPixels * rows - 1; }
    bool offSurface(const gfx::Surface& s) const {
        return right() < 0 || bottom() < 0 || left >= s.width() || top >= s.height();
    }
    // The first and last of the area's block columns (rows) that reach the surface.
    int firstColumn() const { return std::max(0, -left / kBlockPixels); }
    int lastColumn(const gfx::Surface& s) const {
        return std::min((s.width() - left) / kBlockPixels, columns - 1);
    }
    int firstRow() const { return std::max(0, -top / kBlockPixels); }
    int lastRow(const gfx::Surface& s) const {
        return std::min((s.height() - top) / kBlockPixels, rows - 1);
    }
};
// The blocks object i covers: its footprint, or the size of a 4-byte object.
BlockArea objectArea(const LevelDrawInput& in, int i);

// Surface pixel of a level block's top-left corner.
inline int viewX(const LevelDrawInput& in, int column) {
    return (column - in.scrollX) * kBlockPixels;
}
inline int viewY(const LevelDrawInput& in, int row) {
    return (row - in.scrollY) * kBlockPixels;
}

// The blocks an enemy of that type on block (column, row) covers: its footprint.
inline BlockArea enemyArea(const LevelDrawInput& in, int type, int column, int row) {
    const level::Footprint& f = in.enemySizes[type];
    return {viewX(in, column - f.left), viewY(in, row - f.top), f.left + f.width, f.top + f.height};
}

// Outline with both corners drawn, over a diagonal cross-hatch in `fill` whose gaps
// keep what was drawn before.
void hatchedBox(gfx::Surface& s, int x1, int y1, int x2, int y2, gfx::Rgb colour, gfx::Rgb fill);

// Every object of the level, in record order, each over the earlier ones.
void drawObjects(const LevelDrawInput& in, const TilePainter& tiles, gfx::Surface& lvl);

// What draws the objects of `lone` (a level of a record or two, not the one edited) with
// the tables and pictures of `in`, the view's first block at (scrollX, scrollY): Object
// Editing without background, sheets, selection or labels.
LevelDrawInput loneLevelInput(const LevelDrawInput& in, const level::LevelState& lone,
                              int scrollX = 0, int scrollY = 0);

} // namespace smb3::levelview

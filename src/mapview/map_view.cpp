/*
 * Paints the world map in layers and fills the text panel that goes with the current mode. The
 * squares come first, then the pointer frames or the cursor, then the sprites, so later layers
 * cover earlier ones. Map columns become surface pixels by subtracting the view's scroll and
 * multiplying by the block size. Drawing the cursor also writes its position back into the view,
 * while the whole-map picture uses the same square and sprite routines with no scroll, frames or
 * panel.
 */
#include "mapview/map_view.h"

#include "game/object_sets.h"
#include "rom/hex.h"
#include "rom/offsets.h"

namespace smb3::mapview {

using namespace worldmap;

using game::kBlockPixels;
using gfx::rgb;
using rom::decimalPad;
using rom::hex;
using rom::hexPadded;

// Two nested outlines, each one pixel thick, that stay inside the block at (x, y), so frames on
// neighbouring blocks do not overlap.
void drawFrame(gfx::Surface& s, int x, int y, gfx::Rgb outer, gfx::Rgb inner) {
    const int last = kBlockPixels - 1;
    s.rectOutline(x, y, x + last, y + last, outer);
    s.rectOutline(x + 1, y + 1, x + last - 1, y + last - 1, inner);
}

// A type's picture is one square of the sheets: its mask from the second row of the
// grey sheet, then its colours.
void drawSpritePicture(gfx::Surface& s, const MapGraphics& g, int type, int x, int y) {
    // Types count from 1: type 1 is at sheet x 0, type 3 two blocks further right. Type 0 would
    // give a negative x, so callers must pass 1 or more.
    const int sheetX = (type - 1) * kBlockPixels;
    // The mask has to go first: And keeps the map around the figure and blackens its shape, and Or
    // then adds the colours to that black. In the other order the mask would wipe out the colours
    // just drawn.
    s.blit(g.spriteGrey, sheetX, kBlockPixels, kBlockPixels, kBlockPixels, x, y, gfx::Blit::And);
    s.blit(g.spriteSheet, sheetX, 0, kBlockPixels, kBlockPixels, x, y, gfx::Blit::Or);
}

namespace {

// The map's columns from `first` on, `count` of them, from the surface's left edge.
void drawTiles(const WorldMap& map, const MapGraphics& g, int first, int count, gfx::Surface& s) {
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < count; ++c) {
            // The range check comes before the lookup because a view wider than the rest of the
            // map asks for columns that the tile array does not have.
            const int column = first + c;
            if (column < 0 || column >= kMapColumns) { // no square there: background
                s.fillRect(c * kBlockPixels, r * kBlockPixels, (c + 1) * kBlockPixels,
                           (r + 1) * kBlockPixels, s.background());
                continue;
            }
            const int t = map.tiles[r][column];
            // The sheet holds 16 squares a row, so tile 0x25 is taken from column 5 of row 2.
            s.blit(g.mapSheet, (t % 16) * kBlockPixels, (t / 16) * kBlockPixels, kBlockPixels,
                   kBlockPixels, c * kBlockPixels, r * kBlockPixels);
        }
}

// Every sprite of a type that has a picture, the map's column `first` at the surface's
// left edge; `drawn` is told where each one went.
template <class Drawn>
void drawSpritePictures(const WorldMap& m, const MapGraphics& g, int first, gfx::Surface& s,
                        Drawn drawn) {
    for (int i = 0; i < kSpriteSlots; ++i) {
        const int type = m.sprites[i].type;
        // Slots with type 0 or a type above 16 are skipped and never reported to `drawn`.
        if (type < 1 || type > 16)
            continue;
        const int x = m.sprites[i].xPixels - kBlockPixels * first;
        // Stored sprite heights include a fixed bias, which is taken off to get the pixel on the
        // map.
        const int y = m.sprites[i].yPixels - kSpriteYBias;
        drawSpritePicture(s, g, type, x, y);
        drawn(x, y);
    }
}

// The map columns a view surface shows: as many as it holds, a part of one included.
int viewColumns(const gfx::Surface& lvl) {
    // Rounds up: with 16-pixel blocks, a width of 256 gives 16 columns and 257 gives 17.
    return (lvl.width() + kBlockPixels - 1) / kBlockPixels;
}

void drawPointers(const MapDrawInput& in, gfx::Surface& lvl, PanelTexts& panel) {
    const WorldMap& m = in.map;
    const int scroll = in.view.mapScroll;
    const int last = lastViewColumn(scroll, viewColumns(lvl));
    // A record whose row is off the map (nibble 0 or 1) gets no frame: it would stand
    // above the map.
    for (int i = 0; i < m.pointers.size(); ++i)
        if (m.pointers[i].screenColumn >= scroll && m.pointers[i].screenColumn <= last &&
            m.pointers[i].row >= 0)
            drawFrame(lvl, (m.pointers[i].screenColumn - scroll) * kBlockPixels,
                      m.pointers[i].row * kBlockPixels, rgb(0, 128, 255), rgb(0, 192, 255));
    // With no pointers there is no selected record to read, so the panel keeps its earlier text.
    if (m.pointers.size() == 0)
        return;
    const int p = m.pointerSelection.primary;
    // The selected pointer is framed again after the loop, so its yellow covers the blue frame it
    // has already received and that of any other pointer on the same square.
    if (m.pointers[p].screenColumn >= scroll && m.pointers[p].row >= 0)
        drawFrame(lvl, (m.pointers[p].screenColumn - scroll) * kBlockPixels,
                  m.pointers[p].row * kBlockPixels, rgb(255, 255, 92), rgb(255, 255, 160));
    // The stored offsets count the iNES header at the start of the ROM file; it is subtracted
    // unless the view is set to count it.
    const int d = in.view.countHeader ? 0 : rom::kInesHeaderBytes;
    panel[0] = "Pointer #" + decimalPad(p + 1, 2);
    // The cast keeps a negative row to two digits: row -1 is shown as FF.
    panel[1] = "X: " + hexPadded(m.pointers[p].screenColumn, 2) +
               "   Y: " + hexPadded(static_cast<uint8_t>(m.pointers[p].row), 2);
    // For these records the object set field holds the target world counted from 0, so a value of
    // 2 reads as world 3.
    if (m.curWorld == kWorldCount) { // world 9's pointers lead to worlds
        panel[2] = "Goes to world " + std::to_string(m.pointers[p].objectSet + 1);
        panel[3] = "";
    } else {
        panel[2] = "Obj. set: " + hex(m.pointers[p].objectSet) + " -- " +
                   std::string(game::objectSet(m.pointers[p].objectSet).name);
        panel[3] = "Object data: " + hex(m.pointers[p].objectOfs - d) + "\n\r" +
                   "Enemy data: " + hex(m.pointers[p].enemyOfs - d);
    }
}

void drawCursor(const MapDrawInput& in, gfx::Surface& lvl, PanelTexts& panel) {
    // A reference, not a copy: the limits applied below move the view's real cursor, so scrolling
    // drags it along to stay among the visible columns.
    MapView& v = in.view;
    const int last = lastViewColumn(v.mapScroll, viewColumns(lvl));
    if (v.mapCurX < v.mapScroll)
        v.mapCurX = v.mapScroll;
    if (v.mapCurX > last)
        v.mapCurX = last;
    if (v.mapCurY > kMapRows - 1)
        v.mapCurY = kMapRows - 1;
    if (v.mapCurY < 0)
        v.mapCurY = 0;
    // Safe to index only after the row and column have been limited above.
    const int t = in.map.tiles[v.mapCurY][v.mapCurX];
    panel[0] = "";
    panel[1] = "X: " + hexPadded(v.mapCurX, 2) + "   Y: " + hexPadded(v.mapCurY, 2);
    panel[2] = "Object type: " + hexPadded(t, 2);
    panel[3] = in.names.tileNames[t];
    drawFrame(lvl, (v.mapCurX - v.mapScroll) * kBlockPixels,
              (v.mapCurY - v.mapScrollY) * kBlockPixels, rgb(255, 160, 0), rgb(255, 240, 0));
}

// The pictures appear whenever sprites are shown, but the red frames are added only while sprites
// are being edited.
void drawSprites(const MapDrawInput& in, gfx::Surface& lvl) {
    drawSpritePictures(in.map, in.graphics, in.view.mapScroll, lvl, [&](int x, int y) {
        if (in.mode == game::kMapSpritesMode)
            drawFrame(lvl, x, y - kBlockPixels * in.view.mapScrollY, rgb(160, 0, 0),
                      rgb(240, 0, 0));
    });
}

void describeSelectedSprite(const MapDrawInput& in, gfx::Surface& lvl, PanelTexts& panel) {
    const WorldMap& m = in.map;
    // Returns before the selection is used, since a world without sprites has no slot to describe.
    if (!m.hasSprites()) {
        panel = {"World " + std::to_string(m.curWorld) + " has no map sprites", "", "", ""};
        return;
    }
    const int s = m.spriteSelection.primary;
    panel[0] = "Map sprite #" + std::to_string(s + 1);
    // The panel gives the stored pixel position, so Y still includes the bias that is removed for
    // drawing.
    panel[1] =
        "X: " + hexPadded(m.sprites[s].xPixels, 3) + "   Y: " + hexPadded(m.sprites[s].yPixels, 2);
    panel[2] = "Object type: " + hexPadded(m.sprites[s].type, 2);
    panel[3] = in.names.spriteNames[m.sprites[s].type] + "\r\r" +
               "Item given: " + hexPadded(m.sprites[s].item, 2) + "\r" +
               in.names.itemNames[m.sprites[s].item];
    // Must follow drawSprites, so that this paler frame replaces the red one around the selected
    // sprite.
    drawFrame(lvl, m.sprites[s].xPixels - kBlockPixels * in.view.mapScroll,
              m.sprites[s].yPixels - kSpriteYBias - kBlockPixels * in.view.mapScrollY,
              rgb(200, 170, 170), rgb(250, 190, 190));
}

} // namespace

void drawMap(const MapDrawInput& in, gfx::Surface& lvl, PanelTexts& panel) {
    // Set before anything is drawn, because both the clearing below and the squares beyond the
    // map's edge fill with the surface's background.
    lvl.setBackground(rgb(224, 224, 224));
    // The squares cover the top of the view: only what lies below them is cleared.
    lvl.fillRect(0, kMapPixelRows, lvl.width(), lvl.height(), lvl.background());
    drawTiles(in.map, in.graphics, in.view.mapScroll, viewColumns(lvl), lvl);
    if (in.mode == game::kMapPointersMode)
        drawPointers(in, lvl, panel);
    if (in.mode == game::kMapEditingMode)
        drawCursor(in, lvl, panel);
    // Editing sprites shows them even when the view option is off.
    const bool showSprites = in.mode == game::kMapSpritesMode || in.view.viewMapSprites;
    if (showSprites && in.map.hasSprites())
        drawSprites(in, lvl);
    if (in.mode == game::kMapSpritesMode)
        describeSelectedSprite(in, lvl, panel);
}

gfx::Surface drawWholeMap(const WorldMap& map, const MapGraphics& graphics) {
    // The surface is exactly as wide as this world's map, so the picture does not depend on the
    // size or scroll of a view.
    gfx::Surface out(map.mapWidthColumns() * kBlockPixels, kMapPixelRows);
    drawTiles(map, graphics, 0, map.mapWidthColumns(), out);
    if (map.hasSprites())
        drawSpritePictures(map, graphics, 0, out, [](int, int) {});
    return out;
}

} // namespace smb3::mapview

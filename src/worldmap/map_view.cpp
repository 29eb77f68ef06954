/*
 * Paints the visible part of a world map into a surface and fills the four panel texts for the
 * selected pointer, cursor square or sprite. drawmap lays down background and tiles first, then
 * the overlay of the current mode, then the sprites, so later steps cover earlier ones. Map
 * columns become pixels by subtracting mapScroll and multiplying by 16. Drawing can also change
 * the view, since drawCursor pulls the cursor back into sight.
 */
#include "worldmap/map_view.h"

#include "rom/hex.h"

namespace smb3::worldmap {

using gfx::rgb;
using rom::decimalPad;
using rom::hex;
using rom::hexpad;

void drawFrame(gfx::Surface& s, int x, int y, gfx::Rgb outer, gfx::Rgb inner) {
    s.rectOutline(x, y, x + 15, y + 15, outer);
    s.rectOutline(x + 1, y + 1, x + 14, y + 14, inner);
}

namespace {

void drawTiles(const MapDrawInput& in, gfx::Surface& lvl) {
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < 16; ++c) {
            const int column = in.view.mapScroll + c;
            // Columns outside the map are skipped and keep the background colour; reading them
            // would run past the tile row.
            if (column < 0 || column >= kMapColumns)
                continue;
            const int t = in.map.mapTile[r][column];
            // The sheet holds 16 tiles a row: tile 0x25 (37) is column 5, row 2, so it is copied
            // from (80, 32).
            lvl.blit(in.graphics.mapSheet, (t % 16) * 16, (t / 16) * 16, 16, 16, c * 16, r * 16);
        }
}

void drawPointers(const MapDrawInput& in, gfx::Surface& lvl, PanelTexts& panel) {
    const WorldMap& m = in.map;
    const int scroll = in.view.mapScroll;
    // A record whose row is off the map (nibble 0 or 1) gets no frame: it would stand
    // above the map.
    for (int i = 0; i < m.mptCount; ++i)
        if (m.mptScrCol[i] >= scroll && m.mptScrCol[i] <= scroll + 15 && m.mptRow[i] >= 0)
            drawFrame(lvl, (m.mptScrCol[i] - scroll) * 16, m.mptRow[i] * 16, rgb(0, 128, 255),
                      rgb(0, 192, 255));
    // Without pointers there is no selected record to read, so the panel keeps its texts.
    if (m.mptCount == 0)
        return;
    const int p = m.mptSel;
    if (m.mptScrCol[p] >= scroll && m.mptRow[p] >= 0)
        drawFrame(lvl, (m.mptScrCol[p] - scroll) * 16, m.mptRow[p] * 16, rgb(255, 255, 92),
                  rgb(255, 255, 160));
    // The stored offsets count from the start of the file; with countHeader off, 16 is subtracted,
    // so 0x2010 is shown as 2000.
    const int d = in.view.countHeader ? 0 : 16;
    panel[0] = "Pointer #" + decimalPad(p + 1, 2);
    // The cast shows a row above the map as a byte: -1 becomes FF and -2 becomes FE.
    panel[1] =
        "X: " + hexpad(m.mptScrCol[p], 2) + "   Y: " + hexpad(static_cast<uint8_t>(m.mptRow[p]), 2);
    if (m.curWorld == 9) {
        // In world 9 the object set field holds the destination counted from 0, so 0 means world
        // 1.
        panel[2] = "Goes to world " + std::to_string(m.mptObjSet[p] + 1);
        panel[3] = "";
    } else {
        panel[2] =
            "Obj. set: " + hex(m.mptObjSet[p]) + " -- " + in.names.objSetNames[m.mptObjSet[p]];
        panel[3] = "Object data: " + hex(m.mptObjOfs[p] - d) + "\n\r" +
                   "Enemy data: " + hex(m.mptEnemyOfs[p] - d);
    }
}

void drawCursor(const MapDrawInput& in, gfx::Surface& lvl, PanelTexts& panel) {
    MapView& v = in.view;
    // The clamped position is written back to the view: with mapScroll 16, a cursor at column 5
    // moves to 16. This must precede the tile lookup, which uses the cursor as an index.
    if (v.mapCurX < v.mapScroll)
        v.mapCurX = v.mapScroll;
    if (v.mapCurX > v.mapScroll + 15)
        v.mapCurX = v.mapScroll + 15;
    if (v.mapCurY > 8)
        v.mapCurY = 8;
    if (v.mapCurY < 0)
        v.mapCurY = 0;
    const int t = in.map.mapTile[v.mapCurY][v.mapCurX];
    panel[0] = "";
    panel[1] = "X: " + hexpad(v.mapCurX, 2) + "   Y: " + hexpad(v.mapCurY, 2);
    panel[2] = "Object type: " + hexpad(t, 2);
    panel[3] = in.names.tileNames[t];
    drawFrame(lvl, (v.mapCurX - v.mapScroll) * 16, (v.mapCurY - v.mapScrollY) * 16,
              rgb(255, 160, 0), rgb(255, 240, 0));
}

void drawSprites(const MapDrawInput& in, gfx::Surface& lvl) {
    const WorldMap& m = in.map;
    for (int i = 0; i < kSpriteSlots; ++i) {
        const int type = m.mspType[i];
        // Only types 1 to 16 have a picture, and type 1 uses the first column of the sheet.
        if (type < 1 || type > 16)
            continue;
        const int x = m.mspX[i] - 16 * in.view.mapScroll;
        // Stored heights start two squares above the map, so 32 lands on row 0.
        const int y = m.mspY[i] - 32;
        // The And pass with the mask must come before the Or pass, which merges the colours into
        // the pixels the mask has cleared.
        lvl.blit(in.graphics.spriteGrey, (type - 1) * 16, 16, 16, 16, x, y, gfx::Blit::And);
        lvl.blit(in.graphics.spriteSheet, (type - 1) * 16, 0, 16, 16, x, y, gfx::Blit::Or);
        if (in.mode == kMapSpritesMode)
            drawFrame(lvl, x, y - 16 * in.view.mapScrollY, rgb(160, 0, 0), rgb(240, 0, 0));
    }
}

// Type and item are bytes and index 256-entry name tables, so even a type that drawSprites skips
// gets its texts.
void describeSelectedSprite(const MapDrawInput& in, gfx::Surface& lvl, PanelTexts& panel) {
    const WorldMap& m = in.map;
    const int s = m.mspSel;
    panel[0] = "Map sprite #" + std::to_string(s + 1);
    panel[1] = "X: " + hexpad(m.mspX[s], 3) + "   Y: " + hexpad(m.mspY[s], 2);
    panel[2] = "Object type: " + hexpad(m.mspType[s], 2);
    panel[3] = in.names.spriteNames[m.mspType[s]] + "\r\r" +
               "Item given: " + hexpad(m.mspItem[s], 2) + "\r" + in.names.itemNames[m.mspItem[s]];
    drawFrame(lvl, m.mspX[s] - 16 * in.view.mapScroll, m.mspY[s] - 32 - 16 * in.view.mapScrollY,
              rgb(200, 170, 170), rgb(250, 190, 190));
}

} // namespace

void drawmap(const MapDrawInput& in, gfx::Surface& lvl, PanelTexts& panel) {
    lvl.setBackground(rgb(224, 224, 224));
    lvl.clear();
    drawTiles(in, lvl);
    if (in.mode == kMapPointersMode)
        drawPointers(in, lvl, panel);
    if (in.mode == kMapEditingMode)
        drawCursor(in, lvl, panel);
    const bool showSprites = in.mode == kMapSpritesMode || in.view.viewMapSprites;
    if (showSprites && in.map.curWorld >= 1 && in.map.curWorld <= 8)
        drawSprites(in, lvl);
    // Comes after drawSprites so that the paler frame of the selected sprite covers its red one.
    if (in.mode == kMapSpritesMode)
        describeSelectedSprite(in, lvl, panel);
}

} // namespace smb3::worldmap

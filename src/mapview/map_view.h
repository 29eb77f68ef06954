#pragma once

#include <array>
#include <string>

#include "game/editing_modes.h"
#include "gfx/surface.h"
#include "mapview/map_colours.h"
#include "window/panel_texts.h"
#include "worldmap/catalogues.h"
#include "worldmap/world_map.h"

namespace smb3::mapview {

// Position of the map view and the map tile cursor, in map columns/rows.
struct MapView {
    int mapScroll = 0;  // left column, 0 to the map's maxScrollFor(the view's columns)
    int mapScrollY = 0; // always 0: all 9 rows fit
    int mapCurX = 0;    // absolute column
    int mapCurY = 0;    // row 0-8
    bool viewMapSprites = false;
    bool countHeader = true;

    bool operator==(const MapView&) const = default;
};

using window::PanelTexts;

struct MapDrawInput {
    const worldmap::WorldMap& map;
    MapView& view; // drawMap keeps the cursor in view (stored)
    int mode;
    const worldmap::Catalogues& names;
    const MapGraphics& graphics;
};

// Draws the map view into `lvl` and sets the panel texts. The surface is the view: as
// many map columns as it holds from mapScroll on (16 in the game's 256 x 240), the
// nine map rows at its top and the background below them.
void drawMap(const MapDrawInput& in, gfx::Surface& lvl, PanelTexts& panel);

// The whole map: every column of every screen and, in worlds 1-8, the sprites.
gfx::Surface drawWholeMap(const worldmap::WorldMap& map, const MapGraphics& graphics);

// A pair of outlines around the 16 x 16 square at (x, y).
void drawFrame(gfx::Surface& s, int x, int y, gfx::Rgb outer, gfx::Rgb inner);

// The picture of a map sprite of `type` (1-16) with its top-left at (x, y).
void drawSpritePicture(gfx::Surface& s, const MapGraphics& g, int type, int x, int y);

} // namespace smb3::mapview

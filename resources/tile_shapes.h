#pragma once

#include "resources/tile_brush.h"

#include <cstdint>

namespace smb3::resources {

// The procedural parts of map tiles: everything that comes in many combinations
// (banks, roads, cloud rims) or that carries a number. Each draws over what the
// tile already holds.

// Plain ground; with tufts, the few grass marks of the "Ground" tile.
void drawGround(TileBrush& b, bool tufts);
void drawSand(TileBrush& b);

// A level panel with its number; the odd ("weird") panels are drawn inverted
// with a broken rim.
void drawPanel(TileBrush& b, int number, bool weird);
// A finished-stage mark: a round badge with the player's letter.
void drawMark(TileBrush& b, char letter);

// Water with ground along the given sides and in the given corners.
void drawWater(TileBrush& b, uint8_t groundSides, uint8_t groundCorners);
// Small white wave marks on the open water of a tile, drawn last.
void drawWaves(TileBrush& b);
// Clouds along the given sides and in the given corners, ground elsewhere;
// phase (0-7) shifts the puffs along the sides.
void drawClouds(TileBrush& b, uint8_t cloudSides, uint8_t cloudCorners, int phase);

enum class RoadKind : uint8_t { Land, Small, Water };
// A road reaching the given sides; with hub, the round connector in the middle.
// Small roads end in the tile's middle.
void drawRoad(TileBrush& b, RoadKind kind, uint8_t sides, bool hub);
// A small road that turns from the bottom side to the right side.
void drawRoadTurn(TileBrush& b);

void drawBridge(TileBrush& b, bool horizontal, bool big);
void drawIsland(TileBrush& b);

// Brick wall across the tile, as a band between rows (or columns) from and to.
void drawWall(TileBrush& b, bool horizontal, int from, int to);
// Upright bars with outlines, as in the odd "IIII" tiles.
void drawBars(TileBrush& b, Ink ink);
void drawZigzag(TileBrush& b);
void drawLine(TileBrush& b, bool withGround);
void drawSquare(TileBrush& b, Ink ink);

} // namespace smb3::resources

#pragma once

#include "edit/key_table.h"

namespace smb3::edit {

// The keys of the three map modes.
const ModeKeys& mapTileKeys();
const ModeKeys& mapPointerKeys();
const ModeKeys& mapSpriteKeys();

// Scrolls the map view by `columns` within 0 and the largest left column of a view of
// s.viewSize (maxScroll for the game's 16 columns), for the scroll keys and the wheel.
void scrollMap(EditState& s, int columns);

// Selects the map pointer on the square at map `column` and `row`, the last one when
// several are there (P in Map Editing and a click in Map Pointers). Nothing changes on
// a square without one.
void selectPointerAt(worldmap::WorldMap& map, int column, int row);

} // namespace smb3::edit

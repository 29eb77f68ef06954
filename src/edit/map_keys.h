#pragma once

#include "edit/key_table.h"

namespace smb3::edit {

// The keys of the three map modes.
const ModeKeys& mapTileKeys();
const ModeKeys& mapPointerKeys();
const ModeKeys& mapSpriteKeys();

// Scrolls the map view by `columns` within 0 to mapMaxScroll (the scroll keys and the
// wheel).
void scrollMap(EditState& s, int columns);

} // namespace smb3::edit

#pragma once

#include "gfx/surface.h"
#include "level/level_data.h"
#include "levelview/level_view.h"
#include "levelview/level_view_state.h"

namespace smb3::levelview {

// While a kind is chosen in the object palette, what a click on block (column, row) of
// the level would put there, drawn over the view as `in` draws it: an object by the
// view's own object drawing, an enemy as its box (labelled when `in` labels enemies),
// each outlined in yellow. Nothing is drawn while no kind is chosen.
void drawPlacingStamp(const LevelDrawInput& in, const levelview::PlaceKind& kind, int column,
                      int row, gfx::Surface& view);

} // namespace smb3::levelview

#pragma once

#include "edit/key_table.h"

namespace smb3::edit {

// The keys of the two level modes.
const ModeKeys& objectKeys();
const ModeKeys& enemyKeys();

// Scrolls the level view by columns and rows within the scroll limits of a view of
// `view`'s size (0-240 and 0-12 for the game's 16 x 15 blocks), for the scroll keys
// and the wheel.
void scrollLevel(levelview::LevelView& levelView, int columns, int rows, game::ViewSize view = {});

// The level modes edit one list each: enemies in Enemy Editing, objects otherwise.
// The selected record of that list scrolled into view (nothing in an empty list).
void showSelection(EditState& s);

// Delete, Insert and Ctrl+D, and the Edit menu's Delete and Duplicate: every selected
// record removed, or copied within the list's room, then the primary one scrolled into
// view. A copy does nothing in an empty list and asks for NoRoomForObject
// (NoRoomForEnemy) when the list has no room for them all.
KeyRequest deleteSelected(EditState& s, int = 0);
KeyRequest duplicateSelected(EditState& s, int = 0);

// Ctrl+A and the Edit menu's Select all: every record of the mode's list, the primary
// one kept.
KeyRequest selectAll(EditState& s, int = 0);

} // namespace smb3::edit

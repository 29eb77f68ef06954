#pragma once

#include "edit/key_table.h"

namespace smb3::edit {

// The keys of the two level modes.
const ModeKeys& objectKeys();
const ModeKeys& enemyKeys();

// Scrolls the level view by columns within 0-240 and by rows within 0-12 (the scroll
// keys and the wheel).
void scrollLevel(level::LevelState& l, int columns, int rows);

} // namespace smb3::edit

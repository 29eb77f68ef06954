#pragma once

#include "edit/edit_state.h"

namespace smb3::edit {

// Key handling in the three map modes.
KeyRequest mapTileKey(EditState& s, int keyCode, int shift);
KeyRequest mapPointerKey(EditState& s, int keyCode, int shift);
KeyRequest mapSpriteKey(EditState& s, int keyCode, int shift);

} // namespace smb3::edit

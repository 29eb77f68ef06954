#pragma once

#include "edit/edit_state.h"

namespace smb3::edit {

// Key handling in the two level modes.
KeyRequest objectKey(EditState& s, int keyCode, int shift);
KeyRequest enemyKey(EditState& s, int keyCode, int shift);

} // namespace smb3::edit

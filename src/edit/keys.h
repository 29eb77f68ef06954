#pragma once

#include "edit/edit_state.h"

namespace smb3::edit {

// The main window's key-down handler: changes the state for the key in the current
// mode and says which editor command must follow. The caller redraws afterwards.
KeyRequest keyDown(EditState& s, int keyCode, int shift);
// Whether a key of `mode` is bound with exactly Ctrl held (Ctrl+D), not only by a row
// that takes any modifiers.
bool bindsWithCtrl(int mode, int keyCode, int shift);

} // namespace smb3::edit

#pragma once

#include <Qt>

namespace smb3::ui {

// The Windows virtual-key code the editor's key handler works with for a Qt key,
// 0 for a key that has none. Keypad keys with Num Lock on come with
// Qt::KeypadModifier and get their own codes (keypad 8 is 104, not 56).
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The editor's modifier set: 1 Shift, 2 Ctrl, 4 Alt, summed. The keypad flag is
// not a modifier.
int modifierSet(Qt::KeyboardModifiers modifiers);

// The editor's button set: 1 left, 2 right, 4 middle, summed.
int buttonSet(Qt::MouseButtons buttons);

} // namespace smb3::ui

#pragma once

#include <span>

#include "edit/edit_state.h"

namespace smb3::edit {

// A key in both its forms: the keypad key (or the only key there is) and the main
// keyboard key that acts as it on keyboards without a keypad (0: none).
struct KeyForms {
    int key;
    int mainKey = 0;
    bool matches(int keyCode) const {
        return keyCode == key || (mainKey != 0 && keyCode == mainKey);
    }
};

constexpr KeyForms kPad2Keys{kKeyPad2, kKeyMain2};
constexpr KeyForms kPad4Keys{kKeyPad4, kKeyMain4};
constexpr KeyForms kPad6Keys{kKeyPad6, kKeyMain6};
constexpr KeyForms kPad8Keys{kKeyPad8, kKeyMain8};
constexpr KeyForms kPadAddKeys{kKeyPadAdd, kKeyEquals};
constexpr KeyForms kPadSubtractKeys{kKeyPadSubtract, kKeyMinus};
constexpr KeyForms kPadMultiplyKeys{kKeyPadMultiply, kKeyCloseBracket};
constexpr KeyForms kPadDivideKeys{kKeyPadDivide, kKeyOpenBracket};
constexpr KeyForms kPadDecimalKeys{kKeyPadDecimal, kKeyPeriod};
// Return and the keypad's Enter come with the same code.
constexpr KeyForms kEnterKeys{kKeyEnter, kKeyEnter};

// Which modifier sets (1 Shift, 2 Ctrl, 4 Alt, summed) a row answers to.
enum class Mods {
    Any,   // whatever is held
    None,  // nothing held
    Held,  // anything held; the keys window calls it Shift
    Shift, // exactly Shift
    Ctrl,  // exactly Ctrl
};
bool modsMatch(Mods mods, int shift);

// One key of a mode: the handler runs `action` with `amount` (a step, a direction or a
// mode); the keys window shows the keys, the modifiers and `does`. The undo step it
// makes is named `step` (or `does` when it has none), a "*" in it standing for the
// records acted on ("the object", "4 objects").
struct KeyRow {
    KeyForms keys;
    Mods mods;
    const char* does;
    KeyRequest (*action)(EditState& s, int amount);
    int amount = 0;
    const char* step = nullptr;
};

// The keys of one mode: its own rows, then the rows it shares with related modes,
// the first match acting. `afterKey` (if any) runs after every key of the mode,
// known or not, except one that enters a level.
struct ModeKeys {
    std::span<const KeyRow> rows;
    std::span<const KeyRow> sharedRows;
    void (*afterKey)(EditState& s, int keyCode) = nullptr;
};

// The keys of `mode`, nullptr for an unknown mode.
const ModeKeys* keysOfMode(int mode);
const KeyRow* findKeyRow(const ModeKeys& keys, int keyCode, int shift);

// S in every mode: the two level sheets over the level view, shown at the next level
// drawing.
KeyRequest toggleSheets(EditState& s, int amount);

} // namespace smb3::edit

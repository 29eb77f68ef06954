/*
 * Turns a key press into a state change by table lookup: the mode picks a table, the first row
 * that fits the key and modifiers runs its action, and the mode's follow-up, if it has one, comes
 * last. Actions change the borrowed state directly and return what is left to the caller as a
 * request.
 */
#include "edit/keys.h"

#include "edit/key_table.h"
#include "edit/level_keys.h"
#include "edit/map_keys.h"

namespace smb3::edit {

bool modsMatch(Mods mods, int shift) {
    switch (mods) {
    case Mods::None:
        return shift == 0;
    case Mods::Held:
        return shift != 0;
    case Mods::Shift:
        return shift == kShift;
    case Mods::Ctrl:
        return shift == kCtrl;
    case Mods::Any:
        break;
    }
    return true;
}

const ModeKeys* keysOfMode(int mode) {
    switch (mode) {
    case game::kMapEditingMode:
        return &mapTileKeys();
    case game::kMapPointersMode:
        return &mapPointerKeys();
    case game::kMapSpritesMode:
        return &mapSpriteKeys();
    case game::kObjectEditingMode:
        return &objectKeys();
    case game::kEnemyEditingMode:
        return &enemyKeys();
    default:
        return nullptr;
    }
}

namespace {

// A main keyboard digit with Ctrl is never the keypad key it stands for: Ctrl+digit
// belongs to the menus.
bool ctrlDigit(const KeyForms& keys, int keyCode, int shift) {
    // The keypad code itself passes: with Ctrl held, 100 still matches a keypad 4 row while 52
    // does not.
    return (shift & kCtrl) != 0 && keyCode != keys.key && keyCode >= '0' && keyCode <= '9';
}

} // namespace

const KeyRow* findKeyRow(const ModeKeys& keys, int keyCode, int shift) {
    // The first fit wins, so a row for exact modifiers must stand above an Any row for the same
    // key.
    for (const std::span<const KeyRow> rows : {keys.rows, keys.sharedRows})
        for (const KeyRow& row : rows)
            if (row.keys.matches(keyCode) && modsMatch(row.mods, shift) &&
                !ctrlDigit(row.keys, keyCode, shift))
                return &row;
    return nullptr;
}

bool bindsWithCtrl(int mode, int keyCode, int shift) {
    const ModeKeys* keys = keysOfMode(mode);
    const KeyRow* row = keys ? findKeyRow(*keys, keyCode, shift) : nullptr;
    // Ctrl+S finds an Any row, so it gives false.
    return row && row->mods == Mods::Ctrl;
}

KeyRequest toggleSheets(EditState& s, int) {
    s.viewSheets = !s.viewSheets;
    return {};
}

KeyRequest keyDown(EditState& s, int keyCode, int shift) {
    // Looked up before the action, which may change s.mode: the follow-up is still that of the
    // mode the key was pressed in.
    const ModeKeys* keys = keysOfMode(s.mode);
    if (!keys)
        return {};
    KeyRequest request;
    if (const KeyRow* row = findKeyRow(*keys, keyCode, shift))
        request = row->action(s, row->amount);
    // The map is left behind: nothing of the mode follows.
    if (keys->afterKey && request.kind != KeyRequest::EnterLevel)
        keys->afterKey(s, keyCode);
    return request;
}

} // namespace smb3::edit

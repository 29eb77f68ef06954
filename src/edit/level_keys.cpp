#include "edit/level_keys.h"

#include "edit/mouse.h"

namespace smb3::edit {

using namespace worldmap;

namespace {

// Arrow keys scroll the level view within 0-240 and 0-12.
bool scrollKey(level::LevelState& l, int keyCode) {
    switch (keyCode) {
    case kKeyLeft:
        if (l.lvlScrollX > 0)
            --l.lvlScrollX;
        return true;
    case kKeyRight:
        if (l.lvlScrollX < 240)
            ++l.lvlScrollX;
        return true;
    case kKeyUp:
        if (l.lvlScrollY > 0)
            --l.lvlScrollY;
        return true;
    case kKeyDown:
        if (l.lvlScrollY < 12)
            ++l.lvlScrollY;
        return true;
    default:
        return false;
    }
}

int arithmeticStep(int keyCode) {
    switch (keyCode) {
    case kKeyPadSubtract:
        return -1;
    case kKeyPadAdd:
        return 1;
    case kKeyPadDivide:
        return -16;
    case kKeyPadMultiply:
        return 16;
    default:
        return 0;
    }
}

// Bank and type change together, modulo 2048. A result whose first record byte
// would be 0xFF (bank 7, row 31) would end the list in the file: refused. False when
// the new type needs a length byte the level has no room for.
bool changeBankAndType(EditState& s, int o, int step) {
    level::LevelState& l = s.lvl;
    const int v = floorMod(l.objBank[o] * 256 + l.objType[o] + step, 2048);
    const int bank = v / 256;
    if (bank == 7 && l.objY[o] == 31)
        return true;
    return level::retypeObject(l, o, bank, v % 256, s.tbl4Byte);
}

// Page Up/Down select the previous or next record; false when the key is another one
// or the selection is already at that end.
bool selectKey(int keyCode, int& selected, int count) {
    if (keyCode == kKeyPageUp && selected > 0) {
        --selected;
        return true;
    }
    if (keyCode == kKeyPageDown && selected < count - 1) {
        ++selected;
        return true;
    }
    return false;
}

// Keypad 8, 2, 4 and 6 move a record by one block within rows 0-26 and columns 0-255.
bool moveKey(int keyCode, uint8_t& x, uint8_t& y) {
    switch (keyCode) {
    case kKeyPad8:
        if (y > 0)
            --y;
        return true;
    case kKeyPad2:
        if (y < 26)
            ++y;
        return true;
    case kKeyPad4:
        if (x > 0)
            --x;
        return true;
    case kKeyPad6:
        if (x < 255)
            ++x;
        return true;
    default:
        return false;
    }
}

// The keys both level modes share: scrolling, next area, Space and Esc. Returns true
// when the key was one of them.
bool sharedLevelKey(EditState& s, int keyCode, int shift, bool objectMode, KeyRequest& request) {
    if (scrollKey(s.lvl, keyCode))
        return true;
    if (keyCode == kKeyB) {
        if (shift == 0)
            request = {KeyRequest::NextArea};
        return true;
    }
    if (keyCode == kKeySpace) {
        s.mode = objectMode ? kEnemyEditingMode : kObjectEditingMode;
        if (objectMode)
            showenemy(s.lvl, s.tables);
        else
            showobject(s.lvl, s.tables);
        return true;
    }
    if (keyCode == kKeyEsc) {
        request = {KeyRequest::ExitLevelAfterRedraw};
        return true;
    }
    return false;
}

} // namespace

KeyRequest objectKey(EditState& s, int keyCode, int shift) {
    level::LevelState& l = s.lvl;
    KeyRequest request;
    if (sharedLevelKey(s, keyCode, shift, true, request) || !l.hasObjects())
        return request; // without objects there is nothing to act on
    const int o = l.selObj;
    if (const int step = arithmeticStep(keyCode); step != 0) {
        if (shift == 0 && !changeBankAndType(s, o, step))
            request = {KeyRequest::NoRoomForLengthByte};
        else if (shift != 0 && l.objIs4[o])
            l.objLen[o] = static_cast<uint8_t>(l.objLen[o] + step);
    } else if (selectKey(keyCode, l.selObj, l.lvlObjCount) ||
               moveKey(keyCode, l.objX[o], l.objY[o])) {
        showobject(l, s.tables);
    }
    return request;
}

KeyRequest enemyKey(EditState& s, int keyCode, int shift) {
    level::LevelState& l = s.lvl;
    KeyRequest request;
    if (sharedLevelKey(s, keyCode, shift, false, request) || !l.hasEnemies())
        return request;
    const int e = l.selEnemy;
    if (const int step = arithmeticStep(keyCode); step != 0) {
        const int type = floorMod(l.enemyType[e] + step, 256);
        if (type != 0xFF) // 0xFF would end the enemy list in the file
            l.enemyType[e] = static_cast<uint8_t>(type);
    } else if (selectKey(keyCode, l.selEnemy, l.lvlEnemyCount) ||
               moveKey(keyCode, l.enemyX[e], l.enemyY[e])) {
        showenemy(l, s.tables);
    }
    return request;
}

} // namespace smb3::edit

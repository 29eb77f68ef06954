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
    case kKeyPadSubtract: return -1;
    case kKeyPadAdd: return 1;
    case kKeyPadDivide: return -16;
    case kKeyPadMultiply: return 16;
    default: return 0;
    }
}

// Bank and type change together, modulo 2048. A result whose first record byte
// would be 0xFF (bank 7, row 31) would end the list in the file: refused.
void changeBankAndType(level::LevelState& l, int o, int step) {
    const int v = floorMod(l.objBank[o] * 256 + l.objType[o] + step, 2048);
    const int bank = v / 256;
    if (bank == 7 && l.objY[o] == 31)
        return;
    l.objBank[o] = static_cast<uint8_t>(bank);
    l.objType[o] = static_cast<uint8_t>(v % 256);
}

} // namespace

KeyRequest objectKey(EditState& s, int keyCode, int shift) {
    level::LevelState& l = s.lvl;
    if (scrollKey(l, keyCode))
        return {};
    if (keyCode == kKeyB)
        return shift == 0 ? KeyRequest{KeyRequest::NextArea} : KeyRequest{};
    if (keyCode == kKeySpace) {
        s.mode = kEnemyEditingMode;
        showenemy(l, s.tables);
        return {};
    }
    if (keyCode == kKeyEsc)
        return {KeyRequest::ExitLevelAfterRedraw};
    if (!l.hasObjects())
        return {}; // nothing to act on
    const int o = l.selObj;
    if (const int step = arithmeticStep(keyCode); step != 0) {
        if (shift == 0)
            changeBankAndType(l, o, step);
        else if (l.objIs4[o])
            l.objLen[o] = static_cast<uint8_t>(l.objLen[o] + step);
        return {};
    }
    bool show = true;
    switch (keyCode) {
    case kKeyPageUp:
        show = l.selObj > 0;
        if (show)
            --l.selObj;
        break;
    case kKeyPageDown:
        show = l.selObj < l.lvlObjCount - 1;
        if (show)
            ++l.selObj;
        break;
    case kKeyPad8:
        if (l.objY[o] > 0)
            --l.objY[o];
        break;
    case kKeyPad2:
        if (l.objY[o] < 26)
            ++l.objY[o];
        break;
    case kKeyPad4:
        if (l.objX[o] > 0)
            --l.objX[o];
        break;
    case kKeyPad6:
        if (l.objX[o] < 255)
            ++l.objX[o];
        break;
    default: show = false; break;
    }
    if (show)
        showobject(l, s.tables);
    return {};
}

KeyRequest enemyKey(EditState& s, int keyCode, int shift) {
    level::LevelState& l = s.lvl;
    if (scrollKey(l, keyCode))
        return {};
    if (keyCode == kKeyB)
        return shift == 0 ? KeyRequest{KeyRequest::NextArea} : KeyRequest{};
    if (keyCode == kKeySpace) {
        s.mode = kObjectEditingMode;
        showobject(l, s.tables);
        return {};
    }
    if (keyCode == kKeyEsc)
        return {KeyRequest::ExitLevelAfterRedraw};
    if (!l.hasEnemies())
        return {};
    const int e = l.selEnemy;
    if (const int step = arithmeticStep(keyCode); step != 0) {
        const int type = floorMod(l.enemyType[e] + step, 256);
        if (type != 0xFF) // 0xFF would end the enemy list in the file
            l.enemyType[e] = static_cast<uint8_t>(type);
        return {};
    }
    bool show = true;
    switch (keyCode) {
    case kKeyPageUp:
        show = l.selEnemy > 0;
        if (show)
            --l.selEnemy;
        break;
    case kKeyPageDown:
        show = l.selEnemy < l.lvlEnemyCount - 1;
        if (show)
            ++l.selEnemy;
        break;
    case kKeyPad8:
        if (l.enemyY[e] > 0)
            --l.enemyY[e];
        break;
    case kKeyPad2:
        if (l.enemyY[e] < 26)
            ++l.enemyY[e];
        break;
    case kKeyPad4:
        if (l.enemyX[e] > 0)
            --l.enemyX[e];
        break;
    case kKeyPad6:
        if (l.enemyX[e] < 255)
            ++l.enemyX[e];
        break;
    default: show = false; break;
    }
    if (show)
        showenemy(l, s.tables);
    return {};
}

} // namespace smb3::edit

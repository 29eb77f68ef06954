#include "edit/map_keys.h"

#include <algorithm>

namespace smb3::edit {

using namespace worldmap;

namespace {

uint8_t& tileUnderCursor(EditState& s) {
    return s.map.mapTile[s.view.mapCurY][s.view.mapCurX];
}

// Keeps the view and the cursor inside the map after a follow rule.
void keepViewOnMap(EditState& s) {
    s.view.mapScroll = std::clamp(s.view.mapScroll, 0, s.map.mapMaxScroll);
    s.view.mapCurX = std::clamp(s.view.mapCurX, 0, s.map.mapMaxScroll + 15);
    s.view.mapCurY = std::clamp(s.view.mapCurY, 0, 8);
}

KeyRequest switchWorld(EditState& s, int keyCode) {
    if (keyCode == kKeyPageUp && s.map.curWorld > 1)
        return {KeyRequest::LoadWorld, s.map.curWorld - 1};
    if (keyCode == kKeyPageDown && s.map.curWorld < 9)
        return {KeyRequest::LoadWorld, s.map.curWorld + 1};
    return {};
}

// Left and Right scroll by one column; Page Up and Page Down switch worlds.
KeyRequest scrollOrSwitchWorld(EditState& s, int keyCode) {
    if (keyCode == kKeyLeft && s.view.mapScroll > 0)
        --s.view.mapScroll;
    if (keyCode == kKeyRight && s.view.mapScroll < s.map.mapMaxScroll)
        ++s.view.mapScroll;
    return switchWorld(s, keyCode);
}

void selectPointerOnCursor(EditState& s) {
    for (int i = 0; i < s.map.mptCount; ++i)
        if (s.map.mptScrCol[i] == s.view.mapCurX && s.map.mptRow[i] == s.view.mapCurY)
            s.map.mptSel = i;
}

} // namespace

KeyRequest mapTileKey(EditState& s, int keyCode, int shift) {
    MapView& v = s.view;
    const int step = shift == kShift ? 16 : 1;
    KeyRequest request;
    switch (keyCode) {
    case kKeyH:
        v.countHeader = !v.countHeader;
        break;
    case kKeyLeft:
        if (v.mapScroll > 0)
            v.mapScroll = std::max(0, v.mapScroll - step);
        break;
    case kKeyRight:
        if (v.mapScroll < s.map.mapMaxScroll)
            v.mapScroll = std::min(s.map.mapMaxScroll, v.mapScroll + step);
        break;
    case kKeyPageUp:
    case kKeyPageDown:
        request = switchWorld(s, keyCode);
        break;
    case kKeyPad8:
        if (v.mapCurY > 0)
            --v.mapCurY;
        break;
    case kKeyPad2:
        v.mapCurY = std::min(v.mapCurY + 1, 8);
        break;
    case kKeyPad4:
        if (v.mapCurX > 0)
            --v.mapCurX;
        break;
    case kKeyPad6:
        v.mapCurX = std::min(v.mapCurX + 1, s.map.mapMaxScroll + 15);
        break;
    case kKeyPadSubtract:
        --tileUnderCursor(s);
        break;
    case kKeyPadAdd:
        ++tileUnderCursor(s);
        break;
    case kKeyPadDivide:
        tileUnderCursor(s) -= 16;
        break;
    case kKeyPadMultiply:
        tileUnderCursor(s) += 16;
        break;
    case kKeyEnter:
        tileUnderCursor(s) = s.curTile;
        break;
    case kKeyPadDecimal:
        s.curTile = tileUnderCursor(s);
        break;
    case kKeyP:
        s.mode = kMapPointersMode;
        selectPointerOnCursor(s);
        break;
    case kKeyE:
        s.mode = kMapSpritesMode;
        break;
    default:
        break;
    }
    if (keyCode > 40) {
        if (v.mapCurX > v.mapScroll + 15 && v.mapScroll < s.map.mapMaxScroll)
            ++v.mapScroll;
        if (v.mapCurX < v.mapScroll && v.mapScroll > 0)
            --v.mapScroll;
    }
    keepViewOnMap(s);
    return request;
}

KeyRequest mapPointerKey(EditState& s, int keyCode, int shift) {
    (void)shift;
    WorldMap& m = s.map;
    MapView& v = s.view;
    const bool havePointers = m.mptCount > 0;
    const int p = m.mptSel;
    const int width = m.mapMaxScroll + 16;
    KeyRequest request;
    switch (keyCode) {
    case kKeyH:
        v.countHeader = !v.countHeader;
        break;
    case kKeyPad4:
        if (havePointers)
            m.mptScrCol[p] = static_cast<uint8_t>(floorMod(m.mptScrCol[p] + width - 1, width));
        break;
    case kKeyPad6:
        if (havePointers)
            m.mptScrCol[p] = static_cast<uint8_t>(floorMod(m.mptScrCol[p] + 1, width));
        break;
    case kKeyPad8:
        if (havePointers)
            m.mptRow[p] = static_cast<int8_t>(floorMod(m.mptRow[p] + 8, 9));
        break;
    case kKeyPad2:
        if (havePointers)
            m.mptRow[p] = static_cast<int8_t>(floorMod(m.mptRow[p] + 1, 9));
        break;
    case kKeyUp:
        if (havePointers)
            m.mptSel = (m.mptSel + m.mptCount - 1) % m.mptCount;
        break;
    case kKeyDown:
        if (havePointers)
            m.mptSel = (m.mptSel + 1) % m.mptCount;
        break;
    case kKeyLeft:
    case kKeyRight:
    case kKeyPageUp:
    case kKeyPageDown:
        request = scrollOrSwitchWorld(s, keyCode);
        break;
    case kKeySpace:
        // Without pointers there is no level to enter.
        return havePointers ? KeyRequest{KeyRequest::EnterLevel} : KeyRequest{};
    case kKeyEnter:
        if (havePointers)
            request = {KeyRequest::EditMapPointer};
        break;
    case kKeyP:
        s.mode = kMapEditingMode;
        break;
    case kKeyE:
        s.mode = kMapSpritesMode;
        break;
    default:
        break;
    }
    if (havePointers) {
        const int column = m.mptScrCol[m.mptSel];
        if (column > v.mapScroll + 15)
            v.mapScroll = column - 15;
        if (column < v.mapScroll)
            v.mapScroll = column;
        v.mapCurX = column;
        v.mapCurY = m.mptRow[m.mptSel];
    }
    keepViewOnMap(s);
    return request;
}

KeyRequest mapSpriteKey(EditState& s, int keyCode, int shift) {
    WorldMap& m = s.map;
    MapView& v = s.view;
    const int i = m.mspSel;
    const int w = (m.mapMaxScroll + 16) * 16;
    const bool mod = shift != 0;
    auto moveX = [&](int d) { m.mspX[i] = static_cast<uint16_t>(floorMod(m.mspX[i] + d, w)); };
    auto typeOrItem = [&]() -> uint8_t& { return mod ? m.mspItem[i] : m.mspType[i]; };
    KeyRequest request;
    switch (keyCode) {
    case kKeyPad4:
        moveX(mod ? -1 : -16);
        break;
    case kKeyPad6:
        moveX(mod ? 1 : 16);
        break;
    case kKeyPad8:
        m.mspY[i] = static_cast<uint8_t>(m.mspY[i] - (mod ? 1 : 16));
        break;
    case kKeyPad2:
        m.mspY[i] = static_cast<uint8_t>(m.mspY[i] + (mod ? 1 : 16));
        break;
    case kKeyPadSubtract:
        --typeOrItem();
        break;
    case kKeyPadAdd:
        ++typeOrItem();
        break;
    case kKeyPadDivide:
        typeOrItem() -= 16;
        break;
    case kKeyPadMultiply:
        typeOrItem() += 16;
        break;
    case kKeyUp:
        m.mspSel = (m.mspSel + 8) % 9;
        break;
    case kKeyDown:
        m.mspSel = (m.mspSel + 1) % 9;
        break;
    case kKeyLeft:
    case kKeyRight:
    case kKeyPageUp:
    case kKeyPageDown:
        request = scrollOrSwitchWorld(s, keyCode);
        break;
    case kKeyE:
        s.mode = kMapEditingMode;
        break;
    case kKeyP:
        s.mode = kMapPointersMode;
        break;
    default:
        break;
    }
    const int c = m.mspX[m.mspSel] / 16;
    if (c > v.mapScroll + 15)
        v.mapScroll = c - 15;
    if (c < v.mapScroll)
        v.mapScroll = c;
    v.mapCurX = c;
    int r = m.mspY[m.mspSel] / 16;
    if (r >= 2) {
        r -= 2;
        if (r < 2)
            r = 0;
    }
    v.mapCurY = r;
    keepViewOnMap(s);
    return request;
}

} // namespace smb3::edit

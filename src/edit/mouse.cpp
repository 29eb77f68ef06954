#include "edit/mouse.h"

#include <algorithm>
#include <cmath>

#include "edit/map_keys.h"

namespace smb3::edit {

using namespace game;
using namespace worldmap;

namespace {

// Mouse positions are rounded to whole pixels before any division.
int px(double v) {
    return static_cast<int>(std::lround(v));
}

// ---- map modes -------------------------------------------------------------

// Limits of a map-mode position: not left of column 0, not above row 0, and (while a
// drag leaves the view) not right of the map's last column.
void limitMapPosition(const EditState& s, int& x, int& y) {
    if (x / 16 < -s.view.mapScroll)
        x = -16 * s.view.mapScroll;
    if (y < 0)
        y = 0;
    const int lastColumn = s.map.lastColumn();
    if (x / 16 + s.view.mapScroll > lastColumn)
        x = 16 * (lastColumn - s.view.mapScroll);
}

void mapTilePress(EditState& s, int button, int shift, int x, int y) {
    const int column = x / 16 + s.view.mapScroll;
    const int row = y / 16;
    uint8_t& square = s.map.mapTile[row][column];
    if (button == kLeftButton) {
        s.view.mapCurX = column;
        s.view.mapCurY = row;
        if (shift == kShift)
            square = s.curTile;
        if (s.tool.visible) {
            if (s.tool.mapToolMode == 0) {
                square = s.tool.mapToolTile;
            } else {
                const uint8_t old = square;
                for (int r = 0; r < kMapRows; ++r)
                    for (int c = 0; c <= s.map.lastColumn() && c < kMapColumns; ++c)
                        if (s.map.mapTile[r][c] == old)
                            s.map.mapTile[r][c] = s.tool.mapToolTile;
            }
        }
    } else if (button == kRightButton) {
        s.curTile = square;
    }
}

void mapSpritePress(EditState& s, int x, int y) {
    if (!s.map.hasSprites())
        return; // nothing to select, nor a drag offset to set
    const int ax = 16 * s.view.mapScroll + x;
    for (int i = 0; i < kSpriteSlots; ++i) {
        const int sx = s.map.mspX[i], sy = s.map.mspY[i];
        if (sx <= ax && ax <= sx + 15 && sy - 32 <= y && y <= sy - 17) {
            s.map.mspSel = i;
            s.dragOfsX = sx - ax;
            s.dragOfsY = sy - y;
            return;
        }
        s.dragOfsX = 0;
        s.dragOfsY = 32;
    }
}

void mapPress(EditState& s, int button, int shift, int x, int y) {
    if (y > 143)
        return;
    limitMapPosition(s, x, y);
    switch (s.mode) {
    case kMapEditingMode:
        mapTilePress(s, button, shift, x, y);
        break;
    case kMapPointersMode:
        selectPointerAt(s.map, x / 16 + s.view.mapScroll, y / 16);
        break;
    case kMapSpritesMode:
        mapSpritePress(s, x, y);
        break;
    default:
        break;
    }
}

void mapDrag(EditState& s, int button, int shift, int x, int y) {
    if (s.mode == kMapEditingMode) {
        mapPress(s, button, shift, x, y);
        return;
    }
    y = std::min(y, 143);
    limitMapPosition(s, x, y);
    if (s.mode == kMapPointersMode) {
        if (s.map.mptCount == 0)
            return;
        s.map.mptScrCol[s.map.mptSel] = static_cast<uint8_t>(x / 16 + s.view.mapScroll);
        s.map.mptRow[s.map.mptSel] = static_cast<int8_t>(y / 16);
        return;
    }
    if (!s.map.hasSprites())
        return;
    const int ax = 16 * s.view.mapScroll + x;
    int newX = ax + s.dragOfsX;
    int newY = y + s.dragOfsY;
    if (button == kLeftButton) { // snap to the grid under the mouse
        newX = 16 * (ax / 16);
        newY = 16 * ((y + 32) / 16);
    }
    const int mapWidthPixels = s.map.mapWidthColumns() * kTilePixels;
    s.map.mspX[s.map.mspSel] = static_cast<uint16_t>(std::clamp(newX, 0, mapWidthPixels - 1));
    s.map.mspY[s.map.mspSel] = static_cast<uint8_t>(std::clamp(newY, 0, 255));
}

// ---- level modes -----------------------------------------------------------

void hitEnemies(EditState& s, int cx, int cy) {
    for (int i = 0; i < s.lvl.lvlEnemyCount; ++i)
        if (enemyFootprint(s.lvl, s.tables, i).contains(cx, cy)) {
            s.lvl.selEnemy = i;
            s.dragOfsX = s.lvl.enemyX[i] - cx;
            s.dragOfsY = s.lvl.enemyY[i] - cy;
            s.mode = kEnemyEditingMode;
        }
}

void hitObjects(EditState& s, int cx, int cy) {
    for (int i = 0; i < s.lvl.lvlObjCount; ++i)
        if (objectFootprint(s.lvl, s.tables, i).contains(cx, cy)) {
            s.lvl.selObj = i;
            s.dragOfsX = s.lvl.objX[i] - cx;
            s.dragOfsY = s.lvl.objY[i] - cy;
            s.mode = kObjectEditingMode;
        }
}

void levelPress(EditState& s, int x, int y) {
    y = std::clamp(y, 0, 240);
    if (x / 16 < -s.lvl.lvlScrollX)
        x = -16 * s.lvl.lvlScrollX;
    const int cx = x / 16 + s.lvl.lvlScrollX;
    const int cy = y / 16 + s.lvl.lvlScrollY;
    if (s.mode == kObjectEditingMode) {
        hitEnemies(s, cx, cy);
        hitObjects(s, cx, cy);
    } else {
        hitObjects(s, cx, cy);
        hitEnemies(s, cx, cy);
    }
}

void limitScroll(level::LevelState& lv) {
    lv.lvlScrollX = std::clamp(lv.lvlScrollX, 0, level::kMaxScrollX);
    lv.lvlScrollY = std::clamp(lv.lvlScrollY, 0, level::kMaxScrollY);
}

void followWithView(level::LevelState& l, const BlockRect& r) {
    if (r.left >= l.lvlScrollX + 16)
        l.lvlScrollX = r.left - 15;
    if (r.right < l.lvlScrollX)
        l.lvlScrollX = r.right;
    if (r.top >= l.lvlScrollY + 15)
        l.lvlScrollY = r.top - 14;
    if (r.bottom < l.lvlScrollY)
        l.lvlScrollY = r.bottom;
    limitScroll(l); // a zero-width footprint at column 0 would otherwise scroll to -1
}

void levelDrag(EditState& s, int x, int y) {
    level::LevelState& l = s.lvl;
    const int cx = x / 16 + l.lvlScrollX;
    const int cy = y / 16 + l.lvlScrollY;
    const uint8_t newX =
        static_cast<uint8_t>(std::clamp(cx + s.dragOfsX, 0, level::kLastLevelColumn));
    const uint8_t newY = static_cast<uint8_t>(std::clamp(cy + s.dragOfsY, 0, level::kLastLevelRow));
    if (s.mode == kObjectEditingMode) {
        if (!l.hasObjects())
            return;
        l.objX[l.selObj] = newX;
        l.objY[l.selObj] = newY;
        followWithView(l, objectFootprint(l, s.tables, l.selObj));
    } else {
        if (!l.hasEnemies())
            return;
        l.enemyX[l.selEnemy] = newX;
        l.enemyY[l.selEnemy] = newY;
        followWithView(l, enemyFootprint(l, s.tables, l.selEnemy));
    }
}

// Centres a footprint of width w and height h (extending l and u beyond the anchor).
void centre(level::LevelState& lv, int x, int y, int w, int h, int l, int u) {
    if (x + w >= lv.lvlScrollX + 17 || x - l < lv.lvlScrollX)
        lv.lvlScrollX = (2 * x + w - l) / 2 - 8;
    if (y + h >= lv.lvlScrollY + 16 || y - u < lv.lvlScrollY)
        lv.lvlScrollY = (2 * y + h - u) / 2 - 7;
}

// What the handlers above do, mode by mode.
struct ModeMouseHelp {
    int mode;
    MouseHelp help;
};
// clang-format off
constexpr ModeMouseHelp kMouseHelp[]{
    {kMapEditingMode,    {"Left click",        "put the cursor on the square"}},
    {kMapEditingMode,    {"Shift+Left click",  "also place the picked tile there"}},
    {kMapEditingMode,    {"Right click",       "pick the square's tile"}},
    {kMapEditingMode,    {"Left click, Map objects shown",
                                               "draw its tile there, or replace all such tiles"}},
    {kMapEditingMode,    {"Drag",              "as a click, on every square passed"}},
    {kMapPointersMode,   {"Click",             "select the pointer on the square"}},
    {kMapPointersMode,   {"Drag",              "move the selected pointer"}},
    {kMapSpritesMode,    {"Click",             "select the sprite there"}},
    {kMapSpritesMode,    {"Left drag",         "move the sprite square by square"}},
    {kMapSpritesMode,    {"Right drag",        "move the sprite pixel by pixel"}},
    {kObjectEditingMode, {"Click",             "select the object there (else the enemy)"}},
    {kObjectEditingMode, {"Drag",              "move what the click selected"}},
    {kEnemyEditingMode,  {"Click",             "select the enemy there (else the object)"}},
    {kEnemyEditingMode,  {"Drag",              "move what the click selected"}},
};
// clang-format on

} // namespace

BlockRect objectFootprint(const level::LevelState& l, const EditTables& t, int i) {
    const int x = l.objX[i], y = l.objY[i];
    if (l.objIs4[i])
        return {x, x + l.objLen[i], y, y + (l.objType[i] % 16)};
    const int set = l.lvlObjSet & 15, bank = l.objBank[i], type = l.objType[i];
    const int w = t.objects.objWidth[set][bank][type], h = t.objects.objHeight[set][bank][type];
    const int left = t.objects.objLeft[set][bank][type], top = t.objects.objTop[set][bank][type];
    return {x - left, x + w - 1, y - top, y + h - 1};
}

BlockRect enemyFootprint(const level::LevelState& l, const EditTables& t, int i) {
    const int x = l.enemyX[i], y = l.enemyY[i], type = l.enemyType[i];
    return {x - t.enemies.enemyLeft[type], x + t.enemies.enemyWidth[type] - 1,
            y - t.enemies.enemyTop[type], y + t.enemies.enemyHeight[type] - 1};
}

void mouseDown(EditState& s, int button, int shift, double x, double y) {
    if (isMapMode(s.mode))
        mapPress(s, button, shift, px(x), px(y));
    else
        levelPress(s, px(x), px(y));
}

void mouseMove(EditState& s, int button, int shift, double x, double y) {
    if (button == 0)
        return;
    if (isMapMode(s.mode))
        mapDrag(s, button, shift, px(x), px(y));
    else
        levelDrag(s, px(x), px(y));
}

void showobject(level::LevelState& lv, const EditTables& t) {
    if (!lv.hasObjects())
        return;
    const int i = lv.selObj;
    const int x = lv.objX[i], y = lv.objY[i];
    if (lv.objIs4[i]) {
        const int w = lv.objLen[i] + 1, h = lv.objType[i] % 16;
        centre(lv, x, y, w, h, 0, 0);
        if (x < lv.lvlScrollX)
            lv.lvlScrollX = x;
        if (y < lv.lvlScrollY)
            lv.lvlScrollY = y;
    } else {
        const int set = lv.lvlObjSet & 15, bank = lv.objBank[i], type = lv.objType[i];
        centre(lv, x, y, t.objects.objWidth[set][bank][type], t.objects.objHeight[set][bank][type],
               t.objects.objLeft[set][bank][type], t.objects.objTop[set][bank][type]);
    }
    limitScroll(lv);
}

std::vector<MouseHelp> mouseHelp(int mode) {
    std::vector<MouseHelp> lines;
    for (const ModeMouseHelp& row : kMouseHelp)
        if (row.mode == mode)
            lines.push_back(row.help);
    return lines;
}

void showenemy(level::LevelState& lv, const EditTables& t) {
    if (!lv.hasEnemies())
        return;
    const int i = lv.selEnemy, type = lv.enemyType[i];
    centre(lv, lv.enemyX[i], lv.enemyY[i], t.enemies.enemyWidth[type], t.enemies.enemyHeight[type],
           t.enemies.enemyLeft[type], t.enemies.enemyTop[type]);
    limitScroll(lv);
}

} // namespace smb3::edit

#include "edit/mouse.h"

#include <algorithm>
#include <span>

#include "edit/map_keys.h"
#include "game/object_sets.h"
#include "level/record_groups.h"

namespace smb3::edit {

using namespace game;
using namespace worldmap;

namespace {

// ---- map modes -------------------------------------------------------------

// Limits of a map-mode position: not left of column 0, not above row 0, and (while a
// drag leaves the view) not right of the map's last column.
void limitMapPosition(const EditState& s, int& x, int& y) {
    if (blockAt(x, s.view.mapScroll) < 0)
        x = -kBlockPixels * s.view.mapScroll;
    if (y < 0)
        y = 0;
    const int lastColumn = s.map.lastColumn();
    if (blockAt(x, s.view.mapScroll) > lastColumn)
        x = kBlockPixels * (lastColumn - s.view.mapScroll);
}

void mapTilePress(EditState& s, int button, int shift, int x, int y) {
    const int column = blockAt(x, s.view.mapScroll);
    const int row = blockAt(y);
    uint8_t& square = s.map.tiles[row][column];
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
                        if (s.map.tiles[r][c] == old)
                            s.map.tiles[r][c] = s.tool.mapToolTile;
            }
        }
    } else if (button == kRightButton) {
        s.curTile = square;
    }
}

void mapSpritePress(EditState& s, int x, int y) {
    if (!s.map.hasSprites())
        return; // nothing to select, nor a drag offset to set
    const int ax = kBlockPixels * s.view.mapScroll + x;
    for (int i = 0; i < kSpriteSlots; ++i) {
        const int sx = s.map.sprites[i].xPixels, top = s.map.sprites[i].yPixels - kSpriteYBias;
        if (sx <= ax && ax < sx + kBlockPixels && top <= y && y < top + kBlockPixels) {
            s.map.spriteSelection.primary = i;
            s.dragOfsX = sx - ax;
            s.dragOfsY = s.map.sprites[i].yPixels - y;
            return;
        }
        s.dragOfsX = 0;
        s.dragOfsY = kSpriteYBias;
    }
}

void mapPress(EditState& s, int button, int shift, int x, int y) {
    if (y >= kMapPixelRows)
        return;
    limitMapPosition(s, x, y);
    switch (s.mode) {
    case kMapEditingMode:
        mapTilePress(s, button, shift, x, y);
        break;
    case kMapPointersMode:
        selectPointerAt(s.map, blockAt(x, s.view.mapScroll), blockAt(y));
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
    y = std::min(y, kMapPixelRows - 1);
    limitMapPosition(s, x, y);
    if (s.mode == kMapPointersMode) {
        if (s.map.pointers.size() == 0)
            return;
        s.map.pointers[s.map.pointerSelection.primary].screenColumn =
            static_cast<uint8_t>(blockAt(x, s.view.mapScroll));
        s.map.pointers[s.map.pointerSelection.primary].row = static_cast<int8_t>(blockAt(y));
        return;
    }
    if (!s.map.hasSprites())
        return;
    const int ax = kBlockPixels * s.view.mapScroll + x;
    int newX = ax + s.dragOfsX;
    int newY = y + s.dragOfsY;
    if (button == kLeftButton) { // snap to the grid under the mouse
        newX = kBlockPixels * blockAt(ax);
        newY = kBlockPixels * blockAt(y + kSpriteYBias);
    }
    const int mapWidthPixels = s.map.mapWidthColumns() * kBlockPixels;
    s.map.sprites[s.map.spriteSelection.primary].xPixels =
        static_cast<uint16_t>(std::clamp(newX, 0, mapWidthPixels - 1));
    s.map.sprites[s.map.spriteSelection.primary].yPixels =
        static_cast<uint8_t>(std::clamp(newY, 0, 255));
}

// ---- level modes -----------------------------------------------------------

// One list of a level mode: its records, its selection, their footprints and the
// mode that edits them.
template <class List> struct ModeList {
    List& list;
    RecordSelection& selection;
    BlockRect (*footprint)(const level::LevelState&, const EditTables&, int);
    int mode;
};

ModeList<level::ObjectList> objectList(level::LevelState& l) {
    return {l.objects, l.objectSelection, objectFootprint, kObjectEditingMode};
}

ModeList<level::EnemyList> enemyList(level::LevelState& l) {
    return {l.enemies, l.enemySelection, enemyFootprint, kEnemyEditingMode};
}

// Calls f with the list the level mode edits.
template <class F> void withLevelList(EditState& s, F f) {
    if (s.mode == kEnemyEditingMode)
        f(enemyList(s.lvl));
    else
        f(objectList(s.lvl));
}

// The last record of the list whose footprint holds block (cx, cy), -1 when none.
template <class List>
int lastRecordAt(const EditState& s, const ModeList<List>& m, int cx, int cy) {
    int hit = -1;
    for (int i = 0; i < m.list.size(); ++i)
        if (m.footprint(s.lvl, s.tables, i).contains(cx, cy))
            hit = i;
    return hit;
}

// The last record of the list whose footprint holds block (cx, cy) becomes the
// primary record (kept with the others when it was selected, else alone), its mode
// the mode, and the drag keeps the block's place on it.
template <class List> bool hitRecords(EditState& s, const ModeList<List>& m, int cx, int cy) {
    const int hit = lastRecordAt(s, m, cx, cy);
    if (hit < 0)
        return false;
    s.levelView.gesture.onGroup = m.selection.contains(hit) && m.selection.count() > 1;
    m.selection.press(hit);
    s.dragOfsX = m.list[hit].column - cx;
    s.dragOfsY = m.list[hit].row - cy;
    s.mode = m.mode;
    return true;
}

bool hitEnemies(EditState& s, int cx, int cy) {
    return hitRecords(s, enemyList(s.lvl), cx, cy);
}

bool hitObjects(EditState& s, int cx, int cy) {
    return hitRecords(s, objectList(s.lvl), cx, cy);
}

// The block of a press, the view's scroll added: left of column 0 counts as column 0,
// the rows as far as the view shows them.
void pressBlock(const EditState& s, int x, int y, int& cx, int& cy) {
    y = std::clamp(y, 0, kBlockPixels * s.viewSize.rows);
    if (blockAt(x, s.levelView.scrollX) < 0)
        x = -kBlockPixels * s.levelView.scrollX;
    cx = blockAt(x, s.levelView.scrollX);
    cy = blockAt(y, s.levelView.scrollY);
}

// Ctrl+click: the record of the mode's list under the mouse added to the selection or
// taken out of it.
void toggleRecordAt(EditState& s, int cx, int cy) {
    withLevelList(s, [&](const auto& m) {
        const int hit = lastRecordAt(s, m, cx, cy);
        if (hit >= 0)
            m.selection.toggle(hit);
    });
}

// The mode's list keeps only its primary record selected.
void keepPrimaryOnly(EditState& s) {
    withLevelList(s, [](const auto& m) { m.selection.select(m.selection.primary); });
}

} // namespace

// One record of the chosen kind on block (cx, cy), at the end of the mode's list,
// selected alone.
KeyRequest placeChosenKind(EditState& s, int cx, int cy) {
    level::LevelState& l = s.lvl;
    const int column = std::clamp(cx, 0, level::kLastLevelColumn);
    const int row = std::clamp(cy, 0, level::kLastLevelRow);
    const levelview::PlaceKind& k = s.levelView.placing;
    if (s.mode == kEnemyEditingMode) {
        const level::Enemy e{k.type, static_cast<uint8_t>(column), static_cast<uint8_t>(row)};
        if (!level::appendRecords(l, std::span(&e, 1), s.roomRule))
            return {KeyRequest::NoRoomToPlace};
        return {};
    }
    const level::LevelObject o =
        level::makeObject(l.objectSet, s.fourByteTable, k.bank, k.type, k.length, column, row);
    if (!level::appendRecords(l, std::span(&o, 1), s.roomRule))
        return {KeyRequest::NoRoomToPlace};
    return {};
}

namespace {

KeyRequest levelPress(EditState& s, int button, int shift, int x, int y) {
    int cx = 0, cy = 0;
    pressBlock(s, x, y, cx, cy);
    levelview::LevelGesture& g = s.levelView.gesture;
    g = {levelview::LevelGesture::None, cx, cy};
    s.dragMoved = false;
    if (s.levelView.placing.active) {
        if (button == kRightButton) {
            s.levelView.placing = {};
            return {};
        }
        if (button == kLeftButton)
            return placeChosenKind(s, cx, cy);
    }
    if (button == kLeftButton && (shift & kCtrl)) {
        toggleRecordAt(s, cx, cy);
        return {};
    }
    bool hit = false;
    if (s.mode == kObjectEditingMode) {
        hit = hitEnemies(s, cx, cy);
        hit = hitObjects(s, cx, cy) || hit;
    } else {
        hit = hitObjects(s, cx, cy);
        hit = hitEnemies(s, cx, cy) || hit;
    }
    g.kind = hit || button != kLeftButton ? levelview::LevelGesture::Drag
                                          : levelview::LevelGesture::Band;
    if (g.kind == levelview::LevelGesture::Band)
        keepPrimaryOnly(s); // a click on ground that holds no record
    return {};
}

// A record dragged past an edge of the view brings the view along, just far enough
// to show its first block past that edge.
void followWithView(levelview::LevelView& v, const BlockRect& r, game::ViewSize view) {
    if (r.left >= v.scrollX + view.columns)
        v.scrollX = r.left - (view.columns - 1);
    if (r.right < v.scrollX)
        v.scrollX = r.right;
    if (r.top >= v.scrollY + view.rows)
        v.scrollY = r.top - (view.rows - 1);
    if (r.bottom < v.scrollY)
        v.scrollY = r.bottom;
    limitLevelScroll(v, view); // a zero-width footprint at column 0 would scroll to -1
}

// A band: every record of the mode's list whose own block lies in the rectangle from
// the pressed block to (cx, cy), both included; a band holding none keeps the primary
// record alone.
void bandSelect(EditState& s, int cx, int cy) {
    const levelview::LevelGesture& g = s.levelView.gesture;
    const BlockRect band{std::min(g.column, cx), std::max(g.column, cx), std::min(g.row, cy),
                         std::max(g.row, cy)};
    withLevelList(s, [&](const auto& m) {
        RecordSelection::Set inside;
        for (int i = 0; i < m.list.size() && i < RecordSelection::kMaxIndices; ++i)
            if (band.contains(m.list[i].column, m.list[i].row))
                inside.set(static_cast<size_t>(i));
        if (inside.none())
            m.selection.select(m.selection.primary);
        else
            m.selection.assign(inside);
    });
}

// Every selected record by the blocks the primary one goes, held inside the level.
void levelDrag(EditState& s, int x, int y) {
    level::LevelState& l = s.lvl;
    const int cx = blockAt(x, s.levelView.scrollX);
    const int cy = blockAt(y, s.levelView.scrollY);
    const levelview::LevelGesture& g = s.levelView.gesture;
    int pressX = 0, pressY = 0;
    pressBlock(s, x, y, pressX, pressY);
    s.dragMoved = s.dragMoved || pressX != g.column || pressY != g.row;
    if (g.kind == levelview::LevelGesture::Band) {
        bandSelect(s, cx, cy);
        return;
    }
    if (g.kind != levelview::LevelGesture::Drag)
        return;
    const int newX = std::clamp(cx + s.dragOfsX, 0, level::kLastLevelColumn);
    const int newY = std::clamp(cy + s.dragOfsY, 0, level::kLastLevelRow);
    withLevelList(s, [&](const auto& m) {
        if (m.list.empty())
            return;
        const auto& primary = m.list[m.selection.primary];
        int dx = newX - primary.column, dy = newY - primary.row;
        level::limitShift(m.list, m.selection, dx, dy);
        for (int i : m.selection.indices(m.list.size())) {
            m.list[i].column = static_cast<uint8_t>(m.list[i].column + dx);
            m.list[i].row = static_cast<uint8_t>(m.list[i].row + dy);
        }
        followWithView(s.levelView, m.footprint(l, s.tables, m.selection.primary), s.viewSize);
    });
}

// A record's block and the blocks it covers around it, as a Footprint counts them.
struct Extent {
    int column, row;
    int width, height, left, top;
};
Extent extentOf(int column, int row, const level::Footprint& f) {
    return {column, row, f.width, f.height, f.left, f.top};
}

// Centres an extent in a view of `view`'s size, along each axis where it reaches out of
// the view.
void centre(levelview::LevelView& v, const Extent& e, game::ViewSize view) {
    if (e.column + e.width >= v.scrollX + view.columns + 1 || e.column - e.left < v.scrollX)
        v.scrollX = (2 * e.column + e.width - e.left) / 2 - view.columns / 2;
    if (e.row + e.height >= v.scrollY + view.rows + 1 || e.row - e.top < v.scrollY)
        v.scrollY = (2 * e.row + e.height - e.top) / 2 - view.rows / 2;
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
    {kObjectEditingMode, {"Ctrl+click",        "add the object to the selection, or take it out"}},
    {kObjectEditingMode, {"Drag from no record", "select the objects in the band"}},
    {kObjectEditingMode, {"Click in a group", "that object alone (a drag moves the group)"}},
    {kObjectEditingMode, {"Click on no record", "only the primary object stays selected"}},
    {kObjectEditingMode, {"Click, a kind chosen", "place one there (right click stops)"}},
    {kEnemyEditingMode,  {"Click",             "select the enemy there (else the object)"}},
    {kEnemyEditingMode,  {"Drag",              "move what the click selected"}},
    {kEnemyEditingMode,  {"Ctrl+click",        "add the enemy to the selection, or take it out"}},
    {kEnemyEditingMode,  {"Drag from no record", "select the enemies in the band"}},
    {kEnemyEditingMode,  {"Click in a group", "that enemy alone (a drag moves the group)"}},
    {kEnemyEditingMode,  {"Click on no record", "only the primary enemy stays selected"}},
    {kEnemyEditingMode,  {"Click, a kind chosen", "place one there (right click stops)"}},
};
// clang-format on

} // namespace

BlockRect objectFootprint(const level::LevelState& l, const EditTables& t, int i) {
    const int x = l.objects[i].column, y = l.objects[i].row;
    if (l.objects[i].hasLength)
        return {x, x + l.objects[i].length, y, y + (l.objects[i].type % 16)};
    const level::Footprint& f =
        t.objects[game::objectSetNumber(l.objectSet)][l.objects[i].bank][l.objects[i].type];
    return {x - f.left, x + f.width - 1, y - f.top, y + f.height - 1};
}

BlockRect enemyFootprint(const level::LevelState& l, const EditTables& t, int i) {
    const int x = l.enemies[i].column, y = l.enemies[i].row;
    const level::Footprint& f = t.enemies[l.enemies[i].type];
    return {x - f.left, x + f.width - 1, y - f.top, y + f.height - 1};
}

// Mouse positions are rounded to whole pixels before any division.
KeyRequest mouseDown(EditState& s, int button, int shift, double x, double y) {
    if (!isMapMode(s.mode))
        return levelPress(s, button, shift, viewPixel(x), viewPixel(y));
    mapPress(s, button, shift, viewPixel(x), viewPixel(y));
    return {};
}

void mouseMove(EditState& s, int button, int shift, double x, double y) {
    if (button == 0)
        return;
    if (isMapMode(s.mode))
        mapDrag(s, button, shift, viewPixel(x), viewPixel(y));
    else
        levelDrag(s, viewPixel(x), viewPixel(y));
}

void mouseUp(EditState& s, int button, int shift, double x, double y) {
    (void)shift;
    levelview::LevelGesture& g = s.levelView.gesture;
    if (isMapMode(s.mode) || button != kLeftButton || g.kind != levelview::LevelGesture::Drag) {
        g.kind = levelview::LevelGesture::None;
        return;
    }
    int cx = 0, cy = 0;
    pressBlock(s, viewPixel(x), viewPixel(y), cx, cy);
    // A click on a record of a group: that record alone. A group dragged away and back
    // stays selected.
    if (g.onGroup && !s.dragMoved && cx == g.column && cy == g.row)
        keepPrimaryOnly(s);
    g.kind = levelview::LevelGesture::None;
}

void limitLevelScroll(levelview::LevelView& v, game::ViewSize view) {
    v.scrollX = std::clamp(v.scrollX, 0, level::maxScrollX(view.columns));
    v.scrollY = std::clamp(v.scrollY, 0, level::maxScrollY(view.rows));
}

void showObject(const level::LevelState& lv, levelview::LevelView& v, const EditTables& t,
                game::ViewSize view) {
    if (!lv.hasObjects())
        return;
    const int i = lv.objectSelection.primary;
    const int x = lv.objects[i].column, y = lv.objects[i].row;
    if (lv.objects[i].hasLength) {
        const int w = lv.objects[i].length + 1, h = lv.objects[i].type % 16;
        centre(v, {x, y, w, h, 0, 0}, view);
        if (x < v.scrollX)
            v.scrollX = x;
        if (y < v.scrollY)
            v.scrollY = y;
    } else {
        const int set = game::objectSetNumber(lv.objectSet);
        centre(v, extentOf(x, y, t.objects[set][lv.objects[i].bank][lv.objects[i].type]), view);
    }
    limitLevelScroll(v, view);
}

// Keeps the table's order; a mode without rows gives an empty list.
std::vector<MouseHelp> mouseHelp(int mode) {
    std::vector<MouseHelp> lines;
    for (const ModeMouseHelp& row : kMouseHelp)
        if (row.mode == mode)
            lines.push_back(row.help);
    return lines;
}

void showEnemy(const level::LevelState& lv, levelview::LevelView& v, const EditTables& t,
               game::ViewSize view) {
    if (!lv.hasEnemies())
        return;
    const int i = lv.enemySelection.primary;
    centre(v, extentOf(lv.enemies[i].column, lv.enemies[i].row, t.enemies[lv.enemies[i].type]),
           view);
    limitLevelScroll(v, view);
}

} // namespace smb3::edit

#include "edit/level_keys.h"

#include "edit/mouse.h"
#include "level/record_groups.h"

namespace smb3::edit {

using namespace game;
using namespace worldmap;

namespace {

// ---- keys of both level modes -------------------------------------------------

KeyRequest scrollColumns(EditState& s, int d) {
    scrollLevel(s.levelView, d, 0, s.viewSize);
    return {};
}

KeyRequest scrollRows(EditState& s, int d) {
    scrollLevel(s.levelView, 0, d, s.viewSize);
    return {};
}

// Changes nothing itself; the request leaves the work to the editor.
KeyRequest nextArea(EditState&, int) {
    return {KeyRequest::NextArea};
}

// Calls f with the list of the level mode and its selection, as showSelection picks
// them.
template <class F> KeyRequest withModeList(EditState& s, F f) {
    level::LevelState& l = s.lvl;
    if (s.mode == kEnemyEditingMode)
        return f(l.enemies, l.enemySelection);
    return f(l.objects, l.objectSelection);
}

// Esc: stops placing when a kind is chosen; else with several records selected keeps
// the primary one alone; else back to the world map.
KeyRequest backToMap(EditState& s, int) {
    if (s.levelView.placing.active) {
        s.levelView.placing = {};
        return {};
    }
    return withModeList(s, [](auto&, RecordSelection& sel) {
        if (sel.count() < 2)
            return KeyRequest{KeyRequest::ExitLevelAfterRedraw};
        sel.select(sel.primary);
        return KeyRequest{};
    });
}

// Page Up/Down: the previous or next record selected alone, scrolled into view; at the
// ends the primary record alone.
KeyRequest selectRecord(EditState& s, int d) {
    return withModeList(s, [&](auto& list, RecordSelection& sel) {
        const int before = sel.primary;
        if (!list.empty())
            moveWithin(sel.primary, d, list.size() - 1);
        sel.select(sel.primary);
        if (sel.primary != before)
            showSelection(s);
        return KeyRequest{};
    });
}

// Shift+Page Up/Down: the previous or next record added to the selection as its primary
// one, scrolled into view; nothing at the ends.
KeyRequest extendSelection(EditState& s, int d) {
    return withModeList(s, [&](auto& list, RecordSelection& sel) {
        int next = sel.primary;
        if (!list.empty())
            moveWithin(next, d, list.size() - 1);
        if (next != sel.primary) {
            sel.extendTo(next);
            showSelection(s);
        }
        return KeyRequest{};
    });
}

// Return: one record of the chosen kind at the block under the mouse while it is over
// the view, else at the view's centre block; nothing while no kind is chosen.
KeyRequest placeHere(EditState& s, int) {
    if (!s.levelView.placing.active)
        return {};
    const levelview::LevelView& v = s.levelView;
    if (s.hoverAt)
        return placeChosenKind(s, blockAt(s.hoverAt->first, v.scrollX),
                               blockAt(s.hoverAt->second, v.scrollY));
    return placeChosenKind(s, v.scrollX + s.viewSize.columns / 2, v.scrollY + s.viewSize.rows / 2);
}

// The keypad digits: every selected record a block along (none when one of them would
// leave the level), the primary one scrolled into view.
KeyRequest moveRecords(EditState& s, int dx, int dy) {
    return withModeList(s, [&](auto& list, RecordSelection& sel) {
        if (!list.empty()) {
            level::moveSelection(list, sel, dx, dy);
            showSelection(s);
        }
        return KeyRequest{};
    });
}

KeyRequest moveRecordX(EditState& s, int d) {
    return moveRecords(s, d, 0);
}

KeyRequest moveRecordY(EditState& s, int d) {
    return moveRecords(s, 0, d);
}

// Space: the other level mode, with its selection scrolled into view.
KeyRequest goToLevelMode(EditState& s, int mode) {
    // The mode has to change first, because showSelection reads it to decide between object and
    // enemy.
    s.mode = mode;
    showSelection(s);
    return {};
}

// ---- Object Editing (every key does nothing in a level without objects) -------

// Bank and type change together, modulo 2048. A result whose first record byte
// would be 0xFF (bank 7, row 31) would end the list in the file: refused. A new type
// that needs a length byte the level has no room for is refused too, and said so.
KeyRequest changeObjectType(EditState& s, int step) {
    level::LevelState& l = s.lvl;
    if (!l.hasObjects())
        return {};
    const int o = l.objectSelection.primary;
    const int v = floorMod(l.objects[o].bank * 256 + l.objects[o].type + step, 2048);
    const int bank = v / 256;
    if (level::endsObjectList(bank, l.objects[o].row))
        return {};
    if (!level::retypeObject(l, o, bank, v % 256, s.fourByteTable, s.roomRule))
        return {KeyRequest::NoRoomForLengthByte};
    return {};
}

KeyRequest changeObjectLength(EditState& s, int step) {
    level::LevelState& l = s.lvl;
    if (!l.hasObjects())
        return {};
    level::LevelObject& o = l.objects[l.objectSelection.primary];
    if (o.hasLength)
        o.length = static_cast<uint8_t>(o.length + step);
    return {};
}

// ---- Enemy Editing (every key does nothing in a level without enemies) --------

KeyRequest changeEnemyType(EditState& s, int step) {
    level::LevelState& l = s.lvl;
    if (!l.hasEnemies())
        return {};
    const int type = floorMod(l.enemies[l.enemySelection.primary].type + step, 256);
    if (!level::endsEnemyList(type))
        l.enemies[l.enemySelection.primary].type = static_cast<uint8_t>(type);
    return {};
}

// ---- the tables ---------------------------------------------------------------

using enum Mods;

// clang-format off
constexpr KeyRow kSharedLevelRows[]{
    {{kKeyLeft},  Any,  "scroll a column left",          scrollColumns, -1},
    {{kKeyRight}, Any,  "scroll a column right",         scrollColumns, 1},
    {{kKeyUp},    Any,  "scroll a row up",               scrollRows, -1},
    {{kKeyDown},  Any,  "scroll a row down",             scrollRows, 1},
    {{kKeyB},     None, "go to the next area",           nextArea},
    {{kKeyEsc},   Any,  "stop placing, else select one of several, else back to the map",
     backToMap},
    {{kKeyS},     Any,  "show or hide the level sheets", toggleSheets},
};

constexpr KeyRow kObjectRows[]{
    {{kKeyPageUp},     Shift, "add the previous object to the selection", extendSelection, -1},
    {{kKeyPageDown},   Shift, "add the next object to the selection", extendSelection, 1},
    {{kKeyPageUp},     Any,  "select the previous object alone", selectRecord, -1},
    {{kKeyPageDown},   Any,  "select the next object alone",    selectRecord, 1},
    {kPad8Keys,        Any,  "move the object up",              moveRecordY, -1, "move * up"},
    {kPad2Keys,        Any,  "move the object down",            moveRecordY, 1, "move * down"},
    {kPad4Keys,        Any,  "move the object left",            moveRecordX, -1, "move * left"},
    {kPad6Keys,        Any,  "move the object right",           moveRecordX, 1, "move * right"},
    {kPadSubtractKeys, None, "previous object (bank and type)", changeObjectType, -1},
    {kPadAddKeys,      None, "next object",                     changeObjectType, 1},
    {kPadDivideKeys,   None, "object 16 back",                  changeObjectType, -16},
    {kPadMultiplyKeys, None, "object 16 on",                    changeObjectType, 16},
    {kPadSubtractKeys, Held, "shorter (a 4-byte object)",       changeObjectLength, -1},
    {kPadAddKeys,      Held, "longer (a 4-byte object)",        changeObjectLength, 1},
    {kPadDivideKeys,   Held, "16 shorter (a 4-byte object)",    changeObjectLength, -16},
    {kPadMultiplyKeys, Held, "16 longer (a 4-byte object)",     changeObjectLength, 16},
    {{kKeySpace},      Any,  "Enemy Editing mode",              goToLevelMode, kEnemyEditingMode},
    {{kKeyDelete},     Any,  "delete the object",               deleteSelected, 0, "delete *"},
    {{kKeyInsert},     Any,  "add a copy of the object after it", duplicateSelected, 0,
     "duplicate *"},
    {{kKeyD},          Ctrl, "add a copy, as Insert",           duplicateSelected, 0, "duplicate *"},
    {{kKeyA},          Ctrl, "select every object",             selectAll},
    {kEnterKeys,       Any,  "place the chosen kind under the mouse (else mid-view)", placeHere,
     0, "place object"},
};

constexpr KeyRow kEnemyRows[]{
    {{kKeyPageUp},     Shift, "add the previous enemy to the selection", extendSelection, -1},
    {{kKeyPageDown},   Shift, "add the next enemy to the selection", extendSelection, 1},
    {{kKeyPageUp},     Any, "select the previous enemy alone", selectRecord, -1},
    {{kKeyPageDown},   Any, "select the next enemy alone", selectRecord, 1},
    {kPad8Keys,        Any, "move the enemy up",         moveRecordY, -1, "move * up"},
    {kPad2Keys,        Any, "move the enemy down",       moveRecordY, 1, "move * down"},
    {kPad4Keys,        Any, "move the enemy left",       moveRecordX, -1, "move * left"},
    {kPad6Keys,        Any, "move the enemy right",      moveRecordX, 1, "move * right"},
    {kPadSubtractKeys, Any, "previous enemy type",       changeEnemyType, -1},
    {kPadAddKeys,      Any, "next enemy type",           changeEnemyType, 1},
    {kPadDivideKeys,   Any, "enemy type 16 back",        changeEnemyType, -16},
    {kPadMultiplyKeys, Any, "enemy type 16 on",          changeEnemyType, 16},
    {{kKeySpace},      Any, "Object Editing mode",       goToLevelMode, kObjectEditingMode},
    {{kKeyDelete},     Any, "delete the enemy",          deleteSelected, 0, "delete *"},
    {{kKeyInsert},     Any, "add a copy of the enemy after it", duplicateSelected, 0,
     "duplicate *"},
    {{kKeyD},          Ctrl, "add a copy, as Insert",    duplicateSelected, 0, "duplicate *"},
    {{kKeyA},          Ctrl, "select every enemy",       selectAll},
    {kEnterKeys,       Any, "place the chosen kind under the mouse (else mid-view)", placeHere,
     0, "place enemy"},
};
// clang-format on

constexpr ModeKeys kObjectKeys{kObjectRows, kSharedLevelRows};
// Neither level mode sets afterKey, so keyDown does nothing more once the row's action has run.
constexpr ModeKeys kEnemyKeys{kEnemyRows, kSharedLevelRows};

} // namespace

KeyRequest selectAll(EditState& s, int) {
    return withModeList(s, [&](auto& list, RecordSelection& sel) {
        RecordSelection::Set all;
        for (int i = 0; i < list.size() && i < RecordSelection::kMaxIndices; ++i)
            all.set(static_cast<size_t>(i));
        sel.assign(all);
        return KeyRequest{};
    });
}

void scrollLevel(levelview::LevelView& v, int columns, int rows, game::ViewSize view) {
    moveWithin(v.scrollX, columns, level::maxScrollX(view.columns));
    moveWithin(v.scrollY, rows, level::maxScrollY(view.rows));
}

void showSelection(EditState& s) {
    if (s.mode == kEnemyEditingMode)
        showEnemy(s.lvl, s.levelView, s.tables, s.viewSize);
    else
        showObject(s.lvl, s.levelView, s.tables, s.viewSize);
}

KeyRequest deleteSelected(EditState& s, int) {
    if (s.mode == kEnemyEditingMode)
        level::deleteSelection(s.lvl.enemies, s.lvl.enemySelection);
    else
        level::deleteSelection(s.lvl.objects, s.lvl.objectSelection);
    showSelection(s);
    return {};
}

KeyRequest duplicateSelected(EditState& s, int) {
    level::LevelState& l = s.lvl;
    const bool enemies = s.mode == kEnemyEditingMode;
    if (enemies ? !l.hasEnemies() : !l.hasObjects())
        return {};
    const level::ListKind list = enemies ? level::ListKind::Enemies : level::ListKind::Objects;
    if (!level::duplicateSelection(l, list, s.roomRule))
        return {enemies ? KeyRequest::NoRoomForEnemy : KeyRequest::NoRoomForObject};
    showSelection(s);
    return {};
}

// The table is a constant that lives as long as the program, so keysOfMode can hand out its
// address.
const ModeKeys& objectKeys() {
    return kObjectKeys;
}

const ModeKeys& enemyKeys() {
    return kEnemyKeys;
}

} // namespace smb3::edit

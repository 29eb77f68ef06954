/*
 * Carries out the keys of the three map modes and binds them in tables. An action changes just
 * what its key is about, such as a tile, a pointer, a sprite or the scroll position, or returns a
 * request; the mode's after-key function then brings the view and cursor in line and clamps them
 * to the map. The modes share one cursor and one scroll position, so each starts where the last
 * one left them. The tile actions index the map by that cursor, which is why the clamping comes
 * last.
 */
#include "edit/map_keys.h"

namespace smb3::edit {

using namespace game;
using namespace worldmap;

namespace {

// Returns a reference, so assigning to it edits the map. The cursor must be inside the map;
// keepViewOnMap sees to that after the keys.
uint8_t& tileUnderCursor(EditState& s) {
    return s.map.tiles[s.view.mapCurY][s.view.mapCurX];
}

// Keeps the view and the cursor inside the map after a follow rule.
void keepViewOnMap(EditState& s) {
    s.view.mapScroll = std::clamp(s.view.mapScroll, 0, s.map.maxScrollFor(s.viewSize.columns));
    s.view.mapCurX = std::clamp(s.view.mapCurX, 0, s.map.lastColumn());
    s.view.mapCurY = std::clamp(s.view.mapCurY, 0, kMapRows - 1);
}

// Scrolls the view just far enough to show `column` and puts the cursor on
// (column, row).
void cursorTo(EditState& s, int column, int row) {
    mapview::MapView& v = s.view;
    // Past the right edge the column becomes the last one shown: with a 16-column view, column 20
    // gives scroll 20 - 15 = 5. Nothing is clamped here, so callers run keepViewOnMap afterwards.
    if (column > lastViewColumn(v.mapScroll, s.viewSize.columns))
        v.mapScroll = column - (s.viewSize.columns - 1);
    if (column < v.mapScroll)
        v.mapScroll = column;
    v.mapCurX = column;
    v.mapCurY = row;
}

// ---- keys of every map mode ---------------------------------------------------

KeyRequest scrollBy(EditState& s, int columns) {
    scrollMap(s, columns);
    return {};
}

// Leaves the state alone and asks the caller to load the world. The first and last worlds do not
// wrap round: a step beyond them is no request. The after-key function still runs before the load,
// on the map of the old world.
KeyRequest switchWorld(EditState& s, int step) {
    const int world = s.map.curWorld + step;
    if (world < 1 || world > kWorldCount)
        return {};
    return {KeyRequest::LoadWorld, world};
}

KeyRequest toggleHeaderCount(EditState& s, int) {
    s.view.countHeader = !s.view.countHeader;
    return {};
}

KeyRequest goToMode(EditState& s, int mode) {
    s.mode = mode;
    return {};
}

// ---- Map Editing --------------------------------------------------------------

KeyRequest moveCursorX(EditState& s, int d) {
    // Stops at the map's edges and does not scroll; afterTileKey lets the view follow.
    moveWithin(s.view.mapCurX, d, s.map.lastColumn());
    return {};
}

KeyRequest moveCursorY(EditState& s, int d) {
    moveWithin(s.view.mapCurY, d, kMapRows - 1);
    return {};
}

KeyRequest changeTile(EditState& s, int d) {
    // The cast wraps within a byte: tile 0 stepped back gives 255, and 250 stepped on by 16 gives
    // 10.
    tileUnderCursor(s) = static_cast<uint8_t>(tileUnderCursor(s) + d);
    return {};
}

KeyRequest placeTile(EditState& s, int) {
    tileUnderCursor(s) = s.curTile;
    return {};
}

KeyRequest pickTile(EditState& s, int) {
    s.curTile = tileUnderCursor(s);
    return {};
}

KeyRequest goToPointerOnCursor(EditState& s, int) {
    s.mode = kMapPointersMode;
    // When no pointer stands on the cursor, the earlier selection stays. The cursor is left where
    // it is until the next key in Map Pointers mode, when afterPointerKey moves it to the selected
    // pointer.
    selectPointerAt(s.map, s.view.mapCurX, s.view.mapCurY);
    return {};
}

void afterTileKey(EditState& s, int keyCode) {
    // Keys beyond the cursor block bring a cursor that left the view one column back
    // towards it.
    mapview::MapView& v = s.view;
    // The arrow keys have codes 37 to 40 and are left out, or scrolling away from the cursor would
    // be undone at once. Any higher code counts, bound or not, and shifts the view one column per
    // key, so after a whole-screen scroll it takes several keys to bring the cursor back into
    // view.
    if (keyCode > kKeyDown) {
        if (v.mapCurX > lastViewColumn(v.mapScroll, s.viewSize.columns) &&
            v.mapScroll < s.map.maxScrollFor(s.viewSize.columns))
            ++v.mapScroll;
        if (v.mapCurX < v.mapScroll && v.mapScroll > 0)
            --v.mapScroll;
    }
    keepViewOnMap(s);
}

// ---- Map Pointers (every key does nothing in a world without pointers) --------

bool havePointers(const EditState& s) {
    return s.map.pointers.size() > 0;
}

KeyRequest movePointerColumn(EditState& s, int d) {
    if (havePointers(s)) {
        uint8_t& column = s.map.pointers[s.map.pointerSelection.primary].screenColumn;
        // Wraps round the map's width: on a 16-column map, column 0 moved left becomes 15. The sum
        // is taken as an int, so it can go below 0 before floorMod brings it back into range.
        column = static_cast<uint8_t>(floorMod(column + d, s.map.lastColumn() + 1));
    }
    return {};
}

KeyRequest movePointerRow(EditState& s, int d) {
    if (havePointers(s)) {
        int8_t& row = s.map.pointers[s.map.pointerSelection.primary].row;
        // Wraps between the top and bottom rows: row 0 moved up becomes kMapRows - 1. A row
        // outside the map is brought into range by the same step.
        row = static_cast<int8_t>(floorMod(row + d, kMapRows));
    }
    return {};
}

KeyRequest selectPointer(EditState& s, int d) {
    // Wraps round the list: with 3 pointers, going back from 0 selects 2. The check also keeps
    // floorMod from dividing by a size of 0. afterPointerKey then shows the new selection.
    if (havePointers(s))
        s.map.pointerSelection.primary =
            floorMod(s.map.pointerSelection.primary + d, s.map.pointers.size());
    return {};
}

KeyRequest enterPointerLevel(EditState& s, int) {
    // EnterLevel makes keyDown skip afterPointerKey, so scroll and cursor stay as they were. With
    // no pointers the empty request lets it run as usual.
    return havePointers(s) ? KeyRequest{KeyRequest::EnterLevel} : KeyRequest{};
}

KeyRequest editPointer(EditState& s, int) {
    // The dialog is left to the caller, so afterPointerKey has already put the cursor on the
    // pointer when it opens.
    return havePointers(s) ? KeyRequest{KeyRequest::EditMapPointer} : KeyRequest{};
}

// Ties the cursor to the selected pointer after each key, even when the key only scrolled.
// Scrolling therefore lasts only while the pointer stays in view; a step that would hide it is
// pulled back.
void afterPointerKey(EditState& s, int) {
    if (havePointers(s)) {
        const int p = s.map.pointerSelection.primary;
        cursorTo(s, s.map.pointers[p].screenColumn, s.map.pointers[p].row);
    }
    // Must follow cursorTo: a pointer's stored column or row may lie outside the map, and the
    // cursor would take it over.
    keepViewOnMap(s);
}

// ---- Map Sprites (every key does nothing in a world without sprites) ----------

KeyRequest moveSpriteX(EditState& s, int d) {
    if (!s.map.hasSprites())
        return {};
    uint16_t& x = s.map.sprites[s.map.spriteSelection.primary].xPixels;
    // Wraps round the map's width in pixels: on a map 256 pixels wide, x 0 moved a pixel left
    // becomes 255.
    x = static_cast<uint16_t>(floorMod(x + d, s.map.mapWidthColumns() * kBlockPixels));
    return {};
}

KeyRequest moveSpriteY(EditState& s, int d) {
    if (!s.map.hasSprites())
        return {};
    uint8_t& y = s.map.sprites[s.map.spriteSelection.primary].yPixels;
    // Unlike x, y wraps at the byte's range and not at the map's height: 0 moved up a pixel
    // becomes 255. The cursor is still held inside the map by afterSpriteKey.
    y = static_cast<uint8_t>(y + d);
    return {};
}

KeyRequest changeSpriteType(EditState& s, int d) {
    if (!s.map.hasSprites())
        return {};
    uint8_t& type = s.map.sprites[s.map.spriteSelection.primary].type;
    // Wraps within the byte, so type 0 stepped back gives 255 and every value can be reached.
    type = static_cast<uint8_t>(type + d);
    return {};
}

KeyRequest changeSpriteItem(EditState& s, int d) {
    if (!s.map.hasSprites())
        return {};
    uint8_t& item = s.map.sprites[s.map.spriteSelection.primary].item;
    // Works on the same keypad keys as the type, which the table tells apart by whether a modifier
    // is held; it wraps within the byte too.
    item = static_cast<uint8_t>(item + d);
    return {};
}

KeyRequest selectSprite(EditState& s, int d) {
    if (s.map.hasSprites())
        s.map.spriteSelection.primary = floorMod(s.map.spriteSelection.primary + d, kSpriteSlots);
    return {};
}

// Puts the cursor on the square that belongs to the selected sprite after each key, so as with
// pointers the view cannot be scrolled away from it.
void afterSpriteKey(EditState& s, int) {
    if (!s.map.hasSprites()) {
        keepViewOnMap(s);
        return;
    }
    const int i = s.map.spriteSelection.primary;
    // A sprite stands two rows below its square; the top rows stay on row 0.
    int row = s.map.sprites[i].yPixels / kBlockPixels;
    // Sprite row 5 gives cursor row 3, while rows 2 and 3 both give row 0 because the result would
    // be below 2.
    if (row >= 2) {
        row -= 2;
        if (row < 2)
            row = 0;
    }
    // The division rounds down, so pixel moves within one column leave the cursor where it is.
    cursorTo(s, s.map.sprites[i].xPixels / kBlockPixels, row);
    keepViewOnMap(s);
}

// ---- the tables ---------------------------------------------------------------

using enum Mods;

// clang-format off
constexpr KeyRow kSharedMapRows[]{
    {{kKeyPageUp},   Any, "previous world",                switchWorld, -1},
    {{kKeyPageDown}, Any, "next world",                    switchWorld, 1},
    {{kKeyS},        Any, "show or hide the level sheets", toggleSheets},
};

// The Shift rows for Left and Right must stay above their Any rows, which would otherwise take the
// key first. A screen here is kViewColumns columns, whatever the size of the view.
constexpr KeyRow kTileRows[]{
    {kPad8Keys,        Any,   "move the cursor up",                      moveCursorY, -1},
    {kPad2Keys,        Any,   "move the cursor down",                    moveCursorY, 1},
    {kPad4Keys,        Any,   "move the cursor left",                    moveCursorX, -1},
    {kPad6Keys,        Any,   "move the cursor right",                   moveCursorX, 1},
    {kPadSubtractKeys, Any,   "previous tile under the cursor",          changeTile, -1},
    {kPadAddKeys,      Any,   "next tile under the cursor",              changeTile, 1},
    {kPadDivideKeys,   Any,   "tile 16 back under the cursor",           changeTile, -16},
    {kPadMultiplyKeys, Any,   "tile 16 on under the cursor",             changeTile, 16},
    {kEnterKeys,       Any,   "put the picked tile under the cursor",    placeTile},
    {kPadDecimalKeys,  Any,   "pick the tile under the cursor",          pickTile},
    {{kKeyLeft},       Shift, "scroll a screen left",                    scrollBy, -kViewColumns},
    {{kKeyLeft},       Any,   "scroll a column left",                    scrollBy, -1},
    {{kKeyRight},      Shift, "scroll a screen right",                   scrollBy, kViewColumns},
    {{kKeyRight},      Any,   "scroll a column right",                   scrollBy, 1},
    {{kKeyH},          Any,   "offsets with/without the 16-byte header", toggleHeaderCount},
    {{kKeyP},          Any,   "Map Pointers mode, at the cursor",        goToPointerOnCursor},
    {{kKeyE},          Any,   "Map Sprites mode",                        goToMode, kMapSpritesMode},
};

// Up and Down select here, while the keypad digits move the record. P and E each lead to a
// different mode than in the other two tables where that mode is already shown.
constexpr KeyRow kPointerRows[]{
    {{kKeyUp},    Any, "select the previous pointer",             selectPointer, -1},
    {{kKeyDown},  Any, "select the next pointer",                 selectPointer, 1},
    {kPad8Keys,   Any, "move the pointer up",                     movePointerRow, -1},
    {kPad2Keys,   Any, "move the pointer down",                   movePointerRow, 1},
    {kPad4Keys,   Any, "move the pointer left",                   movePointerColumn, -1},
    {kPad6Keys,   Any, "move the pointer right",                  movePointerColumn, 1},
    {kEnterKeys,  Any, "edit where the pointer leads",            editPointer},
    {{kKeySpace}, Any, "enter the pointer's level",               enterPointerLevel},
    {{kKeyLeft},  Any, "scroll a column left",                    scrollBy, -1},
    {{kKeyRight}, Any, "scroll a column right",                   scrollBy, 1},
    {{kKeyH},     Any, "offsets with/without the 16-byte header", toggleHeaderCount},
    {{kKeyP},     Any, "Map Editing mode",                        goToMode, kMapEditingMode},
    {{kKeyE},     Any, "Map Sprites mode",                        goToMode, kMapSpritesMode},
};

// Each None row has a Held partner for the same key. The two never both fit, so their order does
// not matter.
constexpr KeyRow kSpriteRows[]{
    {{kKeyUp},         Any,  "select the previous sprite",     selectSprite, -1},
    {{kKeyDown},       Any,  "select the next sprite",         selectSprite, 1},
    {kPad8Keys,        None, "move the sprite up a square",    moveSpriteY, -kBlockPixels},
    {kPad8Keys,        Held, "move the sprite up a pixel",     moveSpriteY, -1},
    {kPad2Keys,        None, "move the sprite down a square",  moveSpriteY, kBlockPixels},
    {kPad2Keys,        Held, "move the sprite down a pixel",   moveSpriteY, 1},
    {kPad4Keys,        None, "move the sprite left a square",  moveSpriteX, -kBlockPixels},
    {kPad4Keys,        Held, "move the sprite left a pixel",   moveSpriteX, -1},
    {kPad6Keys,        None, "move the sprite right a square", moveSpriteX, kBlockPixels},
    {kPad6Keys,        Held, "move the sprite right a pixel",  moveSpriteX, 1},
    {kPadSubtractKeys, None, "previous sprite type",           changeSpriteType, -1},
    {kPadAddKeys,      None, "next sprite type",               changeSpriteType, 1},
    {kPadDivideKeys,   None, "sprite type 16 back",            changeSpriteType, -16},
    {kPadMultiplyKeys, None, "sprite type 16 on",              changeSpriteType, 16},
    {kPadSubtractKeys, Held, "previous item",                  changeSpriteItem, -1},
    {kPadAddKeys,      Held, "next item",                      changeSpriteItem, 1},
    {kPadDivideKeys,   Held, "item 16 back",                   changeSpriteItem, -16},
    {kPadMultiplyKeys, Held, "item 16 on",                     changeSpriteItem, 16},
    {{kKeyLeft},       Any,  "scroll a column left",           scrollBy, -1},
    {{kKeyRight},      Any,  "scroll a column right",          scrollBy, 1},
    {{kKeyE},          Any,  "Map Editing mode",               goToMode, kMapEditingMode},
    {{kKeyP},          Any,  "Map Pointers mode",              goToMode, kMapPointersMode},
};
// clang-format on

constexpr ModeKeys kTileKeys{kTileRows, kSharedMapRows, afterTileKey};
// The after-key function also runs for keys without a row, so even an unbound key brings the view
// back to the selected pointer.
constexpr ModeKeys kPointerKeys{kPointerRows, kSharedMapRows, afterPointerKey};
constexpr ModeKeys kSpriteKeys{kSpriteRows, kSharedMapRows, afterSpriteKey};

} // namespace

// Moves the view alone and leaves the cursor, which may end up outside it. A scroll position
// already past the limit is not moved by a step right, but a step left brings it back.
void scrollMap(EditState& s, int columns) {
    moveWithin(s.view.mapScroll, columns, s.map.maxScrollFor(s.viewSize.columns));
}

// The search does not stop at a match: when several pointers share the square, the last in the
// list is selected. With no match the selection is unchanged.
void selectPointerAt(WorldMap& map, int column, int row) {
    for (int i = 0; i < map.pointers.size(); ++i)
        if (map.pointers[i].screenColumn == column && map.pointers[i].row == row)
            map.pointerSelection.primary = i;
}

// The table lives as long as the program, so keysOfMode can hand out its address.
const ModeKeys& mapTileKeys() {
    return kTileKeys;
}

const ModeKeys& mapPointerKeys() {
    return kPointerKeys;
}

const ModeKeys& mapSpriteKeys() {
    return kSpriteKeys;
}

} // namespace smb3::edit

#pragma once

#include <cstdint>

// The level view's state: where it stands, what a click places and what the mouse
// started. The window's, beside the level it shows; never saved nor undone.
namespace smb3::levelview {

// The kind a left click in the level adds, chosen in the object palette: bank and type
// of an object (the length byte for a 4-byte kind), or an enemy's type.
struct PlaceKind {
    bool active = false;
    uint8_t bank = 0;
    uint8_t type = 0;
    uint8_t length = 0;

    bool operator==(const PlaceKind&) const = default;
};

// What the last press in the level view started, for the moves while the button is
// held and the release: a drag of the selection, a band from block (column, row), or
// nothing. A press on a record selected with others keeps the group for a drag; a
// release on the pressed block with no move to another block selects that record alone.
struct LevelGesture {
    enum Kind { None, Drag, Band };
    Kind kind = Drag;
    int column = 0, row = 0;
    bool onGroup = false; // the press fell on a record selected with others

    bool operator==(const LevelGesture&) const = default;
};

// Where the level view stands and what the mouse holds in it: the window's, never
// saved nor undone (undo brings the scroll back through the history's places).
struct LevelView {
    int scrollX = 0; // the view's left column in blocks, 0 to level::maxScrollX
    int scrollY = 0; // its top row, 0 to maxScrollY
    PlaceKind placing;
    LevelGesture gesture;

    bool operator==(const LevelView&) const = default;
};

} // namespace smb3::levelview

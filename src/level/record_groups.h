#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "game/record_selection.h"
#include "level/four_byte_table.h"
#include "level/level_data.h"
#include "level/list_room.h"

namespace smb3::level {

// Edits of every selected record of one list of a level at once. Each is whole or
// nothing: a group that would leave the level, or copies or new records the list has
// no room for, change nothing. An edit that needs more bytes than a list's room asks
// the RoomRule given (without one, the room is all there is). Columns 0-255 and rows
// 0-26 are the level's.

// Every selected record `dx` columns and `dy` rows along. False, moving none, when one
// of them would go left of column 0 or above row 0, or further right than column 255
// or down than row 26 (a record already beyond them may still come back).
bool moveSelection(ObjectList& list, const game::RecordSelection& sel, int dx, int dy);
bool moveSelection(EnemyList& list, const game::RecordSelection& sel, int dx, int dy);

// A drag of the selection by (dx, dy) blocks held so that every selected record stays
// inside the level: the shift it may take.
void limitShift(const ObjectList& list, const game::RecordSelection& sel, int& dx, int& dy);
void limitShift(const EnemyList& list, const game::RecordSelection& sel, int& dx, int& dy);

// Takes out every selected record; the record now at the primary one's place (or the
// last one) is selected alone.
void deleteSelection(ObjectList& list, game::RecordSelection& sel);
void deleteSelection(EnemyList& list, game::RecordSelection& sel);

// A copy of each selected record of `list` one block to the right, right after its
// record; the copies become the selection, the primary one's copy primary. False without
// room for them all (the list's room, or what `rule` gives).
bool duplicateSelection(LevelState& lvl, ListKind list, const RoomRule* rule = nullptr);

// `records` added at the end of their list and made its selection, the last one primary.
// False without room for them all (or for none given).
bool appendRecords(LevelState& lvl, std::span<const LevelObject> records,
                   const RoomRule* rule = nullptr);
bool appendRecords(LevelState& lvl, std::span<const Enemy> records, const RoomRule* rule = nullptr);

// Whether the list has room for `records` more (bytes and a count of 255).
bool roomFor(const LevelState& lvl, std::span<const LevelObject> records,
             const RoomRule* rule = nullptr);
bool roomFor(const LevelState& lvl, std::span<const Enemy> records, const RoomRule* rule = nullptr);

// Copies of the selected records of a list, in list order.
template <class List> auto selectedRecords(const List& list, const game::RecordSelection& sel) {
    std::vector<std::remove_cvref_t<decltype(list[0])>> out;
    for (int i : sel.indices(list.size()))
        out.push_back(list[i]);
    return out;
}

// Whether duplicateSelection would copy: something is selected and the list has room
// for a copy of each.
bool roomToDuplicate(const LevelState& lvl, ListKind list, const RoomRule* rule = nullptr);

// A new object of bank and type at (column, row): it has a length byte, `length`, when
// its kind has one in `objectSet`.
LevelObject makeObject(int objectSet, const FourByteTable& fourByteTable, int bank, int type,
                       int length, int column, int row);

// Every selected object takes bank and type; sizes follow the types as for one record
// (a new length byte starts at 0, a dropped one is gone). False, changing nothing, when
// the list has no room for the added length bytes or a record would end the list
// (bank 7 at row 31).
bool retypeSelection(LevelState& lvl, int bank, int type, const FourByteTable& fourByteTable,
                     const RoomRule* rule = nullptr);
// Whether `bank` would make a selected object end the list: one of them is on row 31.
bool retypeEndsList(const LevelState& lvl, int bank);
// Every selected enemy takes type (not FF).
bool retypeEnemySelection(LevelState& lvl, int type);

} // namespace smb3::level

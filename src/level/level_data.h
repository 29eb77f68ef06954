#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/header_fields.h"
#include "game/record_list.h"
#include "game/record_selection.h"
#include "game/view_size.h"
#include "level/four_byte_table.h"
#include "level/level_address.h"
#include "rom/rom_file.h"

namespace smb3::level {

class RoomRule; // level/list_room.h: how a list gets more bytes than its room

constexpr int kMaxRecords = 255;
constexpr int kLevelRows = 27; // rows 0-26 of a level
constexpr int kLastLevelRow = kLevelRows - 1;
constexpr int kLevelColumns = 256;
constexpr int kLastLevelColumn = kLevelColumns - 1;
// The game-sized view's left column (0-240) and top row (0-12).
constexpr int kMaxScrollX = kLevelColumns - game::kGameViewColumns;
constexpr int kMaxScrollY = kLevelRows - game::kGameViewRows;

// The largest left column (top row) of a view `viewColumns` wide (`viewRows` high):
// 0 when the view holds every column (row) of a level.
constexpr int maxScrollX(int viewColumns) {
    return std::max(0, kLevelColumns - viewColumns);
}
constexpr int maxScrollY(int viewRows) {
    return std::max(0, kLevelRows - viewRows);
}

// An object record's first byte: its bank in the top three bits, its row in the low five.
constexpr uint8_t bankRowByte(int bank, int row) {
    return static_cast<uint8_t>(bank * 32 + row);
}

// The byte that ends a list in the file. An object record starts with its bankRowByte,
// so one of bank 7 at row 31 would end the object list; an enemy record starts with
// its type.
constexpr uint8_t kListEnd = 0xFF;
constexpr bool endsObjectList(int bank, int row) {
    return bank == 7 && row == 31;
}
constexpr bool endsEnemyList(int type) {
    return type == kListEnd;
}

// One object record: its place in blocks, its bank (0-7) and type, and the length
// byte of a 4-byte record. Whether it has that byte follows its type.
struct LevelObject {
    uint8_t row = 0;
    uint8_t bank = 0;
    uint8_t column = 0;
    uint8_t type = 0;
    uint8_t length = 0;
    bool hasLength = false;

    int size() const { return hasLength ? 4 : 3; } // bytes in the file
    bool operator==(const LevelObject&) const = default;
};

// One enemy record, 3 bytes in the file.
struct Enemy {
    uint8_t type = 0;
    uint8_t column = 0; // blocks
    uint8_t row = 0;

    static constexpr int size() { return 3; }
    bool operator==(const Enemy&) const = default;
};

using ObjectList = game::RoomedList<LevelObject, kMaxRecords + 1>;
using EnemyList = game::RoomedList<Enemy, kMaxRecords + 1>;

// What Save writes of a level: where it was read from, its header and its two lists.
// Every byte of it is a value (no padding), so that it can be taken and compared as
// bytes whole.
struct LevelContent {
    int32_t headerOfs = 0; // file offset of the 9-byte header; objects follow
    int32_t enemyOfs = 0;  // file offset of the enemy block's leading byte
    int32_t objectSet = 0;
    ObjectList objects;
    EnemyList enemies;
    game::HeaderBytes header{};
    std::array<uint8_t, 3> spare{}; // always 0: rounds the struct up without padding

    bool operator==(const LevelContent&) const = default;
};

// The level being edited: its content and the records selected in it, which the
// record commands work on and undo gives back.
struct LevelState : LevelContent {
    game::RecordSelection objectSelection;
    game::RecordSelection enemySelection;

    bool hasObjects() const { return !objects.empty(); }
    bool hasEnemies() const { return !enemies.empty(); }

    bool operator==(const LevelState&) const = default;
};

// Reads the enemy block, header and object records of the level described by
// headerOfs, enemyOfs and objectSet (steps of loadLevel that read the image).
// Entries at and beyond the counts are cleared; selections reset to 0.
void readLevelRecords(LevelState& lvl, const FourByteTable& fourByteTable,
                      const rom::RomFile& file);
// The level at `at` as the image holds it: readLevelRecords on a new LevelState.
LevelState readLevelAt(const rom::RomFile& file, const LevelAddress& at,
                       const FourByteTable& fourByteTable);

// The 9 header bytes at file offset `ofs`, and their writes there.
game::HeaderBytes readHeader(const rom::RomFile& file, int64_t ofs);
void putHeader(rom::RomPatch& patch, int64_t ofs, const game::HeaderBytes& header);

// Save's sort: the enemies by column in memory, those of one column in their order
// (a stable adjacent exchange).
void sortEnemies(LevelState& lvl);
// The writes of every record in the order held: each list's records in their sizes
// one after another from the list's start, then its end byte where the list's room
// holds it. Bytes after the end byte stay as they are.
rom::RomPatch levelRecordWrites(const LevelState& lvl);

// The bytes a list of `count` records whose records take `recordBytes` needs in the
// file: those and its end byte, which a list read with 255 records and no end byte
// needs only while it holds fewer.
template <class List> int bytesFor(const List& list, int count, int recordBytes) {
    const bool endByte = !(list.unended && count >= kMaxRecords);
    return recordBytes + (endByte ? 1 : 0);
}

// The bytes a list's records take now, its end byte included where it needs one.
int listBytes(const ObjectList& list);
int listBytes(const EnemyList& list);

// Gives object o another bank and type; the record's size follows the new type: a
// 4-byte record that becomes a 3-byte one drops its length byte, a 3-byte record that
// becomes a 4-byte one takes one byte of the list's room, with a length of 0. False,
// changing nothing, when there is no room for that byte (the list's room, or what
// `rule` gives).
bool retypeObject(LevelState& lvl, int o, int bank, int type, const FourByteTable& fourByteTable,
                  const RoomRule* rule = nullptr);

// The next-area pointers of the header are all zero.
bool headerHasNoNextArea(const LevelState& lvl);

} // namespace smb3::level

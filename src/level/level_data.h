#pragma once

#include <array>
#include <cstdint>

#include "level/four_byte_table.h"
#include "rom/rom_file.h"

namespace smb3::level {

constexpr int kMaxRecords = 255;
constexpr int kLevelRows = 27; // rows 0-26 of a level
constexpr int kLastLevelRow = kLevelRows - 1;
constexpr int kLastLevelColumn = 255;
constexpr int kMaxScrollX = 240; // the view's left column: 0-240
constexpr int kMaxScrollY = 12;  // its top row: 0-12

// A byte FF ends a list in the file. An object record starts with bank * 32 + row, so
// one of bank 7 at row 31 would end the object list; an enemy record starts with its
// type.
constexpr bool endsObjectList(int bank, int row) {
    return bank == 7 && row == 31;
}
constexpr bool endsEnemyList(int type) {
    return type == 0xFF;
}

// The level being edited: where it was read from, its header, its object and enemy
// records and the selection. A record's size follows its type (objIs4). Counts are
// plain ints so that "count - 1" of an empty list is -1.
struct LevelState {
    int32_t lvlHdrOfs = 0;   // file offset of the 9-byte header; objects follow
    int32_t lvlEnemyOfs = 0; // file offset of the enemy block's leading byte
    int32_t lvlObjSet = 0;
    std::array<uint8_t, 9> lvlHeader{};

    int lvlObjCount = 0;
    std::array<uint8_t, 256> objY{};    // row, blocks
    std::array<uint8_t, 256> objBank{}; // 0-7
    std::array<uint8_t, 256> objX{};    // column, blocks
    std::array<uint8_t, 256> objType{};
    std::array<uint8_t, 256> objLen{};
    std::array<bool, 256> objIs4{};

    // The bytes each list had in the file when the level was loaded, its end byte
    // included: the room its records may use. The image never grows and no data moves.
    int lvlObjRoom = 0;
    int lvlEnemyRoom = 0;

    int lvlEnemyCount = 0;
    std::array<uint8_t, 256> enemyType{};
    std::array<uint8_t, 256> enemyX{};
    std::array<uint8_t, 256> enemyY{};

    int selObj = 0;
    int selEnemy = 0;
    int lastObjSet = 0; // object set the object pictures were last built for

    int lvlScrollX = 0; // view position in blocks, 0-240
    int lvlScrollY = 0; // 0-12

    bool hasObjects() const { return lvlObjCount > 0; }
    bool hasEnemies() const { return lvlEnemyCount > 0; }

    bool operator==(const LevelState&) const = default;
};

// Reads the enemy block, header and object records of the level described by
// lvlHdrOfs, lvlEnemyOfs and lvlObjSet (steps of loadlevel that read the image).
// Entries at and beyond the counts are cleared; selections reset to 0.
void readLevelRecords(LevelState& lvl, const FourByteTable& tbl4Byte, const rom::RomFile& file);

// savelevel's writes: sorts the enemies by column in memory (stable adjacent
// exchange), then gives each list's records in their sizes one after another from the
// list's start, then its end byte where the list's room holds it. Bytes after the end
// byte stay as they are.
rom::RomPatch savelevel(LevelState& lvl);
// The writes of every record at the offset it was read from, in the order held.
rom::RomPatch levelRecordWrites(const LevelState& lvl);

// The bytes the object records take now, their end byte included.
int objectListBytes(const LevelState& lvl);

// Gives object o another bank and type; the record's size follows the new type: a
// 4-byte record that becomes a 3-byte one drops its length byte, a 3-byte record that
// becomes a 4-byte one takes one byte of the list's room, with a length of 0. False,
// changing nothing, when there is no room for that byte.
bool retypeObject(LevelState& lvl, int o, int bank, int type, const FourByteTable& tbl4Byte);

// Records added and removed in place: a list may use only the room it had when the
// level was loaded. Removing frees the record's bytes; a copy goes right after its
// record, one block to the right, and becomes the selection. The copies return false,
// changing nothing, when the list has no room for the record (or holds 255).
void deleteObject(LevelState& lvl, int o);
bool duplicateObject(LevelState& lvl, int o);
void deleteEnemy(LevelState& lvl, int e);
bool duplicateEnemy(LevelState& lvl, int e);
bool roomForObjectCopy(const LevelState& lvl, int o);
bool roomForEnemyCopy(const LevelState& lvl);

// The next-area pointers of the header are all zero.
bool headerHasNoNextArea(const LevelState& lvl);

} // namespace smb3::level

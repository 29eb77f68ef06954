#pragma once

#include <array>
#include <cstdint>

#include "level/four_byte_table.h"
#include "rom/rom_file.h"

namespace smb3::level {

constexpr int kMaxRecords = 255;
constexpr int kLevelRows = 27; // rows 0-26 of a level

// The level being edited: where it was read from, its header, its object and enemy
// records as read (each object keeps the size it had in the file) and the selection.
// Counts are plain ints so that "count - 1" of an empty list is -1.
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
};

// The object set 7 reads its enemies from here, whatever the pointer says.
constexpr int32_t kMushroomEnemyOfs = 0xC043;

// Reads the enemy block, header and object records of the level described by
// lvlHdrOfs, lvlEnemyOfs and lvlObjSet (steps of loadlevel that read the image).
// Entries at and beyond the counts are cleared; selections reset to 0.
void readLevelRecords(LevelState& lvl, const FourByteTable& tbl4Byte, rom::RomFile& file);

// savelevel's writes: sorts the enemies by column in memory (stable adjacent
// exchange), then gives every record's bytes at the offset it was read from.
rom::RomPatch savelevel(LevelState& lvl);
// The writes of every record at the offset it was read from, in the order held.
rom::RomPatch levelRecordWrites(const LevelState& lvl);

// The next-area pointers of the header are all zero.
bool headerHasNoNextArea(const LevelState& lvl);

} // namespace smb3::level

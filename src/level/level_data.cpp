/*
 * Turns a level's bytes in the image into arrays of object and enemy records, edits those arrays
 * and turns them back into a patch. Reading notes how many bytes each list took, and retyping and
 * copying check that room before a list grows. One index names the same record in all of its
 * parallel arrays, so they must be shifted together. readLevelRecords comes first, since edits and
 * writes rely on its counts and rooms.
 */
#include "level/level_data.h"
#include "game/header_fields.h"

#include "game/object_sets.h"

#include <algorithm>
#include <utility>

namespace smb3::level {

namespace {

// LevelState compares whole arrays, so leftovers past the counts would make two states with the
// same records unequal.
void clearFrom(LevelState& lvl, int firstObject, int firstEnemy) {
    for (int i = firstObject; i < 256; ++i) {
        lvl.objY[i] = lvl.objBank[i] = lvl.objX[i] = lvl.objType[i] = lvl.objLen[i] = 0;
        lvl.objIs4[i] = false;
    }
    for (int i = firstEnemy; i < 256; ++i)
        lvl.enemyType[i] = lvl.enemyX[i] = lvl.enemyY[i] = 0;
}

void readEnemies(LevelState& lvl, const rom::RomFile& file) {
    lvl.lvlEnemyCount = 0;
    lvl.lvlEnemyRoom = 0;
    if (game::objectSetIs(lvl.lvlObjSet, game::kWorldMapSet))
        return;
    const int64_t start = lvl.lvlEnemyOfs + 1;
    int64_t p = start;
    while (lvl.lvlEnemyCount < kMaxRecords) {
        const uint8_t type = file.read8(p);
        if (endsEnemyList(type)) {
            // The end byte counts as room: two records put p at start + 6, giving 7, and an empty
            // list gives 1.
            lvl.lvlEnemyRoom = static_cast<int>(p + 1 - start);
            return;
        }
        const int i = lvl.lvlEnemyCount++;
        lvl.enemyType[i] = type;
        lvl.enemyX[i] = file.read8(p + 1);
        lvl.enemyY[i] = file.read8(p + 2);
        p += 3;
    }
    lvl.lvlEnemyRoom = static_cast<int>(p - start); // 255 records and no end byte
}

void readObjects(LevelState& lvl, const FourByteTable& tbl4Byte, const rom::RomFile& file) {
    lvl.lvlObjCount = 0;
    const int64_t start = lvl.lvlHdrOfs + 9;
    int64_t p = start;
    while (lvl.lvlObjCount < kMaxRecords) {
        const uint8_t b0 = file.read8(p);
        if (b0 == 0xFF) { // ends the list whatever follows, even meant as bank 7 row 31
            lvl.lvlObjRoom = static_cast<int>(p + 1 - start);
            return;
        }
        const int i = lvl.lvlObjCount++;
        // A first byte of 0x4F is 79, so row 15 of bank 2.
        lvl.objY[i] = b0 % 32;
        lvl.objBank[i] = b0 / 32;
        lvl.objX[i] = file.read8(p + 1);
        lvl.objType[i] = file.read8(p + 2);
        lvl.objIs4[i] = false;
        p += 3;
        // The length byte must be consumed here, or the next record would be read one byte early.
        if (hasLengthByte(tbl4Byte, lvl.lvlObjSet, lvl.objBank[i], lvl.objType[i])) {
            lvl.objIs4[i] = true;
            lvl.objLen[i] = file.read8(p);
            p += 1;
        }
    }
    lvl.lvlObjRoom = static_cast<int>(p - start); // 255 records and no end byte
}

} // namespace

void readLevelRecords(LevelState& lvl, const FourByteTable& tbl4Byte, const rom::RomFile& file) {
    // Must precede readEnemies, which starts from this offset.
    if (game::objectSetIs(lvl.lvlObjSet, game::kMushroomSet))
        lvl.lvlEnemyOfs = game::kMushroomEnemyOfs;
    readEnemies(lvl, file);
    for (int k = 0; k < 9; ++k)
        lvl.lvlHeader[k] = file.read8(lvl.lvlHdrOfs + k);
    readObjects(lvl, tbl4Byte, file);
    clearFrom(lvl, lvl.lvlObjCount, lvl.lvlEnemyCount);
    lvl.selObj = 0;
    lvl.selEnemy = 0;
}

rom::RomPatch savelevel(LevelState& lvl) {
    // Stable adjacent-exchange sort of the enemies by column.
    int i = 0;
    while (i < lvl.lvlEnemyCount) {
        // The strict comparison keeps enemies of one column in order. After an exchange the index
        // steps back to test the moved enemy against its new neighbour: columns 5, 9, 3 become 5,
        // 3, 9 and then 3, 5, 9.
        if (i < lvl.lvlEnemyCount - 1 && lvl.enemyX[i + 1] < lvl.enemyX[i]) {
            std::swap(lvl.enemyType[i], lvl.enemyType[i + 1]);
            std::swap(lvl.enemyX[i], lvl.enemyX[i + 1]);
            std::swap(lvl.enemyY[i], lvl.enemyY[i + 1]);
            if (i > 0)
                --i;
        } else {
            ++i;
        }
    }
    return levelRecordWrites(lvl);
}

rom::RomPatch levelRecordWrites(const LevelState& lvl) {
    rom::RomPatch patch;
    const int64_t enemyStart = lvl.lvlEnemyOfs + 1;
    for (int e = 0; e < lvl.lvlEnemyCount; ++e) {
        const int64_t ofs = enemyStart + 3 * e;
        patch.put8(ofs, lvl.enemyType[e]);
        patch.put8(ofs + 1, lvl.enemyX[e]);
        patch.put8(ofs + 2, lvl.enemyY[e]);
    }
    // False when the records fill the room, and for the world map set, where both sides are 0.
    if (3 * lvl.lvlEnemyCount < lvl.lvlEnemyRoom)
        patch.put8(enemyStart + 3 * lvl.lvlEnemyCount, 0xFF);
    const int64_t objStart = lvl.lvlHdrOfs + 9;
    int64_t p = objStart;
    for (int o = 0; o < lvl.lvlObjCount; ++o) {
        patch.put8(p, static_cast<uint8_t>(lvl.objBank[o] * 32 + lvl.objY[o]));
        patch.put8(p + 1, lvl.objX[o]);
        patch.put8(p + 2, lvl.objType[o]);
        p += 3;
        if (lvl.objIs4[o]) {
            patch.put8(p, lvl.objLen[o]);
            p += 1;
        }
    }
    // With the 4-byte record deleted from a list of 3 + 4 bytes, 3 is below the room of 8, so the
    // end byte follows the first record.
    if (p - objStart < lvl.lvlObjRoom)
        patch.put8(p, 0xFF);
    return patch;
}

int objectListBytes(const LevelState& lvl) {
    int bytes = 1; // the end byte
    for (int o = 0; o < lvl.lvlObjCount; ++o)
        bytes += lvl.objIs4[o] ? 4 : 3;
    return bytes;
}

bool retypeObject(LevelState& lvl, int o, int bank, int type, const FourByteTable& tbl4Byte) {
    const bool is4 = hasLengthByte(tbl4Byte, lvl.lvlObjSet, bank, type);
    // Only growth from 3 to 4 bytes needs the check: a list of 3 + 4 + 1 bytes in a room of 8
    // would need 9 and is refused.
    if (is4 && !lvl.objIs4[o] && objectListBytes(lvl) + 1 > lvl.lvlObjRoom)
        return false;
    // Compares with the old size, so it must come before objIs4 is assigned.
    if (is4 != lvl.objIs4[o])
        lvl.objLen[o] = 0; // a new length byte starts at 0; a dropped one is gone
    lvl.objIs4[o] = is4;
    lvl.objBank[o] = static_cast<uint8_t>(bank);
    lvl.objType[o] = static_cast<uint8_t>(type);
    return true;
}

bool headerHasNoNextArea(const LevelState& lvl) {
    return game::headerField(lvl.lvlHeader, game::HeaderField::NextObjects) == 0 &&
           game::headerField(lvl.lvlHeader, game::HeaderField::NextEnemies) == 0;
}

namespace {

// Moves the records from `first` on by `by` places (1: opens a gap, -1: closes one).
template <class... Arrays> void shiftRecords(int count, int first, int by, Arrays&... arrays) {
    // Opening a gap runs from the end so that no record is overwritten before it has moved;
    // closing runs forwards for the same reason and leaves a stale last entry for the caller to
    // clear.
    if (by > 0) {
        for (int i = count - 1; i >= first; --i)
            ((arrays[i + 1] = arrays[i]), ...);
    } else {
        for (int i = first; i + 1 < count; ++i)
            ((arrays[i] = arrays[i + 1]), ...);
    }
}

uint8_t oneBlockRight(uint8_t x) {
    // The sum is an int, so column 255 stays 255 instead of wrapping to 0.
    return static_cast<uint8_t>(std::min(x + 1, 255));
}

} // namespace

bool roomForObjectCopy(const LevelState& lvl, int o) {
    return o >= 0 && o < lvl.lvlObjCount && lvl.lvlObjCount < kMaxRecords &&
           objectListBytes(lvl) + (lvl.objIs4[o] ? 4 : 3) <= lvl.lvlObjRoom;
}

bool roomForEnemyCopy(const LevelState& lvl) {
    // The last 1 is the end byte: with two enemies held, a copy needs a room of 10.
    return lvl.lvlEnemyCount < kMaxRecords && 3 * (lvl.lvlEnemyCount + 1) + 1 <= lvl.lvlEnemyRoom;
}

void deleteObject(LevelState& lvl, int o) {
    if (o < 0 || o >= lvl.lvlObjCount)
        return;
    shiftRecords(lvl.lvlObjCount, o, -1, lvl.objY, lvl.objBank, lvl.objX, lvl.objType, lvl.objLen,
                 lvl.objIs4);
    --lvl.lvlObjCount;
    clearFrom(lvl, lvl.lvlObjCount, lvl.lvlEnemyCount);
    // In an empty list max keeps the upper bound at 0, since std::clamp needs it no lower than the
    // lower one.
    lvl.selObj = std::clamp(lvl.selObj, 0, std::max(0, lvl.lvlObjCount - 1));
}

bool duplicateObject(LevelState& lvl, int o) {
    if (!roomForObjectCopy(lvl, o))
        return false;
    // Shifting from o itself leaves record o in place and its copy at o + 1.
    shiftRecords(lvl.lvlObjCount, o, 1, lvl.objY, lvl.objBank, lvl.objX, lvl.objType, lvl.objLen,
                 lvl.objIs4);
    ++lvl.lvlObjCount;
    lvl.objX[o + 1] = oneBlockRight(lvl.objX[o]);
    lvl.selObj = o + 1;
    return true;
}

void deleteEnemy(LevelState& lvl, int e) {
    if (e < 0 || e >= lvl.lvlEnemyCount)
        return;
    shiftRecords(lvl.lvlEnemyCount, e, -1, lvl.enemyType, lvl.enemyX, lvl.enemyY);
    --lvl.lvlEnemyCount;
    clearFrom(lvl, lvl.lvlObjCount, lvl.lvlEnemyCount);
    lvl.selEnemy = std::clamp(lvl.selEnemy, 0, std::max(0, lvl.lvlEnemyCount - 1));
}

bool duplicateEnemy(LevelState& lvl, int e) {
    // roomForEnemyCopy takes no index, so e is checked here.
    if (e < 0 || e >= lvl.lvlEnemyCount || !roomForEnemyCopy(lvl))
        return false;
    shiftRecords(lvl.lvlEnemyCount, e, 1, lvl.enemyType, lvl.enemyX, lvl.enemyY);
    ++lvl.lvlEnemyCount;
    lvl.enemyX[e + 1] = oneBlockRight(lvl.enemyX[e]);
    lvl.selEnemy = e + 1;
    return true;
}

} // namespace smb3::level

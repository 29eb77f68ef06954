/*
 * Reads a level's header, objects and enemies from the ROM image into a LevelState and turns the
 * two record lists back into a patch. Reading also measures each list's room, the bytes it
 * occupies in the file, and writing uses that room to decide whether an end byte fits. Object
 * records are three or four bytes long depending on object set, bank and type, so the object set
 * must be known before reading. retypeObject keeps the record size in step with that table when a
 * kind changes.
 */
#include "level/level_data.h"

#include "game/header_fields.h"
#include "game/object_sets.h"
#include "level/list_room.h"

#include <algorithm>
#include <utility>

namespace smb3::level {

namespace {

void readEnemies(LevelState& lvl, const rom::RomFile& file) {
    lvl.enemies.clear();
    lvl.enemies.room = 0;
    lvl.enemies.unended = 0;
    // A world map set gets an empty enemy list with room 0, and its enemy offset is not read.
    if (game::objectSetIs(lvl.objectSet, game::kWorldMapSet))
        return;
    // Skips the enemy block's lead byte.
    const int64_t start = lvl.enemyOfs + 1;
    int64_t p = start;
    while (lvl.enemies.size() < kMaxRecords) {
        const uint8_t type = file.read8(p);
        if (endsEnemyList(type)) {
            // The end byte counts as room: two enemies and the end byte give 2 * 3 + 1 = 7.
            lvl.enemies.room = static_cast<int>(p + 1 - start);
            return;
        }
        lvl.enemies.push({type, file.read8(p + 1), file.read8(p + 2)});
        p += Enemy::size();
    }
    lvl.enemies.room = static_cast<int>(p - start); // 255 records and no end byte
    lvl.enemies.unended = 1;
}

void readObjects(LevelState& lvl, const FourByteTable& fourByteTable, const rom::RomFile& file) {
    lvl.objects.clear();
    lvl.objects.unended = 0;
    const int64_t start = lvl.headerOfs + game::kHeaderBytes;
    int64_t p = start;
    while (lvl.objects.size() < kMaxRecords) {
        const uint8_t b0 = file.read8(p);
        if (b0 == kListEnd) { // ends the list whatever follows, even meant as bank 7 row 31
            lvl.objects.room = static_cast<int>(p + 1 - start);
            return;
        }
        LevelObject o;
        // The reverse of bankRowByte: 0x65 is 101, so row 101 % 32 = 5 and bank 101 / 32 = 3.
        o.row = b0 % 32;
        o.bank = b0 / 32;
        o.column = file.read8(p + 1);
        o.type = file.read8(p + 2);
        // Decides how far p advances; a wrong answer here would misread the records that follow.
        o.hasLength = hasLengthByte(fourByteTable, lvl.objectSet, o.bank, o.type);
        if (o.hasLength)
            o.length = file.read8(p + 3);
        lvl.objects.push(o);
        p += o.size();
    }
    lvl.objects.room = static_cast<int>(p - start); // 255 records and no end byte
    lvl.objects.unended = 1;
}

// Sums the record sizes and lets bytesFor add the end byte, which a full list read without one
// doesn't need.
template <class List> int bytesOf(const List& list) {
    int bytes = 0;
    for (const auto& r : list)
        bytes += r.size();
    return bytesFor(list, list.size(), bytes);
}

// Gives the record bytes of a list from `start` on and its end byte where the room
// holds it.
template <class List, class PutRecord>
void putList(rom::RomPatch& patch, int64_t start, const List& list, PutRecord putRecord) {
    int64_t p = start;
    for (const auto& r : list) {
        putRecord(p, r);
        p += r.size();
    }
    // A list that fills its room exactly, such as one read with 255 records and no end byte, gets
    // none, so the byte after it is not overwritten.
    if (p - start < list.room)
        patch.put8(p, kListEnd);
}

} // namespace

void readLevelRecords(LevelState& lvl, const FourByteTable& fourByteTable,
                      const rom::RomFile& file) {
    // Must come before readEnemies, which starts from enemyOfs: this set uses one fixed enemy
    // offset whatever the caller gave.
    if (game::objectSetIs(lvl.objectSet, game::kMushroomSet))
        lvl.enemyOfs = game::kMushroomEnemyOfs;
    readEnemies(lvl, file);
    lvl.header = readHeader(file, lvl.headerOfs);
    readObjects(lvl, fourByteTable, file);
    lvl.objectSelection.select(0);
    lvl.enemySelection.select(0);
}

LevelState readLevelAt(const rom::RomFile& file, const LevelAddress& at,
                       const FourByteTable& fourByteTable) {
    LevelState lvl;
    lvl.headerOfs = at.objectOfs;
    lvl.enemyOfs = at.enemyOfs;
    lvl.objectSet = at.objectSet;
    readLevelRecords(lvl, fourByteTable, file);
    return lvl;
}

game::HeaderBytes readHeader(const rom::RomFile& file, int64_t ofs) {
    game::HeaderBytes header{};
    for (int k = 0; k < game::kHeaderBytes; ++k)
        header[static_cast<size_t>(k)] = file.read8(ofs + k);
    return header;
}

void putHeader(rom::RomPatch& patch, int64_t ofs, const game::HeaderBytes& header) {
    for (int k = 0; k < game::kHeaderBytes; ++k)
        patch.put8(ofs + k, header[static_cast<size_t>(k)]);
}

// Only the order in memory changes; levelRecordWrites then follows that order.
void sortEnemies(LevelState& lvl) {
    std::stable_sort(lvl.enemies.begin(), lvl.enemies.end(),
                     [](const Enemy& a, const Enemy& b) { return a.column < b.column; });
}

// The patch leaves out the header and the enemy lead byte, since both lists start after them;
// putHeader covers the header.
rom::RomPatch levelRecordWrites(const LevelState& lvl) {
    rom::RomPatch patch;
    putList(patch, lvl.enemyOfs + 1, lvl.enemies, [&](int64_t p, const Enemy& e) {
        patch.put8(p, e.type);
        patch.put8(p + 1, e.column);
        patch.put8(p + 2, e.row);
    });
    putList(patch, lvl.headerOfs + game::kHeaderBytes, lvl.objects,
            [&](int64_t p, const LevelObject& o) {
                patch.put8(p, bankRowByte(o.bank, o.row));
                patch.put8(p + 1, o.column);
                patch.put8(p + 2, o.type);
                if (o.hasLength)
                    patch.put8(p + 3, o.length);
            });
    return patch;
}

int listBytes(const ObjectList& list) {
    return bytesOf(list);
}
int listBytes(const EnemyList& list) {
    return bytesOf(list);
}

// The room check comes before any change to the record, so a refusal leaves it as it was. Index o
// must name an existing record.
bool retypeObject(LevelState& lvl, int o, int bank, int type, const FourByteTable& fourByteTable,
                  const RoomRule* rule) {
    LevelObject& obj = lvl.objects[o];
    const bool hasLength = hasLengthByte(fourByteTable, lvl.objectSet, bank, type);
    // Only a record growing from three to four bytes needs room: a list of 20 bytes asks for 21.
    // Dropping a length byte leaves the room as it is, so the freed byte can be used again.
    if (hasLength && !obj.hasLength &&
        !takeRoom(lvl, ListKind::Objects, listBytes(lvl.objects) + 1, rule))
        return false;
    if (hasLength != obj.hasLength)
        obj.length = 0; // a new length byte starts at 0; a dropped one is gone
    obj.hasLength = hasLength;
    obj.bank = static_cast<uint8_t>(bank);
    obj.type = static_cast<uint8_t>(type);
    return true;
}

bool headerHasNoNextArea(const LevelState& lvl) {
    return game::headerField(lvl.header, game::HeaderField::NextObjects) == 0 &&
           game::headerField(lvl.header, game::HeaderField::NextEnemies) == 0;
}

} // namespace smb3::level

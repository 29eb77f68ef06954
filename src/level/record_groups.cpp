/*
 * Carries one edit across a whole group of selected level records, objects and enemies alike. For
 * moving, deleting, duplicating and appending, thin overloads at the end pick a list and its
 * selection, and the templates above do the work on either kind. Edits that can be refused test
 * the whole group first and write afterwards, so a false return leaves the records as they were.
 * Edits that grow a list go through three steps in order: count the resulting bytes, take the
 * room, change the records. Insertions and deletions shift places, so they also rebuild the
 * selection.
 */
#include "level/record_groups.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace smb3::level {

using game::RecordSelection;

namespace {

// A record blocks a step when it would leave the level going that way.
bool blocks(int value, int d, int last) {
    // Worked out in int, so a step below 0 shows as negative instead of wrapping round in a byte.
    const int to = value + d;
    // The far edge counts only for a step towards it: with 26 as the last row, a record on row 28
    // may go to 27 or stay, but not to 29.
    return to < 0 || (d > 0 && to > last);
}

template <class List> bool moveAll(List& list, const RecordSelection& sel, int dx, int dy) {
    const std::vector<int> picked = sel.indices(list.size());
    if (picked.empty())
        return false;
    // The whole group is tested before the first write; one record at column 255 holds back all
    // the others for dx = 1.
    for (int i : picked)
        if (blocks(list[i].column, dx, kLastLevelColumn) || blocks(list[i].row, dy, kLastLevelRow))
            return false;
    for (int i : picked) {
        list[i].column = static_cast<uint8_t>(list[i].column + dx);
        list[i].row = static_cast<uint8_t>(list[i].row + dy);
    }
    return true;
}

template <class List>
void limitAll(const List& list, const RecordSelection& sel, int& dx, int& dy) {
    for (int i : sel.indices(list.size())) {
        // Each record narrows the shift left by those before it: columns 3 and 10 with dx = -5
        // give -3, and the second leaves it so. The max keeps the upper bound at 0 or more for a
        // record already past the edge, as std::clamp needs its low bound not above its high one.
        dx = std::clamp(dx, -list[i].column, std::max(0, kLastLevelColumn - list[i].column));
        dy = std::clamp(dy, -list[i].row, std::max(0, kLastLevelRow - list[i].row));
    }
}

template <class List> void deleteAll(List& list, RecordSelection& sel) {
    const std::vector<int> picked = sel.indices(list.size());
    if (picked.empty())
        return;
    // Counted while the places are still the old ones: each record removed before the primary
    // moves its place down by one.
    const int before = static_cast<int>(
        std::count_if(picked.begin(), picked.end(), [&](int i) { return i < sel.primary; }));
    // From the last on, so that an erase doesn't shift the places still to be erased.
    for (auto it = picked.rbegin(); it != picked.rend(); ++it)
        list.erase(*it);
    // With 1, 3 and 5 deleted out of six and 3 primary, place 2 is selected, which holds the old
    // record 4. Deleting 4 and 5 with 5 primary gives 4, held to the new last place 3. An emptied
    // list gives 0.
    sel.select(std::clamp(sel.primary - before, 0, std::max(0, list.size() - 1)));
}

// The total for the list as it would become, not the increase, since that is what the room
// functions are handed.
template <class List, class Record>
int bytesWithAll(const List& list, std::span<const Record> records) {
    int recordBytes = 0;
    for (const auto& r : list)
        recordBytes += r.size();
    for (const Record& r : records)
        recordBytes += r.size();
    return bytesFor(list, list.size() + static_cast<int>(records.size()), recordBytes);
}

template <class List> bool countHolds(const List& list, size_t more) {
    return list.size() + static_cast<int>(more) <= kMaxRecords;
}

template <class List, class Record>
bool roomForAll(const LevelState& lvl, ListKind kind, const List& list,
                std::span<const Record> records, const RoomRule* rule) {
    return countHolds(list, records.size()) &&
           hasRoom(lvl, kind, bytesWithAll(list, records), rule);
}

// Makes the list's room hold `records` more as roomForAll asks; false, changing
// nothing, when it can't.
template <class List, class Record>
bool takeRoomForAll(LevelState& lvl, ListKind kind, const List& list,
                    std::span<const Record> records, const RoomRule* rule) {
    // The count comes first because takeRoom may change the level: a list with too many records
    // must be refused before it runs.
    return countHolds(list, records.size()) &&
           takeRoom(lvl, kind, bytesWithAll(list, records), rule);
}

template <class List, class Record>
bool appendAll(LevelState& lvl, ListKind kind, List& list, RecordSelection& sel,
               std::span<const Record> records, const RoomRule* rule) {
    if (records.empty() || !takeRoomForAll(lvl, kind, list, records, rule))
        return false;
    // The size before each push is the place the new record gets.
    RecordSelection::Set made;
    for (const Record& r : records) {
        made.set(static_cast<size_t>(list.size()));
        list.push(r);
    }
    // select leaves one record selected, so it has to come before assign, which puts in the full
    // set.
    sel.select(list.size() - 1);
    sel.assign(made);
    return true;
}

// Expects the room to be taken already, as duplicateAll does; nothing here can refuse.
template <class List> void insertCopies(List& list, RecordSelection& sel) {
    const std::vector<int> picked = sel.indices(list.size());
    using Record = std::remove_cvref_t<decltype(list[0])>;
    RecordSelection::Set made;
    int primary = 0;
    // From the last on, so that the places of those before stay; then each copy's
    // place is its record's place plus the copies before it, plus one.
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        Record copy = list[*it];
        // Held at the last column, where 255 + 1 would wrap to 0 in a byte; such a copy lies on
        // top of its record.
        copy.column = static_cast<uint8_t>(std::min(copy.column + 1, kLastLevelColumn));
        list.insert(*it + 1, copy);
    }
    // For records 1 and 3 the copies stand at 1 + 0 + 1 = 2 and 3 + 1 + 1 = 5. sel still holds the
    // old primary here, so its copy can be found.
    for (size_t k = 0; k < picked.size(); ++k) {
        const int at = picked[k] + static_cast<int>(k) + 1;
        made.set(static_cast<size_t>(at));
        if (picked[k] == sel.primary)
            primary = at;
    }
    sel.select(primary);
    sel.assign(made);
}

template <class List>
bool duplicateAll(LevelState& lvl, ListKind kind, List& list, RecordSelection& sel,
                  const RoomRule* rule) {
    // These copies serve to measure the bytes and to detect an empty selection; insertCopies reads
    // the records from the list again.
    const auto copies = selectedRecords(list, sel);
    if (copies.empty() || !takeRoomForAll(lvl, kind, list, std::span(std::as_const(copies)), rule))
        return false;
    insertCopies(list, sel);
    return true;
}

// The same test as in duplicateAll, but on a const level and through hasRoom, so asking takes no
// room.
template <class List>
bool roomForCopies(const LevelState& lvl, ListKind kind, const List& list,
                   const RecordSelection& sel, const RoomRule* rule) {
    const auto copies = selectedRecords(list, sel);
    return !copies.empty() && roomForAll(lvl, kind, list, std::span(std::as_const(copies)), rule);
}

// The bytes the objects would take with every selected one of bank and type.
int bytesRetyped(const LevelState& lvl, int bank, int type, const FourByteTable& fourByteTable) {
    // One answer serves the whole group, since every record gets the same bank and type.
    const bool hasLength = hasLengthByte(fourByteTable, lvl.objectSet, bank, type);
    int bytes = listBytes(lvl.objects);
    // Each record adds 1, 0 or -1. One object without a length byte and two with one come to +1
    // for a kind that has it, and -2 for a kind that hasn't.
    for (int i : lvl.objectSelection.indices(lvl.objects.size()))
        bytes += (hasLength ? 1 : 0) - (lvl.objects[i].hasLength ? 1 : 0);
    return bytes;
}

} // namespace

bool moveSelection(ObjectList& list, const RecordSelection& sel, int dx, int dy) {
    return moveAll(list, sel, dx, dy);
}
bool moveSelection(EnemyList& list, const RecordSelection& sel, int dx, int dy) {
    return moveAll(list, sel, dx, dy);
}

void limitShift(const ObjectList& list, const RecordSelection& sel, int& dx, int& dy) {
    limitAll(list, sel, dx, dy);
}
void limitShift(const EnemyList& list, const RecordSelection& sel, int& dx, int& dy) {
    limitAll(list, sel, dx, dy);
}

void deleteSelection(ObjectList& list, RecordSelection& sel) {
    deleteAll(list, sel);
}
void deleteSelection(EnemyList& list, RecordSelection& sel) {
    deleteAll(list, sel);
}

// The list and its own selection are chosen together; places in one mean nothing in the other.
bool duplicateSelection(LevelState& lvl, ListKind list, const RoomRule* rule) {
    if (list == ListKind::Enemies)
        return duplicateAll(lvl, list, lvl.enemies, lvl.enemySelection, rule);
    return duplicateAll(lvl, list, lvl.objects, lvl.objectSelection, rule);
}

bool roomToDuplicate(const LevelState& lvl, ListKind list, const RoomRule* rule) {
    if (list == ListKind::Enemies)
        return roomForCopies(lvl, list, lvl.enemies, lvl.enemySelection, rule);
    return roomForCopies(lvl, list, lvl.objects, lvl.objectSelection, rule);
}

bool appendRecords(LevelState& lvl, std::span<const LevelObject> records, const RoomRule* rule) {
    return appendAll(lvl, ListKind::Objects, lvl.objects, lvl.objectSelection, records, rule);
}
bool appendRecords(LevelState& lvl, std::span<const Enemy> records, const RoomRule* rule) {
    return appendAll(lvl, ListKind::Enemies, lvl.enemies, lvl.enemySelection, records, rule);
}

bool roomFor(const LevelState& lvl, std::span<const LevelObject> records, const RoomRule* rule) {
    return roomForAll(lvl, ListKind::Objects, lvl.objects, records, rule);
}
bool roomFor(const LevelState& lvl, std::span<const Enemy> records, const RoomRule* rule) {
    return roomForAll(lvl, ListKind::Enemies, lvl.enemies, records, rule);
}

// The numbers are cut to bytes without a check, so the caller must keep them within 0-255.
LevelObject makeObject(int objectSet, const FourByteTable& fourByteTable, int bank, int type,
                       int length, int column, int row) {
    LevelObject o;
    o.bank = static_cast<uint8_t>(bank);
    o.type = static_cast<uint8_t>(type);
    o.column = static_cast<uint8_t>(column);
    o.row = static_cast<uint8_t>(row);
    o.hasLength = hasLengthByte(fourByteTable, objectSet, bank, type);
    // A length given for a kind without a length byte is dropped.
    o.length = o.hasLength ? static_cast<uint8_t>(length) : 0;
    return o;
}

// Looks at the rows the objects have now, since a retype leaves them in place. False when nothing
// is selected.
bool retypeEndsList(const LevelState& lvl, int bank) {
    const std::vector<int> picked = lvl.objectSelection.indices(lvl.objects.size());
    return std::any_of(picked.begin(), picked.end(),
                       [&](int i) { return endsObjectList(bank, lvl.objects[i].row); });
}

bool retypeSelection(LevelState& lvl, int bank, int type, const FourByteTable& fourByteTable,
                     const RoomRule* rule) {
    const std::vector<int> picked = lvl.objectSelection.indices(lvl.objects.size());
    // Measured before any record changes, as it compares with the length bytes they have now.
    const int bytes = bytesRetyped(lvl, bank, type, fourByteTable);
    if (picked.empty() || retypeEndsList(lvl, bank))
        return false;
    // A retype that frees bytes never asks for room, even in a list over its room.
    if (bytes > listBytes(lvl.objects) && !takeRoom(lvl, ListKind::Objects, bytes, rule))
        return false;
    const bool hasLength = hasLengthByte(fourByteTable, lvl.objectSet, bank, type);
    for (int i : picked) {
        LevelObject& o = lvl.objects[i];
        // Compared before hasLength is overwritten below. An object that had a length byte and
        // keeps one also keeps its length.
        if (hasLength != o.hasLength)
            o.length = 0;
        o.hasLength = hasLength;
        o.bank = static_cast<uint8_t>(bank);
        o.type = static_cast<uint8_t>(type);
    }
    return true;
}

// Asks for no room: one type value replaces another and no record is added.
bool retypeEnemySelection(LevelState& lvl, int type) {
    const std::vector<int> picked = lvl.enemySelection.indices(lvl.enemies.size());
    if (picked.empty() || endsEnemyList(type))
        return false;
    for (int i : picked)
        lvl.enemies[i].type = static_cast<uint8_t>(type);
    return true;
}

} // namespace smb3::level

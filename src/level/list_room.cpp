/*
 * Answers questions about a level's object or enemy list by ListKind and settles whether it may
 * take a number of bytes. The list's own room is tried first, then the optional rule.
 */
#include "level/list_room.h"

namespace smb3::level {

int roomOf(const LevelState& lvl, ListKind list) {
    return list == ListKind::Objects ? lvl.objects.room : lvl.enemies.room;
}

int32_t offsetOf(const LevelState& lvl, ListKind list) {
    return list == ListKind::Objects ? lvl.headerOfs : lvl.enemyOfs;
}

int recordCount(const LevelState& lvl, ListKind list) {
    return list == ListKind::Objects ? lvl.objects.size() : lvl.enemies.size();
}

int listBytes(const LevelState& lvl, ListKind list) {
    return list == ListKind::Objects ? listBytes(lvl.objects) : listBytes(lvl.enemies);
}

// Only asks; takeRoom makes the same decision and carries it out.
bool hasRoom(const LevelState& lvl, ListKind list, int bytes, const RoomRule* rule) {
    return bytes <= roomOf(lvl, list) || (rule && rule->canGrow(lvl, list, bytes));
}

bool takeRoom(LevelState& lvl, ListKind list, int bytes, const RoomRule* rule) {
    if (bytes <= roomOf(lvl, list))
        return true;
    if (!rule || !rule->canGrow(lvl, list, bytes))
        return false;
    // Reached only after canGrow agreed, as grow requires. It may change the list's offset, so
    // offsets read earlier can be stale.
    rule->grow(lvl, list, bytes);
    return true;
}

} // namespace smb3::level

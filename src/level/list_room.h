#pragma once

#include <string>

#include "level/level_data.h"

namespace smb3::level {

// One of a level's two lists: its object data (the 9-byte header, then the records) or
// its enemy data (a lead byte, then the records).
enum class ListKind { Objects, Enemies };

// The bytes before a list's records: the header of the objects, the lead byte of the
// enemies.
constexpr int leadBytes(ListKind list) {
    return list == ListKind::Objects ? game::kHeaderBytes : 1;
}

// A list's room (records and end byte) and its file offset.
int roomOf(const LevelState& lvl, ListKind list);
int32_t offsetOf(const LevelState& lvl, ListKind list);
// A list's records, and the bytes they take now with the end byte (listBytes).
int recordCount(const LevelState& lvl, ListKind list);
int listBytes(const LevelState& lvl, ListKind list);

// How a list of a level gets more bytes than its room holds. An edit that needs them
// asks first and takes them only when the whole edit can be made. The editor's rule
// (space::LevelRoom) grows a list into the free bytes after it, or moves it; without a
// rule a list has its room and no more.
class RoomRule {
public:
    virtual ~RoomRule() = default;
    // Whether the list could hold `bytes` (its records and end byte), more than its room.
    virtual bool canGrow(const LevelState& lvl, ListKind list, int bytes) const = 0;
    // The list takes them: its room becomes `bytes`, and its offset changes when it
    // moves. Called only after canGrow said yes.
    virtual void grow(LevelState& lvl, ListKind list, int bytes) const = 0;
    // Why the list can't hold `bytes`: "no room: 290 bytes needed, 271 in place, ...".
    virtual std::string refusal(const LevelState& lvl, ListKind list, int bytes) const = 0;
};

// Whether the list holds `bytes` in its room, or `rule` (when given) could give them.
bool hasRoom(const LevelState& lvl, ListKind list, int bytes, const RoomRule* rule);
// Makes the list's room hold `bytes` (growing it by `rule` when it must); false,
// changing nothing, when it can't.
bool takeRoom(LevelState& lvl, ListKind list, int bytes, const RoomRule* rule);

} // namespace smb3::level

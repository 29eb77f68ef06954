#pragma once

#include <string>

namespace smb3::shell {

// How menu items, undo steps and messages name the records a command acts on:
// "object", "4 objects", "enemy", "4 enemies"; with `article`, "the object" for one.
std::string recordsName(int count, bool enemies, bool article = false);

// What a list without room for an edit says: "No room: these 2 objects need 6 bytes; the
// list has 0 free of its 59 (65 bytes needed, 59 in place, largest free part of the bank
// 0x1E010-0x2000F is 4 bytes at 0x1FF00). Delete records first, or mark free bytes in its
// bank (Free space)." `bytes` is what the edit adds, of `part` of each record when given
// ("length byte": "the length bytes of these 2 objects need 2 bytes"); the room is the
// list's room in place; `shortfall` what the list has (space::LevelRoom::shortfall).
struct NoRoom {
    int count = 1;
    bool enemies = false;
    int bytes = 0;
    int freeBytes = 0;
    int roomBytes = 0;
    const char* part = nullptr;
    std::string shortfall;
};
std::string noRoomMessage(const NoRoom& what);

} // namespace smb3::shell

#pragma once

#include <string>

namespace smb3::shell {

// How menu items, undo steps and messages name the records a command acts on:
// "object", "4 objects", "enemy", "4 enemies"; with `article`, "the object" for one.
std::string recordsName(int count, bool enemies, bool article = false);

// "1 record", "86 records".
std::string recordCount(int count);

// What a list without room for an edit says: "No room: these 2 objects need 6 bytes (65
// bytes needed, 59 in place, largest free part of the bank 0x1E010-0x2000F is 4 bytes at
// 0x1FF00). Delete records first, or mark free bytes in its bank (Free space)." `bytes`
// is what the edit adds, of `part` of each record when given ("length byte": "the length
// bytes of these 2 objects need 2 bytes"); `shortfall` what the list has
// (space::LevelRoom::shortfall).
struct NoRoom {
    int count = 1;
    bool enemies = false;
    int bytes = 0;
    const char* part = nullptr;
    std::string shortfall;
};
std::string noRoomMessage(const NoRoom& what);

} // namespace smb3::shell

#pragma once

#include <string>
#include <string_view>

#include "game/field_range.h"

namespace smb3::level {

// An object record: its bank and type, its column ("x") and row ("y") in blocks (the
// row's five bits hold more than the level's 27 rows) and the length byte of a
// 4-byte kind.
inline constexpr game::FieldRange kObjectBank{"bank", 0, 7};
inline constexpr game::FieldRange kObjectType{"type", 0, 0xFF, true};
inline constexpr game::FieldRange kObjectX{"x", 0, 0xFF};
inline constexpr game::FieldRange kObjectY{"y", 0, 31};
inline constexpr game::FieldRange kObjectLength{"length", 0, 0xFF, true};

// An enemy record: its type, column and row.
inline constexpr game::FieldRange kEnemyType{"type", 0, 0xFF, true};
inline constexpr game::FieldRange kEnemyX{"x", 0, 0xFF};
inline constexpr game::FieldRange kEnemyY{"y", 0, 0xFF};

// Why a record that would end its list in the file is refused (endsObjectList,
// endsEnemyList), said of its "y" and of its "type".
inline constexpr std::string_view kObjectEndsListText =
    "0x1F in bank 7 makes the byte FF, which would end the list there";
inline constexpr std::string_view kEnemyEndsListText = "0xFF would end the list there";

// Why an object record's length byte is wrong for its kind in object set `objectSet`:
// "missing: objects of bank 0 type 0xC2 in object set 1 have a length byte" when the
// kind has one (`kindHasLength`), "objects of ... have no length byte" when not.
std::string lengthByteFault(int objectSet, int bank, int type, bool kindHasLength);

} // namespace smb3::level

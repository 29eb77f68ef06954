#pragma once

#include <array>

#include "game/object_sets.h"

namespace smb3::level {

// tbl4Byte[object set][bank][type]: true when an object record of that kind has a
// fourth (length) byte.
using FourByteTable = std::array<std::array<std::array<bool, 256>, 8>, 16>;

void init4byte(FourByteTable& t);

// Whether an object record of `bank` and `type` has a length byte in object set `objSet`.
inline bool hasLengthByte(const FourByteTable& t, int objSet, int bank, int type) {
    return t[game::objectSetNumber(objSet)][bank][type];
}

} // namespace smb3::level

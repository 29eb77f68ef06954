#pragma once

#include <array>

#include "game/object_sets.h"

namespace smb3::level {

// fourByteTable[object set][bank][type]: true when an object record of that kind has a
// fourth (length) byte.
using FourByteTable = std::array<std::array<std::array<bool, 256>, 8>, 16>;

void initFourByteTable(FourByteTable& t);

// Whether an object record of `bank` and `type` has a length byte in object set `objectSet`.
inline bool hasLengthByte(const FourByteTable& t, int objectSet, int bank, int type) {
    return t[game::objectSetNumber(objectSet)][bank][type];
}

} // namespace smb3::level

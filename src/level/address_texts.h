#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/dialog_model.h"
#include "worldmap/catalogues.h"

namespace smb3::level {

// What the address dialogs show of the object sets: the names for their list and the
// bank bases that turn a shown object address into a pointer.
struct ObjectSetTables {
    const worldmap::Catalogues& names;
    const std::array<int32_t, 16>& tblObjSetBank;
};

// Offsets are shown as file offsets (16) or as offsets past the iNES header (0).
constexpr int displayOffset(bool countHeader) {
    return countHeader ? 16 : 0;
}

// "0 -- World map" ... "F -- Spade bonus".
std::vector<std::string> objSetItems(const worldmap::Catalogues& names);

// "(hex) (between ... and ...)": the 8 KB window a set's pointers 0xA000-0xBFFF reach,
// and the enemy pointers 0xC000-0xFFFF.
std::string objectRangeHint(int32_t bankBase, int d);
std::string enemyRangeHint(int d);

// Low 16 bits of a pointer difference, floored, so -1 gives 0xFFFF.
constexpr uint16_t low16(int64_t v) {
    return static_cast<uint16_t>(((v % 0x10000) + 0x10000) % 0x10000);
}

} // namespace smb3::level

#pragma once

#include <array>
#include <cstdint>

namespace smb3::objpics {

// objPal[object set][bank][type]: the sub-palette (0-3) an object kind's tiles are
// drawn with. Object sets 0 and 15 and bank 7 hold 0 everywhere.
using ObjPalTable = std::array<std::array<std::array<uint8_t, 256>, 8>, 16>;

void initObjectPalettes(ObjPalTable& t);

} // namespace smb3::objpics

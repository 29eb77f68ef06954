#pragma once

#include <cstdint>
#include <vector>

#include "demo/demo_description.h"

namespace smb3::demo::test {

// One demo build shared by the tests of a binary (building is deterministic).
inline const DemoBuild& demo() {
    static const DemoBuild build = buildDemo();
    return build;
}

inline uint8_t at(int32_t fileOfs) {
    return demo().image.at(static_cast<size_t>(fileOfs));
}
inline uint16_t at16(int32_t fileOfs) {
    return static_cast<uint16_t>(at(fileOfs) | at(fileOfs + 1) << 8);
}

// Tile of the world's layout at (row, absolute column), read from the image.
inline uint8_t mapTileAt(const DemoWorld& w, int row, int col) {
    return at(w.layoutOfs + (col / 16) * 144 + row * 16 + col % 16);
}

} // namespace smb3::demo::test

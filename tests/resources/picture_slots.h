#pragma once

#include "resources/carried_pictures.h"

#include <cstdint>
#include <set>

namespace smb3::resources::test {

// The slot a grey pixel encodes, or -1 when the pixel is not exactly one of the
// grey levels of greyForSlot.
inline int slotAt(const Picture& p, int x, int y) {
    const uint32_t px = p.at(x, y) & 0xFFFFFF;
    for (int s = 0; s < 16; ++s)
        if (px == greyForSlot(s))
            return s;
    return -1;
}

inline bool sameBlock(const Picture& p, int ax, int ay, int bx, int by, int size) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (p.at(ax + x, ay + y) != p.at(bx + x, by + y))
                return false;
    return true;
}

inline std::set<int> slotsIn(const Picture& p, int x0, int y0, int w, int h) {
    std::set<int> slots;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            slots.insert(slotAt(p, x, y));
    return slots;
}

} // namespace smb3::resources::test

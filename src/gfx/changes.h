#pragma once

#include "gfx/surface.h"

namespace smb3::gfx {

// A rectangle of pixels [x1, x2) x [y1, y2); empty when x1 >= x2 or y1 >= y2.
struct PixelRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool empty() const { return x1 >= x2 || y1 >= y2; }
    bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle holding every pixel where the two surfaces differ; all of
// `after` when their sizes differ, empty when they are the same.
PixelRect changedRect(const Surface& before, const Surface& after);

} // namespace smb3::gfx

#include "gfx/scale.h"

#include <algorithm>

namespace smb3::gfx {

void scaleNearest(const Surface& src, int zoom, Surface& out) {
    zoom = std::max(zoom, 1);
    if (out.width() != src.width() * zoom || out.height() != src.height() * zoom)
        out = Surface(src.width() * zoom, src.height() * zoom);
    scaleNearestRect(src, zoom, 0, 0, src.width(), src.height(), out);
}

void scaleNearestRect(const Surface& src, int zoom, int x1, int y1, int x2, int y2, Surface& out) {
    zoom = std::max(zoom, 1);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min({x2, src.width(), out.width() / zoom});
    y2 = std::min({y2, src.height(), out.height() / zoom});
    if (x1 >= x2)
        return;
    const int outWidth = (x2 - x1) * zoom;
    for (int y = y1; y < y2; ++y) {
        // The first of the zoom rows is widened pixel by pixel, the others copy it.
        const uint32_t* from = src.row(y) + x1;
        uint32_t* first = out.row(y * zoom) + x1 * zoom;
        uint32_t* to = first;
        for (int x = x1; x < x2; ++x, ++from) {
            std::fill_n(to, zoom, *from);
            to += zoom;
        }
        for (int k = 1; k < zoom; ++k)
            std::copy_n(first, outWidth, out.row(y * zoom + k) + x1 * zoom);
    }
}

} // namespace smb3::gfx

/*
 * Enlarges pictures by repeating pixels. The whole-picture call sizes its output and passes on to
 * the rectangle calls, which end in the one working on raw rows; that one clips, widens each
 * source row once and copies the result downwards.
 */
#include "gfx/scale.h"

#include <algorithm>

namespace smb3::gfx {

namespace {

// One source row widened into `to`; a zoom known when compiling lets each pixel be
// stored in one go.
template <int kZoom> void widenRow(const uint32_t* from, int count, uint32_t* to) {
    for (int i = 0; i < count; ++i, to += kZoom)
        for (int k = 0; k < kZoom; ++k)
            to[k] = from[i];
}

void widenRow(const uint32_t* from, int count, int zoom, uint32_t* to) {
    // The common zooms get a loop of fixed length; any other, 1 included, takes the general fill.
    switch (zoom) {
    case 2:
        return widenRow<2>(from, count, to);
    case 3:
        return widenRow<3>(from, count, to);
    case 4:
        return widenRow<4>(from, count, to);
    default:
        for (int i = 0; i < count; ++i, to += zoom)
            std::fill_n(to, zoom, from[i]);
    }
}

} // namespace

void scaleNearest(const Surface& src, int zoom, Surface& out) {
    zoom = std::max(zoom, 1);
    if (out.width() != src.width() * zoom || out.height() != src.height() * zoom)
        out = Surface(src.width() * zoom, src.height() * zoom);
    scaleNearestRect(src, zoom, 0, 0, src.width(), src.height(), out);
}

void scaleNearestRect(const Surface& src, int zoom, int x1, int y1, int x2, int y2, Surface& out) {
    scaleNearestRect(src, zoom, x1, y1, x2, y2,
                     PixelRows{out.data(), out.width(), out.height(), out.width()});
}

void scaleNearestRect(const Surface& src, int zoom, int x1, int y1, int x2, int y2, PixelRows out) {
    zoom = std::max(zoom, 1);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    // Clipped to the output too, counting only whole enlarged pixels: at zoom 3 an output 100 wide
    // takes 33 source columns.
    x2 = std::min({x2, src.width(), out.width / zoom});
    y2 = std::min({y2, src.height(), out.height / zoom});
    // Rows need no such test, as the loop below does not run when y1 >= y2.
    if (x1 >= x2)
        return;
    const int outWidth = (x2 - x1) * zoom;
    // Rows are stride apart, which may differ from the width. The rectangle keeps its place in the
    // full enlargement: x1 = 5 at zoom 3 starts at pixel 15.
    const auto outRow = [&](int y) {
        return out.pixels + static_cast<size_t>(y) * out.stride + static_cast<size_t>(x1) * zoom;
    };
    for (int y = y1; y < y2; ++y) {
        // The first of the zoom rows is widened pixel by pixel, the others copy it.
        uint32_t* first = outRow(y * zoom);
        widenRow(src.row(y) + x1, x2 - x1, zoom, first);
        for (int k = 1; k < zoom; ++k)
            std::copy_n(first, outWidth, outRow(y * zoom + k));
    }
}

} // namespace smb3::gfx

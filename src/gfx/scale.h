#pragma once

#include "gfx/surface.h"

namespace smb3::gfx {

// Enlarges src by an integer zoom without smoothing: each source pixel becomes a
// zoom x zoom square of out, which takes the size (width * zoom) x (height * zoom).
// A zoom below 1 counts as 1.
void scaleNearest(const Surface& src, int zoom, Surface& out);

// The same for the source rectangle [x1, x2) x [y1, y2) only (clipped to src); the rest
// of out is left as it was. out must have the enlarged size already.
void scaleNearestRect(const Surface& src, int zoom, int x1, int y1, int x2, int y2, Surface& out);

// Pixels of a picture held elsewhere, `stride` pixels from the start of one row to the
// next.
struct PixelRows {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// scaleNearestRect into such rows.
void scaleNearestRect(const Surface& src, int zoom, int x1, int y1, int x2, int y2, PixelRows out);

} // namespace smb3::gfx

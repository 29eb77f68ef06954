/*
 * Draws on a row-by-row pixel buffer: fills, outlines, hatching and block copies. Each operation
 * first cuts its area to the surface, or tests pixel by pixel, and then writes through row
 * pointers or indexes. Every colour stored here gets its top byte set to 0xFF, so that pixels stay
 * opaque and compare equal when their colours do.
 */
#include "gfx/surface.h"

#include <cstring>

#include <algorithm>

namespace smb3::gfx {

Surface::Surface(int width, int height, Rgb fillColour)
    : m_width(width), m_height(height),
      m_pixels(static_cast<size_t>(width) * height, 0xFF000000u | fillColour) {}

void Surface::fill(Rgb colour) {
    // A surface with a width but no rows has no row 0 to fill.
    if (m_pixels.empty())
        return;
    // One row filled, then copied down: faster than filling every pixel one by one.
    std::fill(row(0), row(0) + m_width, 0xFF000000u | colour);
    for (int y = 1; y < m_height; ++y)
        std::copy(row(0), row(0) + m_width, row(y));
}

void Surface::fillRect(int x1, int y1, int x2, int y2, Rgb colour) {
    // Only the near edges are raised and the far edges lowered; the corners aren't swapped, so a
    // reversed rectangle draws nothing.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, m_width);
    y2 = std::min(y2, m_height);
    for (int y = y1; y < y2; ++y)
        std::fill(row(y) + x1, row(y) + std::max(x1, x2), 0xFF000000u | colour);
}

void Surface::rectOutline(int x1, int y1, int x2, int y2, Rgb colour) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Both ends are included, so equal corners give a single pixel. setPixel drops whatever lies
    // outside the surface.
    for (int x = x1; x <= x2; ++x) {
        setPixel(x, y1, colour);
        setPixel(x, y2, colour);
    }
    for (int y = y1; y <= y2; ++y) {
        setPixel(x1, y, colour);
        setPixel(x2, y, colour);
    }
}

void Surface::hatchRect(int x1, int y1, int x2, int y2, Rgb colour) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Lines every 8 pixels in both diagonals, anchored to the surface like a brush.
    const int cx1 = std::max(x1, 0), cy1 = std::max(y1, 0);
    const int cx2 = std::min(x2, m_width - 1), cy2 = std::min(y2, m_height - 1);
    // The pattern depends on surface coordinates, so neighbouring hatched areas line up. Masking
    // with 7 also works for a negative x - y: -8 & 7 is 0.
    for (int y = cy1; y <= cy2; ++y)
        for (int x = cx1; x <= cx2; ++x)
            if (((x + y) & 7) == 0 || ((x - y) & 7) == 0)
                m_pixels[index(x, y)] = 0xFF000000u | colour;
}

void Surface::blit(const Surface& src, int sx, int sy, int w, int h, int dx, int dy, Blit op) {
    // Clip against the source, then the destination.
    if (sx < 0) {
        // Cutting the source's left side moves the target by the same amount: sx = -3, w = 10, dx
        // = 20 becomes sx = 0, w = 7, dx = 23.
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    w = std::min(w, src.m_width - sx);
    h = std::min(h, src.m_height - sy);
    // Checked after the source cut, which may already have moved dx to zero or beyond. Here sx
    // grows as w shrinks, so the source's right limit still holds.
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    w = std::min(w, m_width - dx);
    h = std::min(h, m_height - dy);
    if (w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src.row(sy + y) + sx;
        uint32_t* d = row(dy + y) + dx;
        switch (op) {
        case Blit::Copy:
            if (w == 16) // a whole map square or level block: a copy of fixed size
                std::memcpy(d, s, 16 * sizeof(uint32_t));
            else
                std::copy(s, s + w, d);
            break;
        case Blit::And:
            // White source pixels keep the target and black ones clear it; with Or the roles are
            // reversed.
            for (int x = 0; x < w; ++x)
                d[x] = 0xFF000000u | (d[x] & s[x]);
            break;
        case Blit::Or:
            for (int x = 0; x < w; ++x)
                d[x] = 0xFF000000u | d[x] | s[x];
            break;
        }
    }
}

bool Surface::operator==(const Surface& other) const {
    // The background colour is left out: surfaces with the same pixels are equal even if clear()
    // would fill them differently.
    return m_width == other.m_width && m_height == other.m_height && m_pixels == other.m_pixels;
}

} // namespace smb3::gfx

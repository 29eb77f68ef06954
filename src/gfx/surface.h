#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace smb3::gfx {

// 0xRRGGBB without alpha.
using Rgb = uint32_t;
constexpr Rgb rgb(int r, int g, int b) {
    return static_cast<Rgb>(((r & 255) << 16) | ((g & 255) << 8) | (b & 255));
}

// How a block copy combines source pixels with the destination.
enum class Blit { Copy, And, Or };

// A width x height picture of 32-bit pixels, stored row by row as 0xFFRRGGBB
// (opaque, so a front end can show it as is). Every drawing operation clips to
// the surface; nothing ever writes outside it.
class Surface {
public:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * m_width + x; }

    Surface() = default;
    Surface(int width, int height, Rgb fill = 0);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb pixel(int x, int y) const { return m_pixels[index(x, y)] & 0xFFFFFF; }
    void setPixel(int x, int y, Rgb colour) {
        if (contains(x, y))
            m_pixels[index(x, y)] = 0xFF000000u | colour;
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    const uint32_t* data() const { return m_pixels.data(); }
    uint32_t* data() { return m_pixels.data(); }
    uint32_t* row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    const uint32_t* row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width; }

    // Background colour used by clear().
    void setBackground(Rgb colour) { m_background = colour; }
    Rgb background() const { return m_background; }
    void clear() { fill(m_background); }
    void fill(Rgb colour);

    // Filled rectangle; x2, y2 exclusive.
    void fillRect(int x1, int y1, int x2, int y2, Rgb colour);
    // One-pixel outline with both corners (x1, y1) and (x2, y2) drawn.
    void rectOutline(int x1, int y1, int x2, int y2, Rgb colour);
    // Diagonal cross-hatch inside the outline's corners (both included); the gaps keep
    // what was drawn before.
    void hatchRect(int x1, int y1, int x2, int y2, Rgb colour);

    // Copies w x h pixels from (sx, sy) of src to (dx, dy), combining by `op`.
    void blit(const Surface& src, int sx, int sy, int w, int h, int dx, int dy,
              Blit op = Blit::Copy);

    bool operator==(const Surface& other) const;

private:
    int m_width = 0;
    int m_height = 0;
    Rgb m_background = 0;
    std::vector<uint32_t> m_pixels;
};

} // namespace smb3::gfx

#include "demo/demo_chr.h"

#include <string>

#include "rom/offsets.h"

namespace smb3::demo {

namespace {

enum class Family : uint8_t {
    Empty,
    Bricks,
    GrassTop,
    Dirt,
    Block,
    Question,
    PipeV,
    PipeVRim,
    PipeH,
    PipeHRim,
    SlopeUp,
    SlopeDown,
    Cloud,
    Water,
    Checker,
    Dots,
    Coin,
    Bars,
    Wood,
    Grid,
    Solid,
};

using enum Family;

// Family of each group of four tile numbers (tiles 4g to 4g + 3), so that the
// four quarters of a block drawn from consecutive tiles belong together.
// clang-format off
constexpr Family kFamilies[64] = {
    GrassTop, Dirt,     Block,    Wood,     GrassTop, Bricks,   Dirt,     Cloud,     // 00-1F
    SlopeUp,  SlopeDown, Water,   Dots,     Bricks,   Dirt,     Grid,     Dirt,      // 20-3F
    PipeH,    Block,    Wood,     Dirt,     Question, Cloud,    Dirt,     Checker,   // 40-5F
    Bars,     Water,    Cloud,    Dots,     PipeH,    PipeHRim, PipeHRim, SlopeUp,   // 60-7F
    Water,    Checker,  Grid,     PipeVRim, Coin,     Dots,     Question, PipeVRim,  // 80-9F
    Wood,     Bars,     Water,    PipeV,    Grid,     Bricks,   Block,    Wood,      // A0-BF
    Coin,     Bars,     Checker,  Block,    Cloud,    Dots,     SlopeDown, Block,    // C0-DF
    Question, Bars,     Water,    Bars,     Bricks,   Dots,     Block,    Solid,     // E0-FF
};
// clang-format on

// A small hash for per-tile details (speckles, offsets).
int mix(int a, int b) {
    return ((a * 73 + b * 151 + 17) ^ (a * b * 29)) & 0xFF;
}

// 16 x 16 '?' mark, rows of 16 bits.
constexpr uint16_t kQuestion[16] = {0x0000, 0x0000, 0x0000, 0x07C0, 0x0C60, 0x0C60, 0x0060, 0x00C0,
                                    0x0180, 0x0300, 0x0300, 0x0000, 0x0300, 0x0300, 0x0000, 0x0000};

// Colour value of a pixel at (px, py) of the 16 x 16 block a tile is a quarter of.
uint8_t blockPixel(Family f, int px, int py, int t) {
    const bool edge = px == 0 || py == 0 || px == 15 || py == 15;
    switch (f) {
    case Block:
        if (edge)
            return 1;
        if (px == 1 || py == 1)
            return 3;
        if ((px == 3 || px == 12) && (py == 3 || py == 12))
            return 1;
        return 2;
    case Question:
        if (edge)
            return 1;
        if (kQuestion[py] & (0x8000 >> px))
            return 1;
        return (px == 1 || py == 1) ? 2 : 3;
    case Cloud: {
        const int dx = 2 * px - 15, dy = 2 * py - 15 - (t & 1 ? 2 : 0);
        const int d = dx * dx + dy * dy;
        if (d < 160)
            return (dy < -6 && dx < 0) ? 2 : 3;
        return d < 225 ? 1 : 0;
    }
    case Coin: {
        const int dx = 2 * px - 15, dy = py * 2 - 15;
        const int d = dx * dx * 9 / 4 + dy * dy;
        if (d < 120)
            return (dx > -3 && dx < 1) ? 2 : 3;
        return d < 196 ? 1 : 0;
    }
    default:
        return 0;
    }
}

// Colour value of pixel (x, y) of tile t, for families that repeat every 8 pixels.
// A pipe is two tiles across (or down) with a rim at its ends.
uint8_t pipePixel(Family f, int x, int y, int t) {
    const bool vertical = f == PipeV || f == PipeVRim;
    const int across = (t & 1) * 8 + (vertical ? x : y); // which half of the pipe
    uint8_t c = (across == 0 || across == 15) ? 1 : (across >= 3 && across <= 5) ? 3 : 2;
    const int along = vertical ? y : x;
    if ((f == PipeVRim || f == PipeHRim) && (along == 0 || along == 7))
        c = 1;
    return c;
}

uint8_t tilePixel(Family f, int x, int y, int t) {
    const int h = mix(t, x * 8 + y);
    switch (f) {
    case Bricks: {
        const int shift = (y < 4) ? 0 : 4;
        if (y == 0 || y == 4 || (x + shift + (t & 1) * 2) % 8 == 0)
            return 1;
        return (y == 1 || y == 5) ? 3 : 2;
    }
    case GrassTop:
        if (y < 2 || (y == 2 && (x + t) % 3 != 0))
            return 3;
        if (y == 2 || (y == 3 && (x + t) % 3 == 0))
            return 1;
        return h % 11 == 0 ? 1 : 2;
    case Dirt:
        return h % 13 == 0 ? 1 : (h % 17 == 0 ? 3 : 2);
    case PipeV:
    case PipeVRim:
    case PipeH:
    case PipeHRim:
        return pipePixel(f, x, y, t);
    case SlopeUp:
        return y == 7 - x ? 1 : (y > 7 - x ? (h % 9 == 0 ? 3 : 2) : 0);
    case SlopeDown:
        return y == x ? 1 : (y > x ? (h % 9 == 0 ? 3 : 2) : 0);
    case Water: {
        const int wave = (x + (t & 3) * 2) % 8 < 4 ? 1 : 2;
        if (y == wave || y == wave + 4)
            return 3;
        return 2;
    }
    case Checker:
        return ((x / 4 + y / 4 + (t & 1)) % 2) ? 1 : 2;
    case Dots:
        return ((x + t) % 4 == 1 && (y + t / 4) % 4 == 1) ? 3 : 2;
    case Bars:
        return (x + t) % 4 == 0 ? 1 : ((x + t) % 4 == 1 ? 3 : 0);
    case Wood:
        if (y % 4 == 0)
            return 1;
        return (x == (t * 3) % 8 && y % 4 == 2) ? 1 : (y % 4 == 1 ? 3 : 2);
    case Grid:
        return (x == 0 || y == 0) ? 1 : ((x + y) % 7 == 0 ? 3 : 2);
    default:
        return 0;
    }
}

} // namespace

std::array<uint8_t, 64> demoTile(int t) {
    std::array<uint8_t, 64> pix{};
    const Family f = kFamilies[(t >> 2) & 63];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t c = 0;
            if (t == 0xFD)
                c = 3;
            else if (t == 0xFE)
                c = 2;
            else if (t == 0xFC || t == 0xFF || f == Empty)
                c = 0; // 0xFC is the plain background behind objects
            else if (f == Block || f == Question || f == Cloud || f == Coin)
                // The usual arrangement of a block's quarters: t, t + 2 on top,
                // t + 1, t + 3 below.
                c = blockPixel(f, ((t >> 1) & 1) * 8 + x, (t & 1) * 8 + y, t);
            else {
                c = tilePixel(f, x, y, t);
                // A mark of its own, so that tiles of one family differ.
                if (c == 2 && x == 1 + t % 5 && y == 1 + (t / 5) % 5)
                    c = 3;
            }
            pix[static_cast<size_t>(y * 8 + x)] = c;
        }
    return pix;
}

void writeChrSheets(std::vector<uint8_t>& image, SpaceMap& space) {
    const rom::OffsetTables& tables = rom::offsetTables();
    for (int n = 0; n < 23; ++n) {
        const int32_t ofs = tables.chrBankOfs[static_cast<size_t>(n)];
        space.reserve("CHR sheet " + std::to_string(n), ofs, 2048);
        const int firstTile = (n == 9 || n == 20 || n == 22) ? 0x80 : 0x00;
        for (int i = 0; i < 128; ++i) {
            const std::array<uint8_t, 64> pix = demoTile(firstTile + i);
            for (int y = 0; y < 8; ++y) {
                uint8_t p0 = 0, p1 = 0;
                for (int x = 0; x < 8; ++x) {
                    const uint8_t c = pix[static_cast<size_t>(y * 8 + x)];
                    p0 = static_cast<uint8_t>(p0 | (c & 1) << (7 - x));
                    p1 = static_cast<uint8_t>(p1 | ((c >> 1) & 1) << (7 - x));
                }
                put8(image, ofs + i * 16 + y, p0);
                put8(image, ofs + i * 16 + y + 8, p1);
            }
        }
    }
}

} // namespace smb3::demo

#include "resources/tile_shapes.h"

#include "resources/glyphs.h"

#include <cstdlib>
#include <string>

namespace smb3::resources {

namespace {

constexpr int kLast = kTileSize - 1;
// Depth of a bank or cloud rim from the tile's edge, so that neighbouring tiles
// of a lake or cloud meet at the same line.
constexpr int kBank = 4;

bool inDisc(int x, int y, double cx, double cy, double r) {
    const double dx = x - cx;
    const double dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

// Ground of a water tile: bands along the sides, small squares in the corners
// (their inner tip cut off), and the inner corner of two sides filled in a
// little so that banks turn round.
bool bankAt(int x, int y, uint8_t sides, uint8_t corners) {
    const bool l = sides & kLeft, r = sides & kRight, t = sides & kTop, b = sides & kBottom;
    if ((l && x < kBank) || (r && x > kLast - kBank) || (t && y < kBank) ||
        (b && y > kLast - kBank))
        return true;
    // Distances from the left, right, top and bottom bank lines.
    const int dl = x - kBank, dr = kLast - kBank - x, dt = y - kBank, db = kLast - kBank - y;
    auto innerTurn = [](bool a, bool c, int da, int dc) { return a && c && da + dc < 2; };
    if (innerTurn(l, t, dl, dt) || innerTurn(r, t, dr, dt) || innerTurn(l, b, dl, db) ||
        innerTurn(r, b, dr, db))
        return true;
    auto corner = [](bool on, int da, int dc) { return on && da < 0 && dc < 0 && da + dc < -2; };
    return corner(corners & kTopLeft, dl, dt) || corner(corners & kTopRight, dr, dt) ||
           corner(corners & kBottomLeft, dl, db) || corner(corners & kBottomRight, dr, db);
}

// Cloud banks reach half into the tile and end in puffs 8 pixels wide; phase
// shifts the puffs along the side.
bool cloudAt(int x, int y, uint8_t sides, uint8_t corners, int phase) {
    constexpr int kPuff[8] = {6, 7, 8, 8, 8, 8, 7, 6};
    auto bank = [&](bool on, int depth, int along) {
        return on && depth < kPuff[(along + phase) % 8];
    };
    if (bank(sides & kLeft, x, y) || bank(sides & kRight, kLast - x, y) ||
        bank(sides & kTop, y, x) || bank(sides & kBottom, kLast - y, x))
        return true;
    auto puff = [&](bool on, int cx, int cy) { return on && inDisc(x, y, cx, cy, 9.3); };
    return puff(corners & kTopLeft, 0, 0) || puff(corners & kTopRight, kLast, 0) ||
           puff(corners & kBottomLeft, 0, kLast) || puff(corners & kBottomRight, kLast, kLast);
}

} // namespace

void drawGround(TileBrush& b, bool tufts) {
    b.fill(Ink::Ground);
    if (!tufts)
        return;
    constexpr int kTufts[][2] = {{3, 4}, {11, 11}};
    for (const auto& t : kTufts) {
        b.dot(t[0], t[1], Ink::Black);
        b.dot(t[0] + 2, t[1], Ink::Black);
        b.dot(t[0] + 1, t[1] + 1, Ink::Black);
    }
}

void drawSand(TileBrush& b) {
    b.fill(Ink::Feature);
    constexpr int kGrains[][2] = {{2, 3}, {9, 1}, {13, 6}, {5, 9}, {11, 12}, {2, 14}, {7, 5}};
    for (const auto& g : kGrains)
        b.dot(g[0], g[1], Ink::Black);
}

void drawPanel(TileBrush& b, int number, bool weird) {
    const Ink body = weird ? Ink::Black : Ink::Feature;
    const Ink rim = weird ? Ink::Feature : Ink::Black;
    b.fill(Ink::Ground);
    b.rect(1, 0, kLast - 1, kLast, rim);
    b.rect(0, 1, kLast, kLast - 1, rim);
    b.rect(1, 1, kLast - 1, kLast - 1, body);
    for (int c : {1, kLast - 1})
        for (int r : {1, kLast - 1})
            b.dot(c, r, rim);
    if (weird) {
        // A rim broken into dashes tells the odd panels apart at a glance.
        for (int i = 3; i < kLast - 2; i += 3) {
            b.dot(i, 0, Ink::Ground);
            b.dot(i, kLast, Ink::Ground);
            b.dot(0, i, Ink::Ground);
            b.dot(kLast, i, Ink::Ground);
        }
    }
    const std::string digits = std::to_string(number);
    b.text((kTileSize - textWidth(digits)) / 2, 4, digits, weird ? Ink::Feature : Ink::Black);
}

void drawMark(TileBrush& b, char letter) {
    b.fill(Ink::Ground);
    b.shape([](int x, int y) { return inDisc(x, y, 7.5, 7.5, 6.6); }, Ink::Feature, Ink::Black);
    const char text[2] = {letter, 0};
    b.text((kTileSize - textWidth(text)) / 2, 4, text, Ink::Black);
}

void drawWater(TileBrush& b, uint8_t groundSides, uint8_t groundCorners) {
    b.fill(Ink::Feature);
    b.shape([&](int x, int y) { return bankAt(x, y, groundSides, groundCorners); }, Ink::Ground,
            Ink::Black);
}

void drawWaves(TileBrush& b) {
    constexpr int kWaves[][2] = {{2, 3}, {9, 10}};
    constexpr int kShape[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}};
    for (const auto& w : kWaves) {
        // Only where open water surrounds the mark, so banks and roads stay clean.
        bool open = true;
        for (int y = w[1] - 1; y <= w[1] + 2; ++y)
            for (int x = w[0] - 1; x <= w[0] + 4; ++x)
                open = open && b.inkAt(x, y) == Ink::Feature;
        if (open)
            for (const auto& p : kShape)
                b.dot(w[0] + p[0], w[1] + p[1], Ink::Second);
    }
}

void drawClouds(TileBrush& b, uint8_t cloudSides, uint8_t cloudCorners, int phase) {
    b.fill(Ink::Ground);
    b.shape([&](int x, int y) { return cloudAt(x, y, cloudSides, cloudCorners, phase); },
            Ink::Feature, Ink::Black);
}

void drawRoad(TileBrush& b, RoadKind kind, uint8_t sides, bool hub) {
    const double half = kind == RoadKind::Small ? 2 : 3;
    const Ink body = kind == RoadKind::Water ? Ink::Second : Ink::Feature;
    auto inside = [&](int x, int y) {
        const double dx = x - 7.5, dy = y - 7.5;
        const bool across = std::abs(dy) < half, along = std::abs(dx) < half;
        if (((sides & kLeft) && x <= 8 && across) || ((sides & kRight) && x >= 7 && across) ||
            ((sides & kTop) && y <= 8 && along) || ((sides & kBottom) && y >= 7 && along))
            return true;
        // A small road ends in the middle with a rounded end.
        if (kind == RoadKind::Small && inDisc(x, y, 7.5, 7.5, 2.1))
            return true;
        return hub && inDisc(x, y, 7.5, 7.5, 5.6);
    };
    b.shape(inside, body, Ink::Black);
}

void drawRoadTurn(TileBrush& b) {
    b.shape(
        [](int x, int y) {
            const bool down = x >= 6 && x <= 9 && y >= 6, right = y >= 6 && y <= 9 && x >= 6;
            return (down || right) && !(x == 6 && y == 6);
        },
        Ink::Feature, Ink::Black);
}

void drawBridge(TileBrush& b, bool horizontal, bool big) {
    const int from = big ? 2 : 4, to = kLast - from;
    // along runs with the bridge, across over its width.
    auto plot = [&](int along, int across, Ink ink) {
        horizontal ? b.dot(along, across, ink) : b.dot(across, along, ink);
    };
    for (int along = 0; along < kTileSize; ++along) {
        plot(along, from, Ink::Black);
        plot(along, to, Ink::Black);
        for (int across = from + 1; across < to; ++across)
            plot(along, across, along % 4 == 1 ? Ink::Black : Ink::Second);
    }
    if (big)
        // Rails on both sides, with posts standing out over the water.
        for (int along = 0; along < kTileSize; ++along)
            for (int across : {from + 2, to - 2})
                plot(along, across, Ink::Black);
}

void drawIsland(TileBrush& b) {
    b.shape([](int x, int y) { return inDisc(x, y, 7.5, 8.0, 5.2); }, Ink::Ground, Ink::Black);
    b.dot(6, 6, Ink::Black);
    b.dot(8, 6, Ink::Black);
    b.dot(7, 7, Ink::Black);
}

void drawWall(TileBrush& b, bool horizontal, int from, int to) {
    auto plot = [&](int along, int across, Ink ink) {
        horizontal ? b.dot(along, across, ink) : b.dot(across, along, ink);
    };
    for (int along = 0; along < kTileSize; ++along)
        for (int across = from; across <= to; ++across) {
            const int row = across - from;
            // Courses three pixels high; joints every four, shifted every course.
            const bool joint = (along + (row / 3) % 2 * 2) % 4 == 0;
            const bool mortar = across == from || across == to || row % 3 == 0 || joint;
            plot(along, across, mortar ? Ink::Black : Ink::Feature);
        }
}

void drawBars(TileBrush& b, Ink ink) {
    b.shape([](int x, int y) { return x % 4 >= 1 && x % 4 <= 2 && y >= 3 && y <= 12; }, ink,
            Ink::Black);
}

void drawZigzag(TileBrush& b) {
    b.fill(Ink::Feature);
    for (int x = 0; x < kTileSize; ++x) {
        const int zig = x % 8 < 4 ? x % 8 : 7 - x % 8;
        for (int base : {1, 9})
            b.dot(x, base + zig, Ink::Black);
    }
}

void drawLine(TileBrush& b, bool withGround) {
    b.fill(Ink::Feature);
    if (withGround)
        b.rect(0, 9, kLast, kLast, Ink::Ground);
    b.rect(0, 7, kLast, 8, Ink::Black);
}

void drawSquare(TileBrush& b, Ink ink) {
    b.fill(Ink::Black);
    b.rect(1, 1, kLast - 1, kLast - 1, ink);
}

} // namespace smb3::resources

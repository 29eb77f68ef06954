#pragma once

#include <cmath>

namespace smb3::game {

// A block of the view: a level block or a map square, 16 x 16 pixels.
constexpr int kBlockPixels = 16;

// The block column (row) under view pixel `pixels` of a view whose first column (row)
// is `scroll`. Pixels divide toward 0: -15 to 15 all lie in the view's first block.
constexpr int blockAt(int pixels, int scroll = 0) {
    return pixels / kBlockPixels + scroll;
}

// The farthest a view coordinate reaches, in pixels either way: a position from a script
// or the window beyond it is taken as there, so that no sum of pixels and scroll can
// overflow.
constexpr double kFarPixels = 1 << 20;

// A view coordinate as whole pixels: rounded, held within kFarPixels; a value that is no
// number (NaN) counts as 0. Callers refuse such values before; this keeps the
// conversion defined whatever reaches it.
constexpr double heldCoordinate(double v) {
    if (!(v == v))
        return 0;
    return v < -kFarPixels ? -kFarPixels : v > kFarPixels ? kFarPixels : v;
}
constexpr int viewPixel(double v) {
    const double held = heldCoordinate(v);
    return static_cast<int>(held < 0 ? held - 0.5 : held + 0.5);
}
// The same rounded down, for positions scaled to another picture's pixels.
inline int floorPixel(double v) {
    return static_cast<int>(std::floor(heldCoordinate(v)));
}

// Whether a coordinate is a finite number (no NaN, no infinity).
inline bool isFiniteCoordinate(double v) {
    return std::isfinite(v);
}

// The game's screen in blocks: the smallest view.
constexpr int kGameViewColumns = 16;
constexpr int kGameViewRows = 15;

// The size of the view in blocks. Whatever its size, the view shows what the game's
// 16 x 15 blocks would show at its scroll position, over a wider area.
struct ViewSize {
    int columns = kGameViewColumns;
    int rows = kGameViewRows;

    bool operator==(const ViewSize&) const = default;
};

} // namespace smb3::game

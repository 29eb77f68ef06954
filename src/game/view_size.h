#pragma once

namespace smb3::game {

// A block of the view: a level block or a map square, 16 x 16 pixels.
constexpr int kBlockPixels = 16;

// The block column (row) under view pixel `pixels` of a view whose first column (row)
// is `scroll`. Pixels divide toward 0: -15 to 15 all lie in the view's first block.
constexpr int blockAt(int pixels, int scroll = 0) {
    return pixels / kBlockPixels + scroll;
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

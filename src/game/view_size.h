#pragma once

namespace smb3::game {

// The game's screen in blocks of 16 x 16 pixels: the smallest view.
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

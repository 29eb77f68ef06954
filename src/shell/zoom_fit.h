#pragma once

#include <string>

namespace smb3::shell {

constexpr int kMaxZoom = 4;

// A window on its screen, in pixels: the screen's available area, the part of the
// window that zooms (its client area at zoom 1) and the part that does not (frame,
// title, menu bar, status bar).
struct WindowRoom {
    int availableWidth = 0, availableHeight = 0;
    int zoomedWidth = 0, zoomedHeight = 0;
    int fixedWidth = 0, fixedHeight = 0;
};

// The largest zoom from 1 to kMaxZoom at which the window fits the available area;
// 1 when not even that fits.
int largestFittingZoom(const WindowRoom& room);

// Why `zoom` does not fit: "4x needs 1024 × 960 for the view; the screen has room for
// 976 × 944" (the game's view at that zoom, and what the screen leaves it).
std::string zoomTooLargeText(const WindowRoom& room, int zoom);

} // namespace smb3::shell

#pragma once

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

} // namespace smb3::shell

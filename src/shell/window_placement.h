#pragma once

namespace smb3::shell {

// A window's rectangle on the desktop, in pixels: its top left corner and its size.
struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The area two rectangles share, in square pixels.
long long overlapArea(const ScreenRect& a, const ScreenRect& b);

// Where a window that goes with the main window (the keys window) opens: beside the
// main window's frame `main`, right of it where it fits in the available area `area`,
// else left of it, else below or above it, else wherever within `area` it covers the
// least of the main window. Its size is `width` x `height` cut to the available area,
// and it lies wholly within that area.
ScreenRect placeBeside(const ScreenRect& main, const ScreenRect& area, int width, int height);

} // namespace smb3::shell

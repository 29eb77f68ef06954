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
// main window's frame `main` within the available area `area`, right of it where the
// whole window fits, else left of it, else below or above it. Where no side has room
// for all of it, it is cut to the side that shows the most of it; where every side is
// too narrow for that, it goes wherever within `area` it covers the least of the main
// window. Its size is at most `width` x `height` and the available area's.
ScreenRect placeBeside(const ScreenRect& main, const ScreenRect& area, int width, int height);

} // namespace smb3::shell

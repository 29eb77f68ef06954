/*
 * Tests whole-number zooms by scaling the zooming part of a window, adding the fixed part once and
 * comparing the sum with the available area in both directions. The refusal text starts from the
 * same figures but takes the game's view out of the zooming part, so that it can state the room
 * left for the view alone.
 */
#include "shell/zoom_fit.h"

#include <algorithm>

#include "game/view_size.h"

namespace smb3::shell {

int largestFittingZoom(const WindowRoom& room) {
    // Counting down makes the first zoom that fits the largest. With 300 zoomed, 10 fixed and 1000
    // available, 4 needs 1210 and 3 needs 910, so width allows 3.
    for (int zoom = kMaxZoom; zoom > 1; --zoom)
        if (room.zoomedWidth * zoom + room.fixedWidth <= room.availableWidth &&
            room.zoomedHeight * zoom + room.fixedHeight <= room.availableHeight)
            return zoom;
    return 1;
}

std::string zoomTooLargeText(const WindowRoom& room, int zoom) {
    const int viewWidth = game::kGameViewColumns * game::kBlockPixels;
    const int viewHeight = game::kGameViewRows * game::kBlockPixels;
    // What the window needs besides the view grows with the zoom too.
    const int aroundWidth = (room.zoomedWidth - viewWidth) * zoom + room.fixedWidth;
    const int aroundHeight = (room.zoomedHeight - viewHeight) * zoom + room.fixedHeight;
    const auto size = [](int w, int h) {
        return std::to_string(w) + " \u00D7 " + std::to_string(h);
    };
    // The room is held at 0 where the surroundings alone exceed the screen, so no negative size is
    // shown.
    return std::to_string(zoom) + "x needs " + size(viewWidth * zoom, viewHeight * zoom) +
           " for the view; the screen has room for " +
           size(std::max(0, room.availableWidth - aroundWidth),
                std::max(0, room.availableHeight - aroundHeight));
}

} // namespace smb3::shell

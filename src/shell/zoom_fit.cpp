#include "shell/zoom_fit.h"

namespace smb3::shell {

int largestFittingZoom(const WindowRoom& room) {
    for (int zoom = kMaxZoom; zoom > 1; --zoom)
        if (room.zoomedWidth * zoom + room.fixedWidth <= room.availableWidth &&
            room.zoomedHeight * zoom + room.fixedHeight <= room.availableHeight)
            return zoom;
    return 1;
}

} // namespace smb3::shell

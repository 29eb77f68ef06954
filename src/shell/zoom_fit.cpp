#include "shell/zoom_fit.h"

#include "shell/editor.h"

namespace smb3::shell {

int largestFittingZoom(const WindowRoom& room) {
    for (int zoom = kMaxZoom; zoom > 1; --zoom)
        if (room.zoomedWidth * zoom + room.fixedWidth <= room.availableWidth &&
            room.zoomedHeight * zoom + room.fixedHeight <= room.availableHeight)
            return zoom;
    return 1;
}

void Editor::fitZoomToScreen() {
    const std::optional<WindowRoom> room = m_host.windowRoom();
    m_window.fittingZoom = room ? largestFittingZoom(*room) : kMaxZoom;
    for (int zoom = 1; zoom <= kMaxZoom; ++zoom)
        findMenuItem(m_window.menus, "zoom" + std::to_string(zoom))->enabled =
            zoom <= m_window.fittingZoom;
    if (m_settings.zoom > m_window.fittingZoom)
        setZoom(m_window.fittingZoom);
}

} // namespace smb3::shell

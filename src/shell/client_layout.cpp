/*
 * Works out in plain arithmetic, with no state, where the main window's widgets stand. Boxes start
 * as constants for zoom 1 and the smallest view, grow or move by the extra blocks, and are
 * multiplied by the zoom last. viewRoomFor turns a client size into a view size, and layoutClient
 * turns a view size into boxes and the client size they need.
 */
#include "shell/client_layout.h"

#include <algorithm>

namespace smb3::shell {

namespace {

constexpr ClientBox kView{6, 8, 256, 240};
constexpr std::array<ClientBox, 4> kLabels{
    {{272, 8, 129, 16}, {272, 24, 129, 24}, {272, 48, 129, 16}, {272, 64, 129, 145}}};
constexpr ClientBox kSave{268, 224, 65, 25};
constexpr ClientBox kReload{340, 224, 65, 25};
// The margins the scroll bars take: between the view and the buttons, and under the view.
constexpr int kVerticalBarWidth = kSave.x - (kView.x + kView.width);
constexpr int kHorizontalBarHeight = kSmallestClientHeight - (kView.y + kView.height);

ClientBox scaled(ClientBox b, int zoom) {
    return {b.x * zoom, b.y * zoom, b.width * zoom, b.height * zoom};
}

ClientBox moved(ClientBox b, int dx, int dy) {
    return {b.x + dx, b.y + dy, b.width, b.height};
}

} // namespace

game::ViewSize viewRoomFor(int clientWidth, int clientHeight, int zoom) {
    const int block = game::kBlockPixels * std::max(zoom, 1);
    // The 153 pixels beside the view (409 - 256) scale with the zoom. At zoom 2 a client 900 wide
    // leaves 900 - 306 = 594, which is 18 whole blocks of 32; a smaller or negative remainder
    // gives way to the minimum below.
    const int spareWidth = clientWidth - (kSmallestClientWidth - kView.width) * zoom;
    const int spareHeight = clientHeight - (kSmallestClientHeight - kView.height) * zoom;
    return {std::max(spareWidth / block, game::kGameViewColumns),
            std::max(spareHeight / block, game::kGameViewRows)};
}

ClientLayout layoutClient(game::ViewSize view, int zoom) {
    const int dx = (view.columns - game::kGameViewColumns) * game::kBlockPixels;
    const int dy = (view.rows - game::kGameViewRows) * game::kBlockPixels;
    ClientLayout out;
    const ClientBox viewBox{kView.x, kView.y, kView.width + dx, kView.height + dy};
    out.view = scaled(viewBox, zoom);
    out.horizontalBar =
        scaled({viewBox.x, viewBox.y + viewBox.height, viewBox.width, kHorizontalBarHeight}, zoom);
    out.verticalBar =
        scaled({viewBox.x + viewBox.width, viewBox.y, kVerticalBarWidth, viewBox.height}, zoom);
    for (size_t i = 0; i < kLabels.size(); ++i)
        out.labels[i] = scaled(moved(kLabels[i], dx, 0), zoom);
    // This box is already scaled, so dy needs the zoom here, unlike the growth added to viewBox
    // before scaling.
    out.labels.back().height += dy * zoom; // the last label takes the new height
    out.save = scaled(moved(kSave, dx, dy), zoom);
    out.reload = scaled(moved(kReload, dx, dy), zoom);
    out.width = (kSmallestClientWidth + dx) * zoom;
    out.height = (kSmallestClientHeight + dy) * zoom;
    return out;
}

WindowSize fitWindowSize(WindowSize kept, WindowSize smallest, WindowSize available, int frameWidth,
                         int frameHeight) {
    // The minimum is applied last, so it wins on a small screen: with a least of 409, a room of
    // 300 gives 409, not 300.
    const auto fit = [](int want, int least, int room) {
        return std::max(std::min(want, room), least);
    };
    return {fit(kept.width, smallest.width, available.width - frameWidth),
            fit(kept.height, smallest.height, available.height - frameHeight)};
}

} // namespace smb3::shell

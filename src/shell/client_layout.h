#pragma once

#include <array>

#include "game/view_size.h"

namespace smb3::shell {

// The main window's client area at zoom 1 with the game's 16 x 15 block view: the
// window's smallest size.
constexpr int kSmallestClientWidth = 409;
constexpr int kSmallestClientHeight = 255;

// A rectangle of the client area, in screen pixels.
struct ClientBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ClientBox&) const = default;
};

// Where the widgets of the client area stand. The view's left and top margins stay as
// they are; the panel and the buttons move right (and the buttons down) by what the
// view grew. The scroll bars sit in the margins under and right of the view.
struct ClientLayout {
    ClientBox view, horizontalBar, verticalBar;
    std::array<ClientBox, 4> labels;
    ClientBox save, reload;
    int width = 0, height = 0; // the client area the layout needs
};

// The view's room in whole blocks of the zoom in a client area of that size (screen
// pixels): what the panel, the buttons and the margins leave, at least 16 x 15. The
// editor limits it further to the level or map on screen.
game::ViewSize viewRoomFor(int clientWidth, int clientHeight, int zoom);

// The client area around a view of that many blocks, at that zoom.
ClientLayout layoutClient(game::ViewSize view, int zoom);

// A kept window size made to fit the screen's available area (sizes in screen pixels;
// `frameWidth` and `frameHeight` what the frame adds) and to be no smaller than the
// smallest window.
struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};
WindowSize fitWindowSize(WindowSize kept, WindowSize smallest, WindowSize available, int frameWidth,
                         int frameHeight);

} // namespace smb3::shell

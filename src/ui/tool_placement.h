#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include "shell/window_placement.h"

namespace smb3::ui {

// What a window's frame adds around its client area; before its first show, when the
// title bar is not known yet, the style's title bar height.
QSize frameMargins(const QWidget& window);

shell::ScreenRect screenRect(const QRect& r);

// Moves a tool window beside the main window, within the screen's free area: right of
// it where it fits, else left, below or above (the rule of shell::placeBeside). The
// tool's frame counts, its title bar included before it was first shown. Where one of
// the main window's other tool windows stands there, it goes below or above that one.
void placeToolBeside(QWidget& tool, const QWidget& main);

} // namespace smb3::ui

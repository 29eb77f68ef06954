#include "ui/tool_placement.h"

#include <QScreen>
#include <QStyle>

#include "shell/window_placement.h"

namespace smb3::ui {

void placeToolBeside(QWidget& tool, const QWidget& main) {
    const QScreen* where = main.screen();
    if (!where)
        return;
    QSize margins = tool.frameGeometry().size() - tool.size();
    if (margins.isEmpty() && !tool.isVisible())
        margins.rheight() += tool.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect frame = main.frameGeometry();
    const QRect area = where->availableGeometry();
    const QSize wanted = tool.size() + margins;
    const shell::ScreenRect placed = shell::placeBeside(
        {frame.x(), frame.y(), frame.width(), frame.height()},
        {area.x(), area.y(), area.width(), area.height()}, wanted.width(), wanted.height());
    tool.move(placed.left, placed.top); // the frame's position, for a window
}

} // namespace smb3::ui

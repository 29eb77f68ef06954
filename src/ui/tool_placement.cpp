#include "ui/tool_placement.h"

#include <vector>

#include <QScreen>
#include <QStyle>

namespace smb3::ui {

namespace {

QRect qtRect(const shell::ScreenRect& r) {
    return {r.left, r.top, r.width, r.height};
}

// The other tool windows of the main window that are shown.
std::vector<QRect> otherTools(const QWidget& tool, const QWidget& main) {
    std::vector<QRect> frames;
    for (const QWidget* w : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != &tool && w->isWindow() && w->isVisible())
            frames.push_back(w->frameGeometry());
    return frames;
}

bool overlapsAny(const QRect& r, const std::vector<QRect>& frames) {
    for (const QRect& f : frames)
        if (r.intersects(f))
            return true;
    return false;
}

} // namespace

QSize frameMargins(const QWidget& window) {
    QSize margins = window.frameGeometry().size() - window.size();
    if (margins.isEmpty() && !window.isVisible())
        margins.rheight() += window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return margins;
}

shell::ScreenRect screenRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

void placeToolBeside(QWidget& tool, const QWidget& main) {
    const QScreen* where = main.screen();
    if (!where)
        return;
    const QSize margins = frameMargins(tool);
    const shell::ScreenRect area = screenRect(where->availableGeometry());
    const QSize wanted = tool.size() + margins;
    QRect placed = qtRect(shell::placeBeside(screenRect(main.frameGeometry()), area, wanted.width(),
                                             wanted.height()));
    // Where another tool window already stands there, below or above that one instead,
    // if that stays on the screen and clear of the main window and the other tools.
    const std::vector<QRect> others = otherTools(tool, main);
    if (overlapsAny(placed, others)) {
        const QRect free = qtRect(area);
        for (const QRect& other : others) {
            const QRect below(QPoint(other.left(), other.bottom() + 1), wanted);
            const QRect above(QPoint(other.left(), other.top() - wanted.height()), wanted);
            for (const QRect& next : {below, above}) {
                if (free.contains(next) && !next.intersects(main.frameGeometry()) &&
                    !overlapsAny(next, others)) {
                    tool.move(next.topLeft());
                    return;
                }
            }
        }
    }
    // A side with room for only part of it: a window that can take another size is cut
    // to that part, so that it covers none of the main window.
    if (placed.size() != wanted && tool.minimumSize() != tool.maximumSize())
        tool.resize((placed.size() - margins).expandedTo(tool.minimumSizeHint()));
    tool.move(placed.topLeft()); // the frame's position, for a window
}

} // namespace smb3::ui

#include "edit/overview.h"

#include <algorithm>
#include <cmath>

namespace smb3::edit {

namespace {

constexpr int kBlock = 16; // pixels of a level block or map square in the whole picture

} // namespace

void OverviewModel::setPicture(const gfx::Surface& whole) {
    m_whole = whole;
    rescale();
}

void OverviewModel::setWidth(int width) {
    m_width = std::max(1, width);
    rescale();
}

void OverviewModel::setPart(const Part& part) {
    m_part = part;
    outline();
}

double OverviewModel::scale() const {
    return m_whole.width() > 0 ? static_cast<double>(m_width) / m_whole.width() : 1.0;
}

int OverviewModel::wholeX(double x) const {
    return static_cast<int>(std::floor(x / scale()));
}

int OverviewModel::wholeY(double y) const {
    return static_cast<int>(std::floor(y / scale()));
}

// Each overview pixel takes the whole picture's pixel under its top-left corner.
void OverviewModel::rescale() {
    const int w = m_whole.width(), h = m_whole.height();
    const int height =
        w > 0 ? std::max(1, static_cast<int>(static_cast<long long>(h) * m_width / w)) : 0;
    m_scaled = gfx::Surface(w > 0 ? m_width : 0, height);
    for (int y = 0; y < height; ++y) {
        const uint32_t* from =
            m_whole.row(static_cast<int>(static_cast<long long>(y) * w / m_width));
        uint32_t* to = m_scaled.row(y);
        for (int x = 0; x < m_width; ++x)
            to[x] = from[static_cast<long long>(x) * w / m_width];
    }
    outline();
}

void OverviewModel::outline() {
    m_shown = m_scaled;
    if (m_part.columns <= 0 || m_part.rows <= 0 || m_shown.width() == 0)
        return;
    const double s = scale();
    const int x1 = static_cast<int>(std::floor(m_part.column * kBlock * s));
    const int y1 = static_cast<int>(std::floor(m_part.row * kBlock * s));
    const int x2 = static_cast<int>(std::ceil((m_part.column + m_part.columns) * kBlock * s)) - 1;
    const int y2 = static_cast<int>(std::ceil((m_part.row + m_part.rows) * kBlock * s)) - 1;
    m_shown.rectOutline(x1, y1, x2, y2, kOuter);
    m_shown.rectOutline(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kInner);
}

OverviewModel::Part partInView(const EditState& s) {
    if (game::isMapMode(s.mode))
        return {s.view.mapScroll, 0, s.viewSize.columns, worldmap::kMapRows};
    return {s.lvl.scrollX, s.lvl.scrollY, s.viewSize.columns, s.viewSize.rows};
}

void overviewPress(EditState& s, const OverviewModel& overview, double x, double y) {
    const int column = overview.wholeX(x) / kBlock;
    const int row = overview.wholeY(y) / kBlock;
    if (game::isMapMode(s.mode)) {
        s.view.mapScroll =
            std::clamp(column - s.viewSize.columns / 2, 0, s.map.maxScrollFor(s.viewSize.columns));
        return;
    }
    s.lvl.scrollX = column - s.viewSize.columns / 2;
    s.lvl.scrollY = row - s.viewSize.rows / 2;
    limitLevelScroll(s.lvl, s.viewSize);
}

} // namespace smb3::edit

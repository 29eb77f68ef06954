#include "edit/overview.h"

#include <algorithm>
#include <cmath>

namespace smb3::edit {

using game::kBlockPixels; // the whole picture has 16 x 16 pixels a block

void OverviewModel::setPicture(const gfx::Surface& whole) {
    m_whole = whole;
    rescale();
}

void OverviewModel::setPicture(gfx::Surface&& whole) {
    m_whole = std::move(whole);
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

// Positions far outside the picture are taken as at game::kFarPixels; one that is no
// number as at 0.
int OverviewModel::wholeX(double x) const {
    return game::floorPixel(x / scale());
}

int OverviewModel::wholeY(double y) const {
    return game::floorPixel(y / scale());
}

// Each overview pixel takes the whole picture's pixel under its top-left corner. The
// source column of each overview column is worked out once, and a row that takes the
// same source row as the one above is a copy of it.
void OverviewModel::rescale() {
    const int w = m_whole.width(), h = m_whole.height();
    const int width = w > 0 ? m_width : 0;
    const int height =
        w > 0 ? std::max(1, static_cast<int>(static_cast<long long>(h) * m_width / w)) : 0;
    if (m_scaled.width() != width || m_scaled.height() != height)
        m_scaled = gfx::Surface(width, height);
    m_columns.resize(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        m_columns[static_cast<size_t>(x)] = static_cast<int>(static_cast<long long>(x) * w / width);
    int lastRow = -1;
    for (int y = 0; y < height; ++y) {
        const int sourceRow = static_cast<int>(static_cast<long long>(y) * w / width);
        uint32_t* to = m_scaled.row(y);
        if (sourceRow == lastRow) {
            std::copy_n(m_scaled.row(y - 1), width, to);
            continue;
        }
        const uint32_t* from = m_whole.row(sourceRow);
        for (int x = 0; x < width; ++x)
            to[x] = from[m_columns[static_cast<size_t>(x)]];
        lastRow = sourceRow;
    }
    m_shown = m_scaled;
    m_drawn = {};
    outline();
}

// The outline drawn before is taken off by copying its two rings back from the scaled
// picture; the new one is drawn over it.
void OverviewModel::outline() {
    if (m_shown.width() != m_scaled.width() || m_shown.height() != m_scaled.height())
        m_shown = m_scaled;
    restoreRing(m_drawn.x1, m_drawn.y1, m_drawn.x2, m_drawn.y2);
    restoreRing(m_drawn.x1 + 1, m_drawn.y1 + 1, m_drawn.x2 - 1, m_drawn.y2 - 1);
    m_drawn = {};
    if (m_part.columns <= 0 || m_part.rows <= 0 || m_shown.width() == 0)
        return;
    const double s = scale();
    m_drawn.x1 = static_cast<int>(std::floor(m_part.column * kBlockPixels * s));
    m_drawn.y1 = static_cast<int>(std::floor(m_part.row * kBlockPixels * s));
    m_drawn.x2 =
        static_cast<int>(std::ceil((m_part.column + m_part.columns) * kBlockPixels * s)) - 1;
    m_drawn.y2 = static_cast<int>(std::ceil((m_part.row + m_part.rows) * kBlockPixels * s)) - 1;
    m_shown.rectOutline(m_drawn.x1, m_drawn.y1, m_drawn.x2, m_drawn.y2, kOuter);
    m_shown.rectOutline(m_drawn.x1 + 1, m_drawn.y1 + 1, m_drawn.x2 - 1, m_drawn.y2 - 1, kInner);
}

void OverviewModel::restoreRing(int x1, int y1, int x2, int y2) {
    const auto copyBack = [this](int x, int y) {
        if (m_scaled.contains(x, y))
            m_shown.setPixel(x, y, m_scaled.pixel(x, y));
    };
    for (int x = x1; x <= x2; ++x) {
        copyBack(x, y1);
        copyBack(x, y2);
    }
    for (int y = y1; y <= y2; ++y) {
        copyBack(x1, y);
        copyBack(x2, y);
    }
}

OverviewModel::Part partInView(const EditState& s) {
    if (game::isMapMode(s.mode))
        return {s.view.mapScroll, 0, s.viewSize.columns, worldmap::kMapRows};
    return {s.levelView.scrollX, s.levelView.scrollY, s.viewSize.columns, s.viewSize.rows};
}

void overviewPress(EditState& s, const OverviewModel& overview, double x, double y) {
    const int column = game::blockAt(overview.wholeX(x));
    const int row = game::blockAt(overview.wholeY(y));
    if (game::isMapMode(s.mode)) {
        s.view.mapScroll =
            std::clamp(column - s.viewSize.columns / 2, 0, s.map.maxScrollFor(s.viewSize.columns));
        return;
    }
    s.levelView.scrollX = column - s.viewSize.columns / 2;
    s.levelView.scrollY = row - s.viewSize.rows / 2;
    limitLevelScroll(s.levelView, s.viewSize);
}

} // namespace smb3::edit

/*
 * Narrows two pictures to their changed part: equal rows are trimmed from the top and the bottom,
 * then the rows left are searched for the outermost differing columns.
 */
#include "gfx/changes.h"

#include <algorithm>
#include <cstring>

namespace smb3::gfx {

namespace {

bool sameRow(const Surface& a, const Surface& b, int y) {
    return std::memcmp(a.row(y), b.row(y), sizeof(uint32_t) * a.width()) == 0;
}

} // namespace

PixelRect changedRect(const Surface& before, const Surface& after) {
    if (before.width() != after.width() || before.height() != after.height())
        return {0, 0, after.width(), after.height()};
    int y1 = 0;
    int y2 = after.height();
    while (y1 < y2 && sameRow(before, after, y1))
        ++y1;
    while (y2 > y1 && sameRow(before, after, y2 - 1))
        --y2;
    if (y1 == y2)
        return {};
    int x1 = after.width();
    int x2 = 0;
    // Each row can only widen the span found so far, so equal pixels inside it are not compared
    // again. Differences at columns 3 and 9 give x1 = 3 and x2 = 10.
    for (int y = y1; y < y2; ++y) {
        const uint32_t* a = before.row(y);
        const uint32_t* b = after.row(y);
        const int first = static_cast<int>(std::mismatch(a, a + x1, b).first - a);
        x1 = std::min(x1, first);
        int last = after.width();
        while (last > x2 && a[last - 1] == b[last - 1])
            --last;
        x2 = std::max(x2, last);
    }
    return {x1, y1, x2, y2};
}

} // namespace smb3::gfx

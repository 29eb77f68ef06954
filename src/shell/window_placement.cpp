#include "shell/window_placement.h"

#include <algorithm>
#include <array>

namespace smb3::shell {

namespace {

// `start` moved as little as it takes for [start, start + size) to lie in
// [low, low + room); size is never larger than room.
int clampInto(int start, int size, int low, int room) {
    return std::clamp(start, low, low + room - size);
}

long long shared(int startA, int sizeA, int startB, int sizeB) {
    const int from = std::max(startA, startB);
    const int to = std::min(startA + sizeA, startB + sizeB);
    return std::max(0, to - from);
}

} // namespace

long long overlapArea(const ScreenRect& a, const ScreenRect& b) {
    return shared(a.left, a.width, b.left, b.width) * shared(a.top, a.height, b.top, b.height);
}

ScreenRect placeBeside(const ScreenRect& main, const ScreenRect& area, int width, int height) {
    const int w = std::clamp(width, 0, std::max(0, area.width));
    const int h = std::clamp(height, 0, std::max(0, area.height));
    auto inArea = [&](int left, int top) {
        return ScreenRect{clampInto(left, w, area.left, area.width),
                          clampInto(top, h, area.top, area.height), w, h};
    };
    // In order of preference; each is moved into the available area, and the first
    // that covers the least of the main window is taken.
    const std::array<ScreenRect, 4> candidates{
        inArea(main.left + main.width, main.top),  // right
        inArea(main.left - w, main.top),           // left
        inArea(main.left, main.top + main.height), // below
        inArea(main.left, main.top - h),           // above
    };
    ScreenRect best = candidates[0];
    long long least = overlapArea(best, main);
    for (const ScreenRect& candidate : candidates) {
        const long long covered = overlapArea(candidate, main);
        if (covered < least) {
            best = candidate;
            least = covered;
        }
    }
    return best;
}

} // namespace smb3::shell

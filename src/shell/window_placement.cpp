#include "shell/window_placement.h"

#include <algorithm>
#include <array>

namespace smb3::shell {

namespace {

// A side with less room than this, across, gets no window cut to fit it.
constexpr int kNarrowest = 160;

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

long long areaOf(const ScreenRect& r) {
    return static_cast<long long>(r.width) * r.height;
}

struct Placing {
    ScreenRect main, area;
    int width, height; // already cut to the area

    ScreenRect at(int left, int top, int w, int h) const {
        return {clampInto(left, w, area.left, area.width), clampInto(top, h, area.top, area.height),
                w, h};
    }
    // Right of, left of, below and above the main window, each cut to the room there.
    std::array<ScreenRect, 4> besides() const {
        const int right = std::max(0, area.left + area.width - (main.left + main.width));
        const int left = std::max(0, main.left - area.left);
        const int below = std::max(0, area.top + area.height - (main.top + main.height));
        const int above = std::max(0, main.top - area.top);
        const int wr = std::min(width, right), wl = std::min(width, left);
        const int hb = std::min(height, below), ha = std::min(height, above);
        return {at(main.left + main.width, main.top, wr, height),
                at(main.left - wl, main.top, wl, height),
                at(main.left, main.top + main.height, width, hb),
                at(main.left, main.top - ha, width, ha)};
    }
    // The whole size moved into the area where it covers the least of the main window.
    ScreenRect coveringLeast() const {
        const std::array<ScreenRect, 4> candidates{
            at(main.left + main.width, main.top, width, height),
            at(main.left - width, main.top, width, height),
            at(main.left, main.top + main.height, width, height),
            at(main.left, main.top - height, width, height)};
        ScreenRect best = candidates[0];
        for (const ScreenRect& candidate : candidates)
            if (overlapArea(candidate, main) < overlapArea(best, main))
                best = candidate;
        return best;
    }
};

} // namespace

long long overlapArea(const ScreenRect& a, const ScreenRect& b) {
    return shared(a.left, a.width, b.left, b.width) * shared(a.top, a.height, b.top, b.height);
}

ScreenRect placeBeside(const ScreenRect& main, const ScreenRect& area, int width, int height) {
    const Placing placing{main, area, std::clamp(width, 0, std::max(0, area.width)),
                          std::clamp(height, 0, std::max(0, area.height))};
    const std::array<ScreenRect, 4> besides = placing.besides();
    for (const ScreenRect& side : besides)
        if (side.width == placing.width && side.height == placing.height)
            return side;
    // No side has room for all of it: the side that shows the most, unless every
    // side is too narrow to be of use.
    const ScreenRect* best = nullptr;
    for (const ScreenRect& side : besides) {
        const bool wide = side.width >= std::min(placing.width, kNarrowest) &&
                          side.height >= std::min(placing.height, kNarrowest);
        if (wide && side.width > 0 && side.height > 0 && (!best || areaOf(side) > areaOf(*best)))
            best = &side;
    }
    return best ? *best : placing.coveringLeast();
}

} // namespace smb3::shell

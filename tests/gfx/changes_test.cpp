/*
 * Checks the smallest rectangle around the pixels that differ between two surfaces, and the whole
 * new surface when their sizes differ.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gfx/changes.h"
#include "gfx/surface.h"

using namespace smb3::gfx;

TEST(ChangedRect, BoundsEveryChangedPixel) {
    struct Point {
        int x, y;
    };
    struct Case {
        std::vector<Point> changed;
        // The right and bottom edges are exclusive: changes at (3, 0) and (1, 2) give columns 1-3
        // and rows 0-2, written {1, 0, 4, 3}. No change gives the empty {0, 0, 0, 0}.
        PixelRect expected;
    };
    // On a 5 x 4 surface.
    const Case cases[] = {
        {{}, {0, 0, 0, 0}},
        {{{0, 0}}, {0, 0, 1, 1}},
        {{{4, 3}}, {4, 3, 5, 4}},
        {{{2, 1}}, {2, 1, 3, 2}},
        {{{3, 0}, {1, 2}}, {1, 0, 4, 3}},
        {{{1, 1}, {3, 1}}, {1, 1, 4, 2}},
        {{{4, 0}, {0, 3}}, {0, 0, 5, 4}},
        {{{2, 0}, {2, 3}}, {2, 0, 3, 4}},
    };
    for (const auto& c : cases) {
        const Surface before(5, 4, 0x123456);
        Surface after = before;
        for (const Point& p : c.changed)
            after.setPixel(p.x, p.y, 0x654321);
        const PixelRect r = changedRect(before, after);
        EXPECT_EQ(r, c.expected) << c.changed.size() << " changed: " << r.x1 << "," << r.y1 << " "
                                 << r.x2 << "," << r.y2;
    }
}

TEST(ChangedRect, IsAllOfTheNewSurfaceWhenTheSizeChanged) {
    EXPECT_EQ(changedRect(Surface(), Surface(3, 2)), (PixelRect{0, 0, 3, 2}));
    // The surfaces hold equally many pixels, so it is the shape that has to be compared, not the
    // count.
    EXPECT_EQ(changedRect(Surface(3, 2), Surface(2, 3)), (PixelRect{0, 0, 2, 3}));
    EXPECT_TRUE(changedRect(Surface(), Surface()).empty());
}

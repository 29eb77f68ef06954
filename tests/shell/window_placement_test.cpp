/*
 * Checks where a second window goes next to the main one, given the free area of the screen and
 * the size wanted. Each case is one call of placeBeside, a plain function of its arguments, so the
 * cases need no set-up and don't depend on their order.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "shell/window_placement.h"

namespace smb3::shell {
// gtest finds this by argument-dependent lookup, so it has to stand in ScreenRect's namespace; a
// failed comparison then shows the four numbers.
void PrintTo(const ScreenRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
} // namespace smb3::shell

using smb3::shell::placeBeside;
using smb3::shell::ScreenRect;

namespace {

struct Case {
    const char* what;
    ScreenRect main, area;
    int width, height;
    // May be smaller than the size asked for: on the second screen 460 x 1200 becomes 362 x 994,
    // as 3200 - 2838 = 362 columns are left on the right.
    ScreenRect placed;
};

TEST(WindowPlacement, BesideTheMainWindowWithinTheAvailableArea) {
    // A side with full room wins, in the order right, left, below, above. Failing that, the window
    // is cut on the side that shows more of it: with 200 columns free on the left and 1366 - 1200
    // = 166 on the right, it goes left. With only 46 columns at best, it keeps its size and covers
    // part of the main window.
    const Case cases[] = {
        {"right of it", {100, 50, 838, 600}, {0, 0, 1920, 1040}, 500, 700, {938, 50, 500, 700}},
        {"right of it, flush with the area's edge",
         {0, 0, 1000, 500},
         {0, 0, 1500, 800},
         500,
         400,
         {1000, 0, 500, 400}},
        {"right of it, raised to end at the area's bottom",
         {100, 700, 838, 300},
         {0, 0, 1920, 1040},
         500,
         700,
         {938, 340, 500, 700}},
        {"left of it: no room on the right",
         {1300, 100, 600, 400},
         {0, 0, 1920, 1040},
         500,
         700,
         {800, 100, 500, 700}},
        {"below it: no room on either side",
         {0, 0, 780, 300},
         {0, 0, 800, 600},
         400,
         250,
         {0, 300, 400, 250}},
        {"above it", {0, 350, 780, 250}, {0, 0, 800, 600}, 400, 300, {0, 50, 400, 300}},
        {"cut to the left, which shows more than the right; below is too low",
         {200, 0, 1000, 600},
         {0, 0, 1366, 728},
         300,
         500,
         {0, 0, 200, 500}},
        {"one column cut on the right rather than rows below",
         {0, 0, 1000, 500},
         {0, 0, 1500, 800},
         501,
         400,
         {1000, 0, 500, 400}},
        {"taller than the area: cut to its height",
         {0, 0, 600, 400},
         {0, 0, 800, 600},
         300,
         900,
         {600, 0, 200, 600}},
        {"on a second screen below a panel",
         {2000, 100, 838, 593},
         {1920, 30, 1280, 994},
         460,
         1200,
         {2838, 30, 362, 994}},
        {"wider than the area: cut to its width",
         {10, 10, 300, 200},
         {0, 0, 800, 600},
         1000,
         100,
         {0, 210, 800, 100}},
        {"no side of use: on the right edge, covering the least",
         {20, 20, 1300, 700},
         {0, 0, 1366, 728},
         300,
         500,
         {1066, 20, 300, 500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeBeside(c.main, c.area, c.width, c.height), c.placed) << c.what;
}

} // namespace

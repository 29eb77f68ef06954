/*
 * Checks enlarging by whole factors without smoothing, for a whole surface, for a rectangle of it
 * and into rows of pixels owned by the caller. Pictures are written as rows of letters, one letter
 * to a colour, so the expected results can be read as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/scale.h"
#include "gfx/surface.h"
#include "support/letter_picture.h"

using namespace smb3::gfx;
using smb3::test::letterPicture;
using smb3::test::letterRows;

TEST(ScaleNearest, EachPixelBecomesASquareOfTheZoom) {
    struct Case {
        int zoom;
        std::vector<std::string> expected;
    };
    // A zoom of 0 counts as 1 and gives the source's own size.
    const Case cases[] = {
        {1, {"abc", "def"}},
        {2, {"aabbcc", "aabbcc", "ddeeff", "ddeeff"}},
        {3, {"aaabbbccc", "aaabbbccc", "aaabbbccc", "dddeeefff", "dddeeefff", "dddeeefff"}},
        {0, {"abc", "def"}},
    };
    for (const auto& c : cases) {
        Surface out(5, 5, 0x010203); // the wrong size: scaleNearest gives it the right one
        scaleNearest(letterPicture({"abc", "def"}), c.zoom, out);
        EXPECT_EQ(letterRows(out), c.expected) << "zoom " << c.zoom;
    }
}

TEST(ScaleNearest, KeepsThePixelsOpaque) {
    Surface out;
    scaleNearest(letterPicture({"bc"}), 2, out);
    // The top byte of each stored pixel is its alpha; the loop covers all 4 x 2 pixels of the
    // result.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(out.data()[i] >> 24, 0xFFu) << i;
}

TEST(ScaleNearestRect, EnlargesOnlyTheRectangleAndClipsIt) {
    struct Case {
        // Source pixels, the right and bottom edges exclusive. At zoom 2, {1, 0, 2, 1} is the b
        // alone and fills columns 2-3 of rows 0-1. Edges outside the source are cut to it, and a
        // rectangle whose right edge lies left of its left one draws nothing.
        int x1, y1, x2, y2;
        std::vector<std::string> expected;
    };
    // The source is "abc" / "def"; out starts filled with g.
    const Case cases[] = {
        {1, 0, 2, 1, {"ggbbgg", "ggbbgg", "gggggg", "gggggg"}},
        {2, 1, 3, 2, {"gggggg", "gggggg", "ggggff", "ggggff"}},
        {0, 1, 2, 2, {"gggggg", "gggggg", "ddeegg", "ddeegg"}},
        {-4, -4, 9, 9, {"aabbcc", "aabbcc", "ddeeff", "ddeeff"}},
        {2, 0, 1, 2, {"gggggg", "gggggg", "gggggg", "gggggg"}},
    };
    for (const auto& c : cases) {
        // Already the enlarged size, 3 * 2 by 2 * 2, so what lies outside the rectangle must keep
        // its g.
        Surface out(6, 4, 0x010203);
        scaleNearestRect(letterPicture({"abc", "def"}), 2, c.x1, c.y1, c.x2, c.y2, out);
        EXPECT_EQ(letterRows(out), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(ScaleNearestRect, WritesRowsOfAnyStrideAndNothingBetweenThem) {
    // 4 x 2 pixels enlarged from "ab" at zoom 2, rows 6 apart; the rest stays 7.
    std::vector<uint32_t> pixels(12, 7);
    scaleNearestRect(letterPicture({"ab"}), 2, 0, 0, 2, 1, PixelRows{pixels.data(), 4, 2, 6});
    const uint32_t a = 0xFF000000, b = 0xFF112233;
    EXPECT_EQ(pixels, (std::vector<uint32_t>{a, a, b, b, 7, 7, a, a, b, b, 7, 7}));
}

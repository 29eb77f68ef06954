#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay_fixture.h"

namespace smb3::test {
namespace {

// A binary PPM as `shot NAME.ppm` writes it: its size and its pixels as RGB bytes.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    // The RGB bytes of w x h pixels from (x, y).
    std::vector<uint8_t> part(int x, int y, int w, int h) const {
        std::vector<uint8_t> out;
        for (int r = y; r < y + h; ++r) {
            const auto from = rgb.begin() + 3 * (static_cast<long>(r) * width + x);
            out.insert(out.end(), from, from + 3 * w);
        }
        return out;
    }
};

Picture readPpm(const std::string& path) {
    const std::vector<uint8_t> bytes = readFile(path);
    const std::string text(bytes.begin(), bytes.end());
    Picture p;
    int maxValue = 0, used = 0;
    if (std::sscanf(text.c_str(), "P6 %d %d %d%n", &p.width, &p.height, &maxValue, &used) != 3)
        return {};
    p.rgb.assign(bytes.begin() + used + 1, bytes.end());
    return p;
}

TEST(ViewReplay, TheViewTakesTheSizeAskedForWithinTheModesExtent) {
    ReplayFixture f;
    // World 1 has one screen, world 2 two; the level entered from world 2's first
    // pointer is 112 columns wide.
    ASSERT_EQ(f.run("view 100 40\nprint viewColumns\nprint viewRows\nkey 34\nprint viewColumns\n"
                    "key 39\nprint mapScroll\nshot " +
                    f.dir.file("map.ppm") +
                    "\nkey 80\nkey 32\nprint viewColumns\nprint viewRows\nprint lvlScrollY\n"
                    "shot " +
                    f.dir.file("level.ppm") +
                    "\nview 5 5\nprint viewColumns\nprint viewRows\nview 300 20\n"
                    "print viewColumns\nprint lvlScrollY\nkey 40\nkey 40\nkey 40\n"
                    "print lvlScrollY\nkey 27\nprint viewColumns\nprint viewRows\n"),
              0)
        << f.err;
    EXPECT_EQ(f.out, "viewColumns: 16\nviewRows: 15\nviewColumns: 32\nmapScroll: 0\n"
                     "viewColumns: 100\nviewRows: 27\nlvlScrollY: 0\n"
                     "viewColumns: 16\nviewRows: 15\nviewColumns: 256\nlvlScrollY: 0\n"
                     "lvlScrollY: 3\nviewColumns: 32\nviewRows: 15\n");
    const Picture map = readPpm(f.dir.file("map.ppm"));
    EXPECT_EQ(map.width, 512);
    EXPECT_EQ(map.height, 240);
    const Picture level = readPpm(f.dir.file("level.ppm"));
    EXPECT_EQ(level.width, 1600);
    EXPECT_EQ(level.height, 432);
    // A view grown taller brings the scroll position within its new limit.
    ASSERT_EQ(f.run("key 80\nkey 32\nprint lvlScrollY\nview 16 20\nprint lvlScrollY\n"), 0)
        << f.err;
    EXPECT_EQ(f.out, "lvlScrollY: 12\nlvlScrollY: 7\n");
    for (const char* script : {"view 20\n", "view a 20\n", "view 20 15 3\n"}) {
        EXPECT_EQ(f.run(script), 1) << script;
        EXPECT_NE(f.err.find("view needs COLUMNS ROWS"), std::string::npos) << script;
    }
}

TEST(ViewReplay, ALargeViewShowsTheGameViewAtItsTopLeftAndTheNextScreenBesideIt) {
    ReplayFixture f;
    // The level of world 2's first pointer, scrolled to (20, 5) in both views.
    const std::string enter = "key 34\nkey 80\nkey 32\n";
    const std::string scroll = "wheel 120 0 10 10\nwheel 120 0 10 10\nwheel 120 0 10 10\n"
                               "wheel 120 0 10 10\nwheel 120 0 10 10\nwheel 120 0 10 10\n"
                               "wheel 120 0 10 10\n";
    std::string right;
    for (int i = 0; i < 20; ++i)
        right += "key 39\n";
    ASSERT_EQ(f.run(enter + scroll + right + "print lvlScrollX\nprint lvlScrollY\nshot " +
                    f.dir.file("seed.ppm") + "\nview 40 25\nshot " + f.dir.file("big.ppm") +
                    "\nview 16 15\n" + right.substr(0, 16 * 7) + "print lvlScrollX\nshot " +
                    f.dir.file("next.ppm") + "\n"),
              0)
        << f.err;
    EXPECT_EQ(f.out, "lvlScrollX: 20\nlvlScrollY: 5\nlvlScrollX: 36\n");
    const Picture seed = readPpm(f.dir.file("seed.ppm"));
    const Picture big = readPpm(f.dir.file("big.ppm"));
    const Picture next = readPpm(f.dir.file("next.ppm"));
    ASSERT_EQ(big.width, 640);
    ASSERT_EQ(big.height, 400);
    EXPECT_EQ(big.part(0, 0, 256, 240), seed.part(0, 0, 256, 240));
    // Columns 36-51 of the level, rows 5-19: the game view scrolled a screen right.
    EXPECT_EQ(big.part(256, 0, 256, 240), next.part(0, 0, 256, 240));
}

TEST(ViewReplay, ThePressInTheOverviewCentresTheViewThere) {
    ReplayFixture f;
    ASSERT_EQ(f.run("print overview\nmenu overview\nprint overview\nkey 34\nprint overview\n"
                    "key 80\nkey 32\nview 40 20\nprint overview\noverview down 300 20\n"
                    "print lvlScrollX\nprint lvlScrollY\noverview down 0 122\nprint lvlScrollX\n"
                    "print lvlScrollY\noverview down 511 0\nprint lvlScrollX\nkey 27\n"
                    "overview down 400 10\nprint mapScroll\nmenu overview\nprint overview\n"),
              0)
        << f.err;
    EXPECT_EQ(f.out, "overview: visible 0 | scale 1 | width 512 | height 0\n"
                     "overview: visible 1 | scale 2 | width 512 | height 288\n"
                     "overview: visible 1 | scale 1 | width 512 | height 144\n"
                     "overview: visible 1 | scale 0.285714 | width 512 | height 123\n"
                     // (300, 20) is pixel (1050, 70): block (65, 4), centred and limited
                     "lvlScrollX: 45\nlvlScrollY: 0\n"
                     // (0, 122) is pixel (0, 427): block (0, 26)
                     "lvlScrollX: 0\nlvlScrollY: 7\n"
                     // (511, 0) is block 111, the level's last: centred, 40 columns
                     "lvlScrollX: 91\n"
                     // on the map of two screens, (400, 10) is column 25: as far as it goes
                     "mapScroll: 0\n"
                     "overview: visible 0 | scale 1 | width 512 | height 144\n");
    EXPECT_EQ(f.run("overview down 5 5\n"), 1);
    EXPECT_NE(f.err.find("the overview is not shown"), std::string::npos);
}

} // namespace
} // namespace smb3::test

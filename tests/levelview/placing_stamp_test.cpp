#include <gtest/gtest.h>

#include "level_scene.h"
#include "levelview/placing_stamp.h"

// The chosen kind drawn under the mouse where a click would put it.
namespace smb3::levelview::test {
namespace {

LevelDrawInput inputOf(const LevelScene& s) {
    return {s.lvl,         s.mode,       s.viewBg,        s.viewSheets, s.showSelection,
            s.objectSizes, s.enemySizes, s.fourByteTable, s.objPic,     s.objPal,
            s.banks,       s.graphics,   s.enemyNames,    s.scrollX,    s.scrollY};
}

const Rgb kYellow = rgb(255, 255, 0);

// Bank 1 type 22, a 2 x 1 picture, at block (3, 4): drawn as the placed record would
// be, its area outlined.
TEST(PlacingStamp, AnObjectIsDrawnAsItsRecordWouldBe) {
    LevelScene stamped(1), placed(1);
    for (LevelScene* s : {&stamped, &placed}) {
        s->footprint(1, 0x22, 2, 1);
        s->fillPicture(1, 0x22, cellOf(0x10, 0x11, 0x12, 0x13));
        s->scrollX = 1;
    }
    placed.object(1, 3, 4, 0x22);
    stamped.draw();
    placed.draw();
    const LevelScene before = stamped;
    drawPlacingStamp(inputOf(stamped), {false, 1, 0x22, 0}, 3, 4, stamped.view);
    EXPECT_TRUE(stamped.view == before.view); // no kind chosen: nothing
    drawPlacingStamp(inputOf(stamped), {true, 1, 0x22, 0}, 3, 4, stamped.view);
    // Block (3, 4) is pixel (32, 64) with the view's first column at 1: inside its
    // outline every pixel is the placed record's.
    EXPECT_EQ(stamped.view.pixel(32, 64), kYellow);
    EXPECT_EQ(stamped.view.pixel(63, 79), kYellow);
    EXPECT_EQ(stamped.view.pixel(64, 64), before.view.pixel(64, 64));
    EXPECT_EQ(stamped.view.pixel(31, 64), before.view.pixel(31, 64));
    for (int y = 65; y < 79; ++y)
        for (int x = 33; x < 63; ++x)
            ASSERT_EQ(stamped.view.pixel(x, y), placed.view.pixel(x, y)) << x << "," << y;
    EXPECT_FALSE(stamped.view.pixel(40, 70) == before.view.pixel(40, 70));
}

TEST(PlacingStamp, AnEnemyIsItsBoxOutlinedInYellow) {
    LevelScene s(1);
    s.mode = 3;
    s.enemyFootprint(0x72, 1, 1, 1, 0); // its block and the one left of it
    s.draw();
    const LevelScene before = s;
    drawPlacingStamp(inputOf(s), {true, 0, 0x72, 0}, 5, 2, s.view);
    // Columns 4-5 of row 2: (64, 32)-(95, 47).
    EXPECT_EQ(s.view.pixel(64, 32), kYellow);
    EXPECT_EQ(s.view.pixel(95, 47), kYellow);
    EXPECT_EQ(s.view.pixel(72, 40), rgb(128, 100, 128)); // a hatch line
    EXPECT_EQ(s.view.pixel(96, 40), before.view.pixel(96, 40));
    EXPECT_EQ(s.view.pixel(63, 40), before.view.pixel(63, 40));
}

} // namespace
} // namespace smb3::levelview::test

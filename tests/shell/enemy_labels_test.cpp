#include <gtest/gtest.h>

#include "busy_lists.h"
#include "shell/profile_file.h"

using namespace smb3;
using test::BusyListsFixture;

// Options > Enemy labels: off by default; on it changes only the enemies' boxes, off
// the view is pixel for pixel as before; the choice is kept in the settings.
TEST(EnemyLabels, TheItemLabelsTheBoxesAndIsKeptInTheSettings) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.levelView().scrollX = 0;
    e.levelView().scrollY = 0;
    e.redraw();
    EXPECT_FALSE(f.item("enemylabels").checked);
    const gfx::Surface plain = e.view();
    e.menuCommand("enemylabels");
    EXPECT_TRUE(f.item("enemylabels").checked);
    EXPECT_FALSE(e.view() == plain);
    e.menuCommand("enemylabels");
    EXPECT_TRUE(e.view() == plain);

    e.menuCommand("enemylabels");
    ASSERT_TRUE(e.close());
    const std::string ini = f.settingsDir + "Tarnek.ini";
    EXPECT_EQ(shell::readProfileString(ini, "Options", "EnemyLabels"), "-1");
    test::EditorFixture again;
    again.settingsDir = f.settingsDir;
    again.start();
    EXPECT_TRUE(again.item("enemylabels").checked);
}

// In Object Editing the view's tooltip names the enemy under the mouse too.
TEST(EnemyLabels, ObjectEditingTooltipsNameTheEnemyUnderTheMouse) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.levelView().scrollX = 0;
    e.levelView().scrollY = 0;
    // Enemy 0: type 20 at (4, 10); object A: bank 2 type 5F at (3, 5).
    e.mouseMove(0, 0, 16 * 4 + 8, 16 * 10 + 8);
    EXPECT_EQ(e.recordTip(), "Enemy 001: 20 " + e.tables().enemyNames[0x20]);
    e.mouseMove(0, 0, 16 * 3 + 8, 16 * 5 + 8);
    EXPECT_EQ(e.recordTip(), "Object 001: bank 2 type 5F, 3 bytes");
}

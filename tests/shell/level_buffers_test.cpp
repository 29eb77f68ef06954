#include <gtest/gtest.h>

#include "game/object_sets.h"
#include "shell/editor_snapshot.h"

using namespace smb3;
using test::EditorFixture;

// The buffers of an editor that drew other levels, handed to a new editor, leave it
// drawing exactly as an editor that made its own.
TEST(LevelBuffers, HandedOnTheyDrawAsNewOnes) {
    const auto& levels = demo::buildDemo().description.levels;
    int hills = -1, fortress = -1;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].objectSet == game::kHillsSet && hills < 0)
            hills = static_cast<int>(i);
        if (levels[i].objectSet == game::kFortressSet && fortress < 0)
            fortress = static_cast<int>(i);
    }
    EditorFixture used;
    used.start();
    ASSERT_TRUE(used.enterLevel(hills));
    shell::Editor::LevelBuffers buffers = used.editor->takeLevelBuffers();
    ASSERT_TRUE(buffers.objPic && buffers.levelGraphics);

    EditorFixture given, fresh;
    given.editor = std::make_unique<shell::Editor>(given.host, given.settingsDir);
    given.editor->lendLevelBuffers(std::move(buffers));
    ASSERT_TRUE(given.editor->startup(given.romPath));
    fresh.start();
    ASSERT_TRUE(given.enterLevel(fortress));
    ASSERT_TRUE(fresh.enterLevel(fortress));
    EXPECT_TRUE(given.editor->view() == fresh.editor->view());
    EXPECT_EQ(given.editor->panel(), fresh.editor->panel());
}

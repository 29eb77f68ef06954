#include <gtest/gtest.h>

#include "edit/edit_state.h"
#include "shell/editor_fixture.h"

using namespace smb3;
using test::EditorFixture;

namespace {

// In each mode the "&Levels" menu names where its two switches lead, and they lead
// there.
struct SwitchCase {
    int mode;
    const char* first;
    int afterFirst;
    const char* second;
    int afterSecond; // -1: the level's next area, in the same mode
    const char* third;
};

constexpr SwitchCase kSwitches[] = {
    {0, "&Go to Map Pointers mode", 1, "G&o to Map Sprites mode", 4,
     "&Move start point on map ..."},
    {1, "&Go to Map Editing mode", 0, "G&o to Map Sprites mode", 4, "&Move start point on map ..."},
    {4, "&Go to Map Pointers mode", 1, "G&o to Map Editing mode", 0,
     "&Move start point on map ..."},
    {2, "&Go to Enemy Editing mode", 3, "G&o to next area from that level", -1,
     "Edit level &header ..."},
    {3, "&Go to Object Editing mode", 2, "G&o to next area from that level", -1,
     "Edit level &header ..."},
};

// Brings a new editor to `mode`: P and E for the map modes, the busiest level and
// Space for the level modes.
void goTo(EditorFixture& f, int mode) {
    if (mode == 2 || mode == 3) {
        ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
        if (mode == 3)
            f.editor->keyDown(edit::kKeySpace, 0);
    } else if (mode == 1) {
        f.editor->keyDown(edit::kKeyP, 0);
    } else if (mode == 4) {
        f.editor->keyDown(edit::kKeyE, 0);
    }
    ASSERT_EQ(f.editor->mode(), mode);
}

TEST(ModeSwitches, CaptionsNameWhereEachSwitchLeadsFromEveryMode) {
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        for (const bool second : {false, true}) {
            EditorFixture f;
            f.start();
            goTo(f, c.mode);
            f.editor->openLevelsMenu();
            EXPECT_EQ(f.item("emodswitch").caption, c.first);
            EXPECT_EQ(f.item("emodswitch2").caption, c.second);
            EXPECT_EQ(f.item("movestart").caption, c.third);
            f.editor->menuCommand(second ? "emodswitch2" : "emodswitch");
            const int expected = second ? c.afterSecond : c.afterFirst;
            EXPECT_EQ(f.editor->mode(), expected == -1 ? c.mode : expected);
        }
    }
}

} // namespace

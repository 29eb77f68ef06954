// World 9 has no map sprites: in Map Sprites mode no key or mouse action edits the
// sprites the model still holds from the world shown before (world 8's), so nothing
// is recorded that Save would not write.
#include <gtest/gtest.h>

#include "edit/edit_state.h"
#include "input_table.h"

using namespace smb3;
using namespace smb3::edit;
using namespace smb3::test;

namespace {

struct NoSpriteCase {
    const char* what;
    std::vector<Input> inputs;
};

// World 8's sprite 0, left in the model: X 96, Y 48, type 0E, no item; drawn on
// pixels 96-111 of rows 16-31, where the presses below land.
const std::vector<Named> kUnchanged = {
    {"mspSel", {}, 0},      {"mspX", {0}, 96},   {"mspY", {0}, 48},   {"mspType", {0}, 0x0E},
    {"mspItem", {0}, 0x00}, {"dragOfsX", {}, 0}, {"dragOfsY", {}, 0},
};

} // namespace

TEST(WorldNineSprites, NoInputOfMapSpritesModeEditsASprite) {
    const NoSpriteCase cases[] = {
        {"keypad 6: a square right", {key(kKeyPad6)}},
        {"Shift keypad 6: a pixel right", {key(kKeyPad6, kShift)}},
        {"keypad 2: a square down", {key(kKeyPad2)}},
        {"keypad +: next type", {key(kKeyPadAdd)}},
        {"keypad * : type 16 on", {key(kKeyPadMultiply)}},
        {"Shift keypad +: next item", {key(kKeyPadAdd, kShift)}},
        {"Down: next sprite", {key(kKeyDown)}},
        {"Up: previous sprite", {key(kKeyUp)}},
        {"a press on the sprite", {press(kLeftButton, 0, 100, 20)}},
        {"a left drag from it", {press(kLeftButton, 0, 100, 20), drag(kLeftButton, 0, 150, 60)}},
        {"a right drag from it", {press(kRightButton, 0, 100, 20), drag(kRightButton, 0, 151, 61)}},
    };
    for (const NoSpriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        shell::Editor& e = f.start();
        ASSERT_TRUE(goToWorld(e, 9));
        e.keyDown(kKeyE, 0);
        ASSERT_EQ(e.mode(), game::kMapSpritesMode);
        for (const Input& input : c.inputs)
            send(e, input);
        for (const Named& v : kUnchanged)
            EXPECT_EQ(e.stateValue(v.name, v.index), v.value) << v.name;
        EXPECT_FALSE(e.worldHistory().canUndo());
        EXPECT_FALSE(e.worldModified());
        EXPECT_EQ(e.panel()[0], "World 9 has no map sprites");
        EXPECT_EQ(e.panel()[1], "");
        EXPECT_EQ(e.panel()[3], "");
        e.save();
        EXPECT_EQ(f.image(), f.demo.image);
    }
}

TEST(WorldNineSprites, WorldEightSpritesStillMove) {
    EditorFixture f;
    shell::Editor& e = f.start();
    ASSERT_TRUE(goToWorld(e, 8));
    e.keyDown(kKeyE, 0);
    e.keyDown(kKeyPad6, 0);
    EXPECT_EQ(e.stateValue("mspX", {0}), 112);
    EXPECT_TRUE(e.worldModified());
    EXPECT_EQ(e.panel()[0], "Map sprite #1");
}

/*
 * Sends the same keys to two editors prepared alike, one by keypad codes and one by main keyboard
 * codes, and compares their snapshots after each press. A second check wants the keypad key to
 * change something, since two editors that both ignore a key would also agree. The scene helpers
 * therefore put the cursor or the selected record where a press has room to act.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "edit/edit_state.h"
#include "shell/editor_snapshot.h"

using namespace smb3;
using namespace smb3::edit;
using test::EditorFixture;

namespace {

// The first level, world by world, that has enemies and a 4-byte object; -1 if none.
int levelWithFourByteObjects(const demo::DemoDescription& d) {
    for (int w = 0; w < 8; ++w)
        for (const auto& pointer : d.worlds[w].pointers) {
            // A negative index means a pointer without a demo level, so it is tested before it is
            // used.
            const int li = pointer.level;
            if (li >= 0 && d.levels[li].fourByteCount > 0 && d.levels[li].enemyCount > 0)
                return li;
        }
    return -1;
}

// The cursor in the middle of the map, on a tile that is not the picked one.
void middleOfMap(EditorFixture& f) {
    auto& e = *f.editor;
    e.mapView().mapCurX = 5;
    e.mapView().mapCurY = 4;
    // Tiles are indexed row first: tiles[4][5] lies under the cursor at (5, 4).
    e.world().tiles[4][5] = 0x42;
}

void objectsMode(EditorFixture& f) {
    ASSERT_TRUE(f.enterLevel(levelWithFourByteObjects(f.demo.description)));
    auto& l = f.editor->level();
    // The level was chosen for having such an object; on a 3-byte record, keypad + with Shift
    // would change nothing.
    while (!l.objects[l.objectSelection.primary].hasLength)
        ++l.objectSelection.primary;
    // Away from the level's edges, so all four directions can move it.
    l.objects[l.objectSelection.primary].column = 20;
    l.objects[l.objectSelection.primary].row = 10;
}

void enemiesMode(EditorFixture& f) {
    ASSERT_TRUE(f.enterLevel(levelWithFourByteObjects(f.demo.description)));
    f.editor->keyDown(kKeySpace, 0);
    auto& l = f.editor->level();
    l.enemies[0].column = 20;
    l.enemies[0].row = 10;
    // From 0x10 the keypad's + gives 0x11 and * gives 0x20, both well short of 0xFF, which is
    // refused as a type.
    l.enemies[0].type = 0x10;
}

struct Scene {
    const char* name;
    std::function<void(EditorFixture&)> prepare;
    // Keys excused from the check for a change; the two editors must still agree on them.
    std::set<int> keypadKeysWithoutMeaning;
};

} // namespace

TEST(MainKeyboard, EachKeyGivesTheStateOfItsKeypadKeyInEveryMode) {
    // keypad key, main keyboard key
    const std::pair<int, int> keys[] = {{98, 50},   {100, 52},  {102, 54},  {104, 56}, {107, 187},
                                        {109, 189}, {106, 221}, {111, 219}, {110, 190}};
    const Scene scenes[] = {
        {"Map Editing", middleOfMap, {}},
        {"Map Editing with Map objects",
         [](EditorFixture& f) {
             middleOfMap(f);
             f.editor->menuCommand("usemapobjtb");
         },
         {}},
        {"Map Pointers",
         [](EditorFixture& f) { f.editor->keyDown(kKeyP, 0); },
         {107, 109, 106, 111, 110}},
        {"Map Sprites", [](EditorFixture& f) { f.editor->keyDown(kKeyE, 0); }, {110}},
        {"Object Editing", objectsMode, {110}},
        {"Enemy Editing", enemiesMode, {110}},
    };
    for (const Scene& scene : scenes) {
        for (const int shift : {0, kShift}) {
            SCOPED_TRACE(std::string(scene.name) + (shift ? " with Shift" : ""));
            // New editors for each scene and shift; within one run, state builds up from key to
            // key.
            EditorFixture withKeypad, withMain;
            withKeypad.start();
            withMain.start();
            scene.prepare(withKeypad);
            scene.prepare(withMain);
            ASSERT_NE(withKeypad.value("curTile"), 0x42);
            for (const auto& [keypad, main] : keys) {
                const auto before = snapshot(withKeypad);
                withKeypad.editor->keyDown(keypad, shift);
                withMain.editor->keyDown(main, shift);
                EXPECT_TRUE(snapshot(withKeypad) == snapshot(withMain)) << "key " << main;
                if (!scene.keypadKeysWithoutMeaning.contains(keypad)) {
                    EXPECT_FALSE(snapshot(withKeypad) == before) << "keypad key " << keypad;
                }
            }
        }
    }
}

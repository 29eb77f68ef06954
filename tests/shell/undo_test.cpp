/*
 * Checks that the listed edits each add one step to a history, and that undo and redo bring back
 * the editor's exact snapshots. Each case pairs a setup with one action, and expectUndoAndRedo
 * runs both on a fresh fixture; map edits are counted in the world's history, level edits in the
 * level's. The later tests take up dialogs that write straight to the file, where undo has to
 * write too, then an undo that fails, the moments when a history is cleared, and the memory it may
 * hold.
 */
#include <gtest/gtest.h>

#include <functional>

#include "edit/mouse.h"
#include "shell/editor_snapshot.h"
#include "support/dialog_driver.h"
#include "support/documented_offsets.h"

using namespace smb3;
using namespace smb3::edit;
using test::EditorFixture;
using test::EditorSnapshot;
using test::setValue;

namespace {

// The middle of a map square, in view pixels (the view scrolled to column 0).
std::pair<double, double> squareAt(int column, int row) {
    // Squares are 16 pixels wide and high, and 8 more reaches the middle: column 2, row 1 gives
    // (40, 24).
    return {column * 16 + 8.0, row * 16 + 8.0};
}

// A point of the view inside the footprint of object (enemy) i.
std::pair<double, double> recordPoint(shell::Editor& e, bool enemy, int i) {
    const EditTables t{e.tables().objectSizes, e.tables().enemySizes};
    const BlockRect r = enemy ? enemyFootprint(e.level(), t, i) : objectFootprint(e.level(), t, i);
    const auto& v = e.levelView();
    // The footprint is in level blocks, so the scroll position comes off before scaling to pixels:
    // left 20 with scrollX 16 gives 4 * 16 + 8 = 72. The point is the middle of the footprint's
    // top left block, which belongs to the record whatever its size.
    return {(r.left - v.scrollX) * 16 + 8.0, (r.top - v.scrollY) * 16 + 8.0};
}

// Enters the busiest Plain level and scrolls its first object into view.
void inBusyLevel(EditorFixture& f) {
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
}

// One edit to check. setup runs before the first snapshot and before the steps are counted, so its
// effects must still be there after undo. act has to change something and add exactly one step;
// name labels the failures.
struct Case {
    const char* name;
    std::function<void(EditorFixture&)> setup; // not part of the step (may select)
    std::function<void(EditorFixture&)> act;   // the one step
};

// Sends one key without Shift or Ctrl. The cases use it for keys that switch modes and for keys
// that edit, such as kKeyPadAdd.
void mode(EditorFixture& f, int key) {
    f.editor->keyDown(key, 0);
}

// Edits on the world map, each starting from a newly started editor that shows world 1.
std::vector<Case> mapCases() {
    return {
        {"tile key", [](EditorFixture&) {}, [](EditorFixture& f) { mode(f, kKeyPadAdd); }},
        {"tile placed with Shift",
         [](EditorFixture& f) { f.editor->mouseDown(kRightButton, 0, 8, 8); },
         [](EditorFixture& f) { f.editor->mouseDown(kLeftButton, kShift, 100, 60); }},
        {"replace all",
         [](EditorFixture& f) {
             // The tool window has to be open and set to ReplaceAll before the tile is picked. The
             // later click on the map is then a single step, however many squares it changes.
             f.editor->menuCommand("usemapobjtb");
             f.editor->mapToolWindow()->changed("ReplaceAll");
             f.editor->mapToolWindow()->mouse("Map", kLeftButton, 8, 8, true); // tile 00
         },
         [](EditorFixture& f) { f.editor->mouseDown(kLeftButton, 0, 8, 8); }},
        {"pointer key", [](EditorFixture& f) { mode(f, kKeyP); },
         [](EditorFixture& f) { mode(f, kKeyPad6); }},
        {"pointer drag",
         [](EditorFixture& f) {
             mode(f, kKeyP);
             // The position comes from the demo's description, so the press takes hold of the
             // pointer wherever the demo put it. Pressing belongs to the setup; only the movement
             // is the step.
             const auto& p = f.demo.description.worlds[0].pointers[0];
             const auto [x, y] = squareAt(p.column, p.row);
             f.editor->mouseDown(kLeftButton, 0, x, y);
         },
         [](EditorFixture& f) {
             // Two moves with the button held must merge into one step, or the count would rise by
             // two.
             f.editor->mouseMove(kLeftButton, 0, 120, 90);
             f.editor->mouseMove(kLeftButton, 0, 140, 100);
         }},
        {"sprite key", [](EditorFixture& f) { mode(f, kKeyE); },
         [](EditorFixture& f) { mode(f, kKeyPadAdd); }},
        {"sprite drag",
         [](EditorFixture& f) {
             mode(f, kKeyE);
             const auto& s = f.editor->world();
             f.editor->mouseDown(kLeftButton, 0, s.sprites[0].xPixels + 4,
                                 s.sprites[0].yPixels - 28);
         },
         [](EditorFixture& f) {
             f.editor->mouseMove(kLeftButton, 0, 60, 70);
             f.editor->mouseMove(kLeftButton, 0, 80, 90);
         }},
        {"map pointer dialog", [](EditorFixture& f) { mode(f, kKeyP); },
         [](EditorFixture& f) {
             // The handler plays the user, so it has to be in place before Enter opens the dialog.
             f.host.onDialog = [](window::DialogModel& d) {
                 setValue(d, "objsetlist", 3);
                 d.ok();
             };
             mode(f, kKeyEnter);
         }},
    };
}

// Edits inside the busiest level. It is entered with objects being edited, so enemy cases first
// press Space to switch over.
std::vector<Case> levelCases() {
    // Builds a setup that presses the left button on record 0 and leaves it held for drag. The
    // flag is captured by value because the returned function runs after this one has ended.
    auto pressRecord = [](bool enemy) {
        return [enemy](EditorFixture& f) {
            if (enemy)
                mode(f, kKeySpace);
            const auto [x, y] = recordPoint(*f.editor, enemy, 0);
            f.editor->mouseDown(kLeftButton, 0, x, y);
        };
    };
    auto drag = [](EditorFixture& f) {
        f.editor->mouseMove(kLeftButton, 0, 200, 40);
        f.editor->mouseMove(kLeftButton, 0, 210, 60);
    };
    auto key = [](int code, int shift = 0) {
        return [code, shift](EditorFixture& f) { f.editor->keyDown(code, shift); };
    };
    auto enemies = [](EditorFixture& f) { mode(f, kKeySpace); };
    auto fourByteObject = [](EditorFixture& f) {
        // Lengthening needs a record that has a length. The loop does not stop at the first match,
        // so the last such object ends up selected; with none, the selection stays as it was.
        auto& l = f.editor->level();
        for (int i = 0; i < l.objects.size(); ++i)
            if (l.objects[i].hasLength)
                l.objectSelection.primary = i;
        // The selection was written straight into the level, past the editor's own input handling,
        // so the view has to be redrawn before the first snapshot.
        f.editor->redraw();
    };
    // Every list of the demo fills its room: a copy needs a record deleted first.
    auto roomMade = [](bool enemy) {
        return [enemy](EditorFixture& f) {
            if (enemy)
                mode(f, kKeySpace);
            // Deleting in the setup makes it a step of its own, already counted. Undo in the test
            // must take back the copy alone and leave this record deleted.
            f.editor->keyDown(kKeyDelete, 0);
        };
    };
    auto none = [](EditorFixture&) {};
    return {
        {"object moved", none, key(kKeyPad6)},
        {"object retyped", none, key(kKeyPadAdd)},
        {"object lengthened", fourByteObject, key(kKeyPadAdd, kShift)},
        {"object dragged", pressRecord(false), drag},
        {"object deleted", none, key(kKeyDelete)},
        {"object duplicated", roomMade(false),
         [](EditorFixture& f) { f.editor->menuCommand("duprecord"); }},
        {"enemy retyped", enemies, key(kKeyPadAdd)},
        {"enemy dragged", pressRecord(true), drag},
        {"enemy deleted", enemies, [](EditorFixture& f) { f.editor->menuCommand("delrecord"); }},
        {"enemy duplicated", roomMade(true), key(kKeyInsert)},
    };
}

// The step of `c` is undone and redone: the editor comes back to exactly the state
// before and after it, and the file is never touched.
void expectUndoAndRedo(EditorFixture& f, const Case& c, bool inLevel) {
    c.setup(f);
    const auto image = f.image();
    const shell::History& h = inLevel ? f.editor->levelHistory() : f.editor->worldHistory();
    // The count is compared relative to this, as the setup may have added steps: after the delete
    // in roomMade the history goes from 1 to 2.
    const size_t steps = h.size();
    const EditorSnapshot before = test::snapshot(f);
    c.act(f);
    const EditorSnapshot after = test::snapshot(f);
    // Without this check an action that did nothing would pass the undo and redo comparisons
    // below.
    ASSERT_FALSE(after == before) << c.name << ": the action changed nothing";
    EXPECT_EQ(h.size(), steps + 1) << c.name;
    f.editor->menuCommand("undo");
    EXPECT_TRUE(test::snapshot(f) == before) << c.name;
    f.editor->menuCommand("redo");
    EXPECT_TRUE(test::snapshot(f) == after) << c.name;
    // These edits live in memory until a save, so undo and redo have no business in the file.
    EXPECT_EQ(f.image(), image) << c.name;
}

} // namespace

TEST(Undo, EveryKindOfMapEditIsOneStepUndoneAndRedoneExactly) {
    for (const Case& c : mapCases()) {
        // A fresh fixture for each case keeps one edit, its mode and its history out of the next.
        EditorFixture f;
        f.start();
        expectUndoAndRedo(f, c, false);
    }
}

TEST(Undo, EveryKindOfLevelEditIsOneStepUndoneAndRedoneExactly) {
    for (const Case& c : levelCases()) {
        EditorFixture f;
        f.start();
        inBusyLevel(f);
        expectUndoAndRedo(f, c, true);
    }
}

TEST(Undo, TheMenuNamesTheStepAndIsOffWithNothingToUndo) {
    EditorFixture f;
    auto& e = f.start();
    EXPECT_FALSE(f.item("undo").enabled);
    EXPECT_EQ(f.item("undo").caption, "&Undo");
    EXPECT_FALSE(f.item("redo").enabled);
    // The step's description becomes part of both menu captions, so undo and redo name the same
    // edit.
    e.keyDown(kKeyPadAdd, 0);
    EXPECT_TRUE(f.item("undo").enabled);
    EXPECT_EQ(f.item("undo").caption, "&Undo next tile under the cursor");
    e.keyDown('Z', kCtrl); // the shortcut, as the window's menu bar takes it
    EXPECT_FALSE(f.item("undo").enabled);
    EXPECT_EQ(f.item("redo").caption, "&Redo next tile under the cursor");
    e.keyDown('Y', kCtrl);
    EXPECT_EQ(f.item("undo").caption, "&Undo next tile under the cursor");
    e.keyDown('Z', kCtrl | kShift); // the other shortcut of redo does nothing more
    // Undo and redo move along the history without adding to it; the one step is still the only
    // one.
    EXPECT_EQ(e.worldHistory().size(), 1u);
}

TEST(Undo, ADialogsWriteIsUndoneAndRedoneInTheFileByteForByte) {
    EditorFixture f;
    auto& e = f.start();
    const auto original = f.image();
    const int32_t startByte = test::kStartPositions; // world 1's start position
    f.host.onDialog = [](window::DialogModel& d) {
        setValue(d, "HScroll1", 0x40);
        d.ok();
    };
    // On the map this command opens the dialog for the start position. Inside a level the same
    // command opens the header dialog.
    e.menuCommand("movestart");
    const auto written = f.image();
    ASSERT_EQ(written[startByte], 0x40);
    // The dialog's change went to the file at once, so taking it back in memory would not be
    // enough: undo has to write the old byte.
    e.menuCommand("undo");
    EXPECT_EQ(f.image(), original);
    e.menuCommand("redo");
    EXPECT_EQ(f.image(), written);

    const int32_t slot9 = test::kPaletteSets + 9; // palette set 0, level palette 0, slot 9
    f.host.onDialog = [](window::DialogModel& d) {
        // The colour has to be picked before the slot it goes into. The click lands in column 10
        // of row 2 in a grid of 16 colours a row: 2 * 16 + 10 = 42 = 0x2A.
        d.mouse("pals2", 1, 10 * 16 + 4, 2 * 16 + 4, true); // NES colour 0x2A
        d.mouse("pals0", 1, 20, 40, true);                  // slot 9
        d.ok();
    };
    e.menuCommand("editmappalettes");
    ASSERT_EQ(f.image()[slot9], 0x2A);
    e.menuCommand("undo");
    // One undo takes back the palette alone, so the file equals the state with the start position
    // still moved. The next undo removes that as well.
    EXPECT_EQ(f.image(), written);
    EXPECT_EQ(f.value("lvlPal", {0, 0, 9}), original[slot9]);
    e.menuCommand("undo");
    EXPECT_EQ(f.image(), original);
}

TEST(Undo, TheHeaderDialogsWriteTakesTheHeaderAndTheFileBackTogether) {
    EditorFixture f;
    auto& e = f.start();
    inBusyLevel(f);
    const auto original = f.image();
    const auto& lv = f.demo.description.levels[f.demo.description.busiestLevel];
    f.host.onDialog = [](window::DialogModel& d) {
        // Adding one modulo 4 always gives another valid entry, 3 wrapping to 0, so the dialog has
        // something to write whatever the demo holds.
        setValue(d, "List4", (d.find("List4")->value + 1) % 4); // the time
        d.ok();
    };
    e.menuCommand("movestart");
    const auto written = f.image();
    ASSERT_NE(written[lv.headerOfs + 8], original[lv.headerOfs + 8]);
    EXPECT_FALSE(e.levelModified()); // the dialog wrote it: the file holds it
    e.menuCommand("undo");
    EXPECT_EQ(f.image(), original);
    // The header in memory has to go back along with the file; otherwise the level would count as
    // modified after the undo.
    EXPECT_EQ(f.value("lvlHeader", {8}), original[lv.headerOfs + 8]);
    EXPECT_FALSE(e.levelModified());
    e.menuCommand("redo");
    EXPECT_EQ(f.image(), written);
}

TEST(Undo, AWriteThatFailsLeavesTheHistoryAsItWas) {
    EditorFixture f;
    auto& e = f.start();
    f.host.onDialog = [](window::DialogModel& d) {
        setValue(d, "HScroll1", 0x40);
        d.ok();
    };
    e.menuCommand("movestart");
    const auto written = f.image();
    auto changed = written;
    // The step wrote 0x40 here, but the file now holds 0x11. Undo must notice this and report it
    // rather than overwrite the foreign byte.
    changed[test::kStartPositions] = 0x11; // another program wrote the byte since
    test::writeFile(f.romPath, changed);
    f.host.messages.clear();
    e.menuCommand("undo");
    EXPECT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.image(), changed);
    // The failed step stays on the undo side and does not move over to redo, so it can be tried
    // again.
    EXPECT_TRUE(e.worldHistory().canUndo());
    EXPECT_FALSE(e.worldHistory().canRedo());
}

TEST(Undo, TheHistoriesAreClearedByLoadsAndKeptBySave) {
    EditorFixture f;
    auto& e = f.start();
    e.keyDown(kKeyPadAdd, 0);
    e.save();
    EXPECT_FALSE(e.modified());
    EXPECT_TRUE(e.worldHistory().canUndo()); // Save keeps it
    e.menuCommand("undo");
    EXPECT_TRUE(e.modified()); // the model differs from the file again

    inBusyLevel(f); // the world stays in memory, its history too
    // The world's step was undone above, so it now waits on the redo side; that is why canRedo is
    // the sign that the history lives on.
    EXPECT_TRUE(e.worldHistory().canRedo());
    e.keyDown(kKeyPad6, 0);
    EXPECT_TRUE(e.levelHistory().canUndo());
    e.keyDown(kKeyEsc, 0); // left (answered Discard): the level's history goes
    EXPECT_EQ(e.levelHistory().size(), 0u);
    EXPECT_TRUE(e.worldHistory().canRedo());
    e.keyDown(kKeyPageDown, 0); // another world: its history goes
    EXPECT_EQ(e.worldHistory().size(), 0u);
}

TEST(Undo, ThousandsOfStepsHoldAFewMegabytesAtMost) {
    EditorFixture f;
    auto& e = f.start();
    e.menuCommand("usemapobjtb");
    e.mapToolWindow()->changed("ReplaceAll");
    for (int i = 0; i < 5000; ++i) {
        // Walks through the 256 cells of the tile table: i = 37 picks column 5 of row 2 and then
        // clicks the map at column 5, row 1. Each round tries a replace-all and a single tile, so
        // large and small steps mix.
        e.mapToolWindow()->mouse("Map", kLeftButton, (i % 16) * 16 + 4, (i / 16 % 16) * 16 + 4,
                                 true);
        e.mouseDown(kLeftButton, 0, (i % 16) * 16 + 8, (i % 9) * 16 + 8);
        e.keyDown(kKeyPadAdd, 0);
    }
    // Both bounds matter: the history must keep a useful number of steps while staying within its
    // budget.
    EXPECT_GT(e.worldHistory().size(), 1000u);
    EXPECT_LE(e.worldHistory().bytes(), shell::History::kBudgetBytes);
}

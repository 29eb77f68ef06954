/*
 * Checks the question asked before an action drops unsaved edits. A table lists the ways to lose
 * an edit, each with a test of whether the action went on; the tests make one edit, run each way
 * and compare the outcome with the answer preset in the host. The image on disk tells Save from
 * Discard, since edits stay in memory until they are saved. Further tests cover the option that
 * turns the question off, a save that fails, reloading in place and the texts of the status bar.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "edit/edit_state.h"
#include "rom/hex.h"
#include "shell/editor_fixture.h"
#include "shell/profile_file.h"

using namespace smb3;
using namespace smb3::edit;
using test::EditorFixture;
using Answer = shell::Answer;

namespace {

// One way to drop unsaved edits: the edit made first, the action that would drop it,
// and whether the action went on.
struct Way {
    const char* name;
    // Selects both the edit to make and the wording of the question, which names either the level
    // or the world.
    bool inLevel;
    std::function<void(EditorFixture&)> act;
    // Judged by a visible effect of the action, which has to be the same after Save and Discard
    // and absent after Cancel; for closing, that is the settings file appearing.
    std::function<bool(EditorFixture&)> wentOn;
};

std::vector<Way> ways() {
    auto key = [](int code) { return [code](EditorFixture& f) { f.editor->keyDown(code, 0); }; };
    auto menu = [](const char* name) {
        return [name](EditorFixture& f) { f.editor->menuCommand(name); };
    };
    auto inMapMode = [](EditorFixture& f) { return f.editor->mode() == 1; };
    // True after saving as well as after discarding, false while the edit is still pending. It
    // serves the actions that can end in the same place they began.
    auto editGone = [](EditorFixture& f) { return !f.editor->modified(); };
    return {
        {"world change", false, key(kKeyPageDown),
         [](EditorFixture& f) { return f.value("curWorld") == 2; }},
        {"Esc", true, key(kKeyEsc), inMapMode},
        {"Exit level", true, menu("exitlevelM"), inMapMode},
        {"next area", true, key(kKeyB),
         [](EditorFixture& f) {
             const auto& lv = f.demo.description.levels[f.demo.description.busiestLevel];
             return f.value("lvlHdrOfs") != lv.headerOfs;
         }},
        {"address dialog", true,
         [](EditorFixture& f) {
             // The dialog is accepted as it opens, with nothing typed in.
             f.host.onDialog = [](window::DialogModel& d) { d.ok(); };
             f.editor->menuCommand("enterlevelspec");
         },
         editGone},
        {"Reload in a level", true, [](EditorFixture& f) { f.editor->reload(); }, editGone},
        {"Reload on the map", false, [](EditorFixture& f) { f.editor->reload(); }, editGone},
        {"closing", false, [](EditorFixture& f) { f.editor->close(); },
         [](EditorFixture& f) { return std::filesystem::exists(f.settingsDir + "Tarnek.ini"); }},
        {"Quit", true, menu("Quit"), [](EditorFixture& f) { return f.editor->quitRequested(); }},
    };
}

// Makes one unsaved edit: the first map square, or the first object of the busiest
// level (after entering it).
void editSomething(EditorFixture& f, bool inLevel) {
    if (inLevel) {
        ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    }
    // The same two keys work in both places: in a level they move and retype the selected object,
    // on the map the second changes a tile.
    f.editor->keyDown(kKeyPad6, 0);
    f.editor->keyDown(kKeyPadAdd, 0);
    ASSERT_TRUE(f.editor->modified());
}

} // namespace

TEST(UnsavedEdits, EachWayToDropThemAsksAndFollowsTheAnswer) {
    for (const Way& way : ways()) {
        for (const Answer answer : {Answer::Save, Answer::Discard, Answer::Cancel}) {
            SCOPED_TRACE(std::string(way.name) + " answered " + std::to_string(int(answer)));
            EditorFixture f;
            f.start();
            editSomething(f, way.inLevel);
            // Taken after the edit, but still the image as it was opened, because nothing has been
            // saved yet.
            const auto before = f.image();
            f.host.answerWith = answer;
            way.act(f);
            // Exactly one question: an action that passes through several steps may not ask again
            // on the way.
            ASSERT_EQ(f.host.questions.size(), 1u);
            EXPECT_EQ(f.host.questions[0], way.inLevel
                                               ? "Unsaved edits | Save changes to this level?"
                                               : "Unsaved edits | Save changes to World 1?");
            EXPECT_EQ(way.wentOn(f), answer != Answer::Cancel);
            // Save alone may change the file. Discard goes on without writing, and Cancel does
            // neither.
            EXPECT_EQ(f.image() != before, answer == Answer::Save);
            if (answer == Answer::Cancel) {
                EXPECT_TRUE(f.editor->modified());
            }
        }
    }
}

TEST(UnsavedEdits, WithTheOptionOffNothingIsAskedAndTheEditsGo) {
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        EditorFixture f;
        f.start();
        // The command toggles the option, which starts switched on. It has to come before the edit
        // is dropped.
        f.editor->menuCommand("askunsaved");
        EXPECT_FALSE(f.item("askunsaved").checked);
        editSomething(f, way.inLevel);
        const auto before = f.image();
        way.act(f);
        EXPECT_TRUE(f.host.questions.empty());
        EXPECT_TRUE(way.wentOn(f));
        // With nobody asked, the edits are thrown away and not quietly saved.
        EXPECT_EQ(f.image(), before);
    }
}

TEST(UnsavedEdits, NothingIsAskedWithoutEditsAndTheOptionIsASetting) {
    EditorFixture f;
    f.start();
    f.editor->keyDown(kKeyPageDown, 0);
    f.editor->keyDown(kKeyPadAdd, 0);
    // Plus and minus cancel out. The world counts as unmodified because it equals the file again,
    // not because nothing was pressed, so the next world opens without a question.
    f.editor->keyDown(kKeyPadSubtract, 0); // back as it was in the file
    f.editor->keyDown(kKeyPageDown, 0);
    EXPECT_TRUE(f.host.questions.empty());
    EXPECT_EQ(f.value("curWorld"), 3);
    f.editor->menuCommand("askunsaved");
    ASSERT_TRUE(f.editor->close());
    EXPECT_EQ(shell::readProfileString(f.settingsDir + "Tarnek.ini", "Options", "AskUnsaved"), "0");

    EditorFixture g;
    // Written before start, so that the new editor reads the option as off.
    shell::writeProfileString(g.settingsDir + "Tarnek.ini", "Options", "AskUnsaved", "0");
    g.start();
    EXPECT_FALSE(g.item("askunsaved").checked);
}

TEST(UnsavedEdits, ACancelledCloseWritesNoSettingsAndAFailedSaveIsACancel) {
    EditorFixture f;
    auto& e = f.start();
    e.keyDown(kKeyPadAdd, 0);
    f.host.answerWith = Answer::Cancel;
    // A cancelled close returns false and stops before the settings are written.
    EXPECT_FALSE(e.close());
    EXPECT_FALSE(std::filesystem::exists(f.settingsDir + "Tarnek.ini"));

    std::filesystem::remove(f.romPath); // Save can't write now
    f.host.answerWith = Answer::Save;
    // The user answers Save, but the image is gone and saving fails. Going on would lose the edit,
    // so the editor stays in world 1 and keeps it.
    e.keyDown(kKeyPageDown, 0);
    EXPECT_EQ(f.value("curWorld"), 1);
    EXPECT_TRUE(e.modified());
}

TEST(UnsavedEdits, ReloadKeepsTheModeTheSelectionAndTheScroll) {
    EditorFixture f;
    auto& e = f.start();
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    e.keyDown(kKeySpace, 0); // enemies
    // Among enemies this key selects the next one, so two presses lead from enemy 0 to enemy 2.
    e.keyDown(kKeyPageDown, 0);
    e.keyDown(kKeyPageDown, 0);
    e.keyDown(kKeyRight, 0);
    // Read before the enemy is moved; after the reload its position has to be this one again.
    const long long x = f.value("enemyX", {2});
    e.keyDown(kKeyPad6, 0);
    const long long scroll = f.value("lvlScrollX");
    e.reload();
    EXPECT_EQ(e.mode(), 3);
    EXPECT_EQ(f.value("selEnemy"), 2);
    EXPECT_EQ(f.value("lvlScrollX"), scroll);
    EXPECT_EQ(f.value("enemyX", {2}), x); // as the file holds it
    EXPECT_FALSE(e.modified());
}

TEST(StatusBar, ShowsTheFileModifiedTheZoomAndWhatIsUnderTheMouse) {
    EditorFixture f;
    auto& e = f.start();
    e.mouseMove(0, 0, 40, 20); // hovering over column 2, row 1
    shell::Editor::StatusTexts s = e.status();
    EXPECT_EQ(s.file, "demo.nes");
    EXPECT_EQ(s.modified, "");
    EXPECT_EQ(s.zoom, "1x");
    // Pixel (40, 20) lies in column 40 / 16 = 2 and row 20 / 16 = 1. The text gives the column
    // first, while mapTile is indexed by row first.
    EXPECT_EQ(s.position, "Tile 02,01: " + rom::hexPadded(f.value("mapTile", {1, 2}), 2));
    e.keyDown(kKeyPadAdd, 0);
    EXPECT_EQ(e.status().modified, "Modified");
    e.save();
    EXPECT_EQ(e.status().modified, "");
    ASSERT_EQ(f.host.notes.size(), 1u);
    EXPECT_EQ(f.host.notes[0], "Saved World 1 to demo.nes");
}

// The mouse rests at view pixel (40, 20) while the view changes under it: the text
// names what is under it in the view shown after each step.
TEST(StatusBar, WhatIsUnderTheMouseFollowsEveryChangeOfView) {
    EditorFixture f;
    auto& e = f.start();
    e.mouseMove(0, 0, 40, 20);
    ASSERT_EQ(e.status().position, "Tile 02,01: 42");
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* position;
    };
    // The steps build on one another and must run in this order. In the level, 0D is row 13: the
    // mouse is in row 1 of a view that begins at level row 12. Scrolling one column right then
    // turns column 02 into 03.
    const Step steps[] = {
        {"enter the level of world 1's pointer 0", [&] { f.enterPointer(1, 0); }, "Block 02,0D"},
        {"scroll the level one column right", [&] { e.keyDown(kKeyRight, kCtrl); }, "Block 03,0D"},
        {"leave the level", [&] { e.keyDown(kKeyEsc, 0); }, "Tile 02,01: 42"},
        {"go to Map Editing mode", [&] { e.keyDown(kKeyP, 0); }, "Tile 02,01: 42"},
        {"go to world 2", [&] { e.keyDown(kKeyPageDown, 0); }, "Tile 02,01: 43"},
    };
    for (const Step& step : steps) {
        // No mouse event is sent in the loop, so the text has to be worked out anew from the last
        // known position.
        step.act();
        EXPECT_EQ(e.status().position, step.position) << step.what;
    }
    EXPECT_EQ(f.value("curWorld"), 2);
}

TEST(StatusBar, APositionFarOutsideTheViewShowsNothing) {
    EditorFixture f;
    auto& e = f.start();
    // 1e40 and NaN fit no integer, so the position has to be checked before it is turned into a
    // column or row. 256 is an ordinary number that gives column 16, already outside the view.
    for (const double far : {1e40, -1e40, 256.0, std::nan("")}) {
        // Each coordinate is tried on its own, with the other at 20, inside the view; one bad
        // coordinate is enough to empty the text.
        e.mouseMove(0, 0, far, 20);
        EXPECT_EQ(e.status().position, "") << far;
        e.mouseMove(0, 0, 20, far);
        EXPECT_EQ(e.status().position, "") << far;
    }
}

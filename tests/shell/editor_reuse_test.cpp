/*
 * Checks that an editor built from what an earlier one handed over behaves like one built from
 * nothing. A used editor first visits the levels of a world to fill what it passes on. Then a
 * fresh and a reused editor start on the same image and take the same steps, with picture, panel
 * and caption compared after each.
 */
#include <gtest/gtest.h>

#include "edit/edit_state.h"
#include "shell/editor_fixture.h"

using namespace smb3;
using test::EditorFixture;

namespace {

// Keeps the start-up progress values in order, so that two start-ups can be compared value by
// value.
struct ProgressHost : test::RecordingHost {
    std::vector<int> progress;
    void splashProgress(int value) override { progress.push_back(value); }
};

// An editor that went through the levels of world 3 (pictures of several object
// sets built, sheets read and coloured, the map coloured) and then handed on.
shell::EditorReuse handOverOfAUsedEditor(EditorFixture& f) {
    // This host and the editor end with the function, so what is handed over must not depend on
    // either.
    ProgressHost host;
    shell::Editor used(host, f.settingsDir);
    EXPECT_TRUE(used.startup(f.romPath));
    used.world().curWorld = 3;
    used.loadworld();
    used.keyDown(edit::kKeyP, 0);
    used.keyDown(edit::kKeyS, 0);
    for (int p = 0; p < used.world().mptCount; ++p) {
        used.world().mptSel = p;
        used.keyDown(edit::kKeySpace, 0);
        // Back to the map, so that the next Space enters a level again.
        used.keyDown(edit::kKeyEsc, 0);
    }
    return used.handOver();
}

// Runs the same step on both editors and compares what they show.
template <class Step> void expectSameAfter(shell::Editor& a, shell::Editor& b, Step step) {
    step(a);
    step(b);
    EXPECT_TRUE(a.view() == b.view());
    EXPECT_EQ(a.panel(), b.panel());
    EXPECT_EQ(a.caption(), b.caption());
}

} // namespace

TEST(EditorReuse, AnEditorGivenAHandOverStartsWithTheSameProgressAndPicturesAsANewOne) {
    EditorFixture f;
    shell::EditorReuse reuse = handOverOfAUsedEditor(f);
    ProgressHost newHost, reusedHost;
    shell::Editor fresh(newHost, f.settingsDir);
    shell::Editor reused(reusedHost, f.settingsDir, std::move(reuse));
    ASSERT_TRUE(fresh.startup(f.romPath));
    ASSERT_TRUE(reused.startup(f.romPath));
    EXPECT_EQ(reusedHost.progress, newHost.progress);
    EXPECT_TRUE(reused.view() == fresh.view());

    for (int world : {1, 2, 3}) {
        SCOPED_TRACE(world);
        expectSameAfter(fresh, reused, [world](shell::Editor& e) {
            e.world().curWorld = world;
            e.loadworld();
            e.keyDown(edit::kKeyP, 0);
        });
        // Both editors have loaded the same world by now, so the fresh one's pointer count serves
        // for both.
        for (int p = 0; p < fresh.world().mptCount; ++p) {
            SCOPED_TRACE(p);
            expectSameAfter(fresh, reused, [p](shell::Editor& e) {
                e.world().mptSel = p;
                e.keyDown(edit::kKeySpace, 0);
            });
            expectSameAfter(fresh, reused, [](shell::Editor& e) { e.keyDown(edit::kKeyS, 0); });
            expectSameAfter(fresh, reused, [](shell::Editor& e) { e.keyDown(edit::kKeyEsc, 0); });
        }
    }
}

TEST(EditorReuse, HandingOnAgainKeepsTheTablesOfTheFirstEditor) {
    EditorFixture f;
    shell::EditorReuse first = handOverOfAUsedEditor(f);
    // Read before first is moved into the second editor, since its contents cannot be relied on
    // afterwards.
    const auto tables = first.tables;
    ProgressHost host;
    shell::Editor second(host, f.settingsDir, std::move(first));
    ASSERT_TRUE(second.startup(f.romPath));
    EXPECT_EQ(second.handOver().tables, tables);
}

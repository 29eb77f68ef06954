/*
 * Checks how wheel deltas scroll the editor's view on a map and in a level. The tests start an
 * editor in a fixture, bring it to a mode, write a scroll position straight into the view state,
 * send wheel calls and read the scroll back by name. Deltas add up inside the editor between
 * calls, so a test that needs a clean count starts a new fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "edit/edit_state.h"
#include "shell/editor_snapshot.h"

using namespace smb3;
using namespace smb3::edit;
using test::EditorFixture;

namespace {

// The delta of one step. A negative delta scrolls right or down, a positive one left or up.
constexpr int kNotch = 120;

// World 8 of the demo has four screens: the view scrolls from column 0 to 48.
void wideWorld(EditorFixture& f) {
    ASSERT_TRUE(test::goToWorld(*f.editor, 8));
    ASSERT_EQ(f.value("mapMaxScroll"), 48);
}

// Sets the scroll position of the mode the editor is in: the map's left column, or
// the level's left column and top row.
void scrollTo(shell::Editor& e, int column, int row) {
    if (game::isMapMode(e.mode())) {
        e.mapView().mapScroll = column;
    } else {
        e.levelView().scrollX = column;
        e.levelView().scrollY = row;
    }
}

// A map has no row, so it gives 0 there, which is also the second number of the map cases.
std::pair<long long, long long> scrollOf(EditorFixture& f) {
    if (game::isMapMode(f.editor->mode()))
        return {f.value("mapScroll"), 0};
    return {f.value("lvlScrollX"), f.value("lvlScrollY")};
}

} // namespace

TEST(Wheel, ScrollsTheViewANotchAtATimeWithinTheScrollLimits) {
    struct Case {
        int mode; // the map modes on world 8
        int delta, shift;
        std::pair<int, int> before, after; // (column, row); a map has no rows
    };
    // On a map a notch moves one column, with Shift 16, held within 0 to 48: two Shift notches
    // from 40 would reach 72 and stop at 48. In a level a notch moves one row and with Shift one
    // column, so {5, 12} stays put at the last row.
    const Case cases[] = {
        {0, -kNotch, 0, {0, 0}, {1, 0}},
        {0, kNotch, 0, {1, 0}, {0, 0}},
        {0, kNotch, 0, {0, 0}, {0, 0}},
        {0, -3 * kNotch, 0, {47, 0}, {48, 0}},
        {0, -kNotch, kShift, {0, 0}, {16, 0}},
        {0, kNotch, kShift, {10, 0}, {0, 0}},
        {0, -2 * kNotch, kShift, {40, 0}, {48, 0}},
        {1, -kNotch, 0, {20, 0}, {21, 0}},
        {4, -kNotch, kShift, {20, 0}, {36, 0}},
        {2, -kNotch, 0, {5, 0}, {5, 1}},
        {2, kNotch, 0, {5, 12}, {5, 11}},
        {2, -kNotch, 0, {5, 12}, {5, 12}},
        {2, -kNotch, kShift, {0, 3}, {1, 3}},
        {2, kNotch, kShift, {0, 3}, {0, 3}},
        {3, -2 * kNotch, kShift, {239, 3}, {240, 3}},
        {3, kNotch, 0, {7, 1}, {7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " delta " + std::to_string(c.delta) +
                     " shift " + std::to_string(c.shift));
        EditorFixture f;
        auto& e = f.start();
        if (c.mode == 2 || c.mode == 3) {
            ASSERT_TRUE(f.enterPointer(1, 0));
            if (c.mode == 3)
                e.keyDown(kKeySpace, 0);
        } else {
            wideWorld(f);
            if (c.mode == 1)
                e.keyDown(kKeyP, 0);
            if (c.mode == 4)
                e.keyDown(kKeyE, 0);
        }
        // Checked before scrollTo, which picks the map's or the level's fields by the mode.
        ASSERT_EQ(e.mode(), c.mode);
        scrollTo(e, c.before.first, c.before.second);
        e.wheel(c.delta, c.shift, 100, 100);
        EXPECT_EQ(scrollOf(f), (std::pair<long long, long long>(c.after)));
    }
}

TEST(Wheel, ANotchDoesWhatItsScrollKeyDoesAndRedrawsAlike) {
    struct Case {
        bool level;
        int delta, shift;
        // Kept apart from the wheel's shift because the two differ in a level: a Shift notch there
        // equals the plain Right or Left key.
        int key, keyShift;
    };
    const Case cases[] = {
        {false, -kNotch, 0, kKeyRight, 0},
        {false, kNotch, 0, kKeyLeft, 0},
        {false, -kNotch, kShift, kKeyRight, kShift},
        {false, kNotch, kShift, kKeyLeft, kShift},
        {true, -kNotch, 0, kKeyDown, 0},
        {true, kNotch, 0, kKeyUp, 0},
        {true, -kNotch, kShift, kKeyRight, 0},
        {true, kNotch, kShift, kKeyLeft, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " shift " + std::to_string(c.shift));
        EditorFixture withWheel, withKey;
        for (EditorFixture* f : {&withWheel, &withKey}) {
            f->start();
            wideWorld(*f);
            if (c.level) {
                ASSERT_TRUE(f->enterPointer(8, 0));
                scrollTo(*f->editor, 100, 6);
            } else {
                // Far enough from both limits for a full Shift step either way: 20 - 16 = 4 and 20
                // + 16 = 36.
                scrollTo(*f->editor, 20, 0);
            }
            // scrollTo only sets fields, so the view is drawn anew before the first snapshot is
            // taken.
            f->editor->redraw();
        }
        const auto before = snapshot(withWheel);
        withWheel.editor->wheel(c.delta, c.shift, 100, 100);
        withKey.editor->keyDown(c.key, c.keyShift);
        // Without this check, two editors that both ignored their input would pass the comparison
        // below.
        EXPECT_FALSE(snapshot(withWheel) == before);
        EXPECT_TRUE(snapshot(withWheel) == snapshot(withKey));
    }
}

TEST(Wheel, TouchpadDeltasAddUpToWholeNotches) {
    struct Case {
        std::vector<int> deltas;
        int columnAfter; // from column 10
    };
    // The remainder carries its sign and survives a change of direction. -100, -100, -40 runs to
    // -200, which spends one notch and leaves -80, then to -120, which spends another: column 12.
    // -70, 100, 90 runs to 30, then 120: one notch back, column 9.
    const Case cases[] = {
        {{-40, -40}, 10},    {{-40, -40, -40}, 11},  {{-119}, 10},
        {{-100, -100}, 11},  {{-250}, 12},           {{-90, 30, -60}, 11},
        {{60, -60, 60}, 10}, {{60, -60, 60, 60}, 9}, {{-100, -100, -40}, 12},
        {{-70, 100, 90}, 9},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        auto& e = f.start();
        wideWorld(f);
        scrollTo(e, 10, 0);
        for (int delta : c.deltas)
            e.wheel(delta, 0, 100, 100);
        EXPECT_EQ(f.value("mapScroll"), c.columnAfter) << testing::PrintToString(c.deltas);
    }
}

TEST(Wheel, OnlyCountsOverTheView) {
    EditorFixture f;
    auto& e = f.start();
    wideWorld(f);
    scrollTo(e, 10, 0);
    // The view takes in 0 but not 256 across, and 0 but not 240 down; each of these points misses
    // it on one axis only.
    for (const auto& [x, y] : {std::pair{256.0, 10.0}, {-0.5, 10.0}, {10.0, 240.0}, {10.0, -1.0}})
        e.wheel(-kNotch, 0, x, y);
    EXPECT_EQ(f.value("mapScroll"), 10);
    // nothing of those was kept: half a notch more makes no notch
    e.wheel(-60, 0, 255.5, 239.5);
    EXPECT_EQ(f.value("mapScroll"), 10);
    // The second half completes the notch begun at the opposite corner, so both corners count as
    // inside.
    e.wheel(-60, 0, 0, 0);
    EXPECT_EQ(f.value("mapScroll"), 11);
}

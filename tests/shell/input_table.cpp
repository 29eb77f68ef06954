/*
 * Plays table rows against a running editor and compares the state it ends in. A row passes from
 * runCases, which owns the fixture, to runCase, which reaches the mode by key presses, writes the
 * start values straight into the editor's fields and then sends the events. Start values must
 * follow the mode change, because entering a level sets the scroll position. They go in through
 * the setter map but are checked through Editor::stateValue, so a name used in both places must be
 * known to both.
 */
#include "input_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "edit/edit_state.h"

namespace smb3::test {

namespace {

using edit::kKeyE;
using edit::kKeyP;
using edit::kKeySpace;
using Setter = std::function<void(shell::Editor&, int index, int value)>;

// Narrows to the field's own type without a range check: 256 put into an 8-bit unsigned field is
// stored as 0.
template <class T> void put(T& field, int value) {
    field = static_cast<T>(value);
}

// The fields a table case can start from.
const std::map<std::string, Setter>& setters() {
    using E = shell::Editor&;
    // Built on the first call and kept for the whole run; no entry holds an editor, so the map
    // serves each case's new one.
    static const std::map<std::string, Setter> kSetters = {
        {"curWorld",
         [](E e, int, int world) {
             ASSERT_TRUE(goToWorld(e, world)) << "Page Up and Page Down do not get there";
         }},
        {"mapScroll", [](E e, int, int v) { put(e.mapView().mapScroll, v); }},
        {"mapCurX", [](E e, int, int v) { put(e.mapView().mapCurX, v); }},
        {"mapCurY", [](E e, int, int v) { put(e.mapView().mapCurY, v); }},
        {"mptSel", [](E e, int, int v) { put(e.world().pointerSelection.primary, v); }},
        {"mptScrCol", [](E e, int i, int v) { put(e.world().pointers[i].screenColumn, v); }},
        {"mptRow", [](E e, int i, int v) { put(e.world().pointers[i].row, v); }},
        {"mspSel", [](E e, int, int v) { put(e.world().spriteSelection.primary, v); }},
        {"mspX", [](E e, int i, int v) { put(e.world().sprites[i].xPixels, v); }},
        {"mspY", [](E e, int i, int v) { put(e.world().sprites[i].yPixels, v); }},
        {"lvlScrollX", [](E e, int, int v) { put(e.levelView().scrollX, v); }},
        {"lvlScrollY", [](E e, int, int v) { put(e.levelView().scrollY, v); }},
        {"selObj", [](E e, int, int v) { put(e.level().objectSelection.primary, v); }},
        {"selEnemy", [](E e, int, int v) { put(e.level().enemySelection.primary, v); }},
        {"objX", [](E e, int i, int v) { put(e.level().objects[i].column, v); }},
        {"objY", [](E e, int i, int v) { put(e.level().objects[i].row, v); }},
        {"enemyX", [](E e, int i, int v) { put(e.level().enemies[i].column, v); }},
        {"enemyY", [](E e, int i, int v) { put(e.level().enemies[i].row, v); }},
    };
    return kSetters;
}

void setValue(shell::Editor& e, const Named& v) {
    const auto it = setters().find(v.name);
    if (it == setters().end()) {
        ADD_FAILURE() << "no setter for " << v.name;
        return;
    }
    // Just the first index counts, and a missing one means element 0: {"objX", {}, 5} would move
    // object 0.
    it->second(e, v.index.empty() ? 0 : v.index[0], static_cast<int>(v.value));
}

} // namespace

// Counts on the editor standing in Map Editing, since the presses are steps from there. A mode not
// listed sends nothing, and runCase then checks where the editor is.
void enterMode(shell::Editor& e, int mode) {
    switch (mode) {
    case game::kMapPointersMode:
        e.keyDown(kKeyP, 0);
        break;
    case game::kMapSpritesMode:
        e.keyDown(kKeyE, 0);
        break;
    case game::kObjectEditingMode:
    case game::kEnemyEditingMode:
        e.keyDown(kKeyP, 0); // the cursor stands on no pointer: pointer 0 stays selected
        e.keyDown(kKeySpace, 0);
        // The level opens in object mode; a second Space switches to the enemies.
        if (mode == game::kEnemyEditingMode)
            e.keyDown(kKeySpace, 0);
        break;
    default:
        break;
    }
}

void send(shell::Editor& e, const Input& input) {
    switch (input.kind) {
    case Input::Key:
        e.keyDown(input.code, input.shift);
        break;
    case Input::Press:
        e.mouseDown(input.code, input.shift, input.x, input.y);
        break;
    case Input::Drag:
        e.mouseMove(input.code, input.shift, input.x, input.y);
        break;
    case Input::Release:
        e.mouseUp(input.code, input.shift, input.x, input.y);
        break;
    }
}

namespace {

std::string nameOf(const Named& v) {
    std::string s = v.name;
    for (int i : v.index)
        s += "[" + std::to_string(i) + "]";
    return s;
}

void runCase(EditorFixture& f, const InputCase& c) {
    SCOPED_TRACE(c.what);
    shell::Editor& e = f.start();
    enterMode(e, c.mode);
    ASSERT_EQ(e.mode(), c.mode) << "could not reach the case's mode";
    for (const Named& v : c.before)
        setValue(e, v);
    for (const Input& input : c.inputs)
        send(e, input);
    for (const Named& v : c.after) {
        const auto got = e.stateValue(v.name, v.index);
        // An unknown name ends the case, while a wrong value lets the remaining ones be compared
        // too.
        ASSERT_TRUE(got.has_value()) << "no state value " << nameOf(v);
        EXPECT_EQ(*got, v.value) << nameOf(v);
    }
}

} // namespace

void runCases(std::initializer_list<InputCase> cases,
              const std::function<void(EditorFixture&)>& prepare) {
    for (const InputCase& c : cases) {
        EditorFixture f;
        // An empty std::function throws when called, and nullptr is the default.
        if (prepare)
            prepare(f);
        runCase(f, c);
    }
}

} // namespace smb3::test

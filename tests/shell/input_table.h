#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "shell/editor_fixture.h"

namespace smb3::test {

// One event of the main window. A drag is a mouse move with buttons held; a release
// names the button that went up.
struct Input {
    enum Kind { Key, Press, Drag, Release };
    Kind kind;
    int code; // key code, or the buttons
    int shift = 0;
    double x = 0, y = 0;
};

inline Input key(int code, int shift = 0) {
    return {Input::Key, code, shift};
}
inline Input press(int buttons, int shift, double x, double y) {
    return {Input::Press, buttons, shift, x, y};
}
inline Input drag(int buttons, int shift, double x, double y) {
    return {Input::Drag, buttons, shift, x, y};
}
inline Input release(int button, int shift, double x, double y) {
    return {Input::Release, button, shift, x, y};
}

// Brings the editor from the world map into `mode`: the level modes enter the level
// of the first map pointer.
void enterMode(shell::Editor& e, int mode);
// Gives the editor one event.
void send(shell::Editor& e, const Input& input);

// A state value by its scripted name (Editor::stateValue), with its index for the
// fields that have one: {"mspX", {2}, 208}.
struct Named {
    const char* name;
    std::vector<int> index;
    long long value;
};

// A row of an input table: in `mode`, the state changed by `before` (applied in
// order; "curWorld" switches worlds as Page Up and Page Down do), then the events,
// then every value of `after`.
struct InputCase {
    const char* what;
    int mode;
    std::vector<Named> before;
    std::vector<Input> inputs;
    std::vector<Named> after;
};

// Runs each case on a fixture of its own: `prepare`, when given, changes the fixture's
// image; then the editor starts, is brought into the case's mode (the level modes enter
// the level of world 1's first map pointer) and the case runs.
void runCases(std::initializer_list<InputCase> cases,
              const std::function<void(EditorFixture&)>& prepare = nullptr);

} // namespace smb3::test

#pragma once

#include <string>
#include <vector>

namespace smb3::edit {

// One line of the keys window: a key with its modifiers (or a mouse action), the main
// keyboard key that does the same (empty when none) and what it does.
struct HelpLine {
    std::string input;
    std::string mainKeyboard;
    std::string does;

    bool operator==(const HelpLine&) const = default;
};

// The lines of `mode`, made from the tables the handlers work from: its keys in the
// order the handler tries them, then the mouse buttons and the wheel.
std::vector<HelpLine> keyHelp(int mode);

// The keys window's text for `mode`: the title, then a column each for the key, the
// main keyboard key and what they do, the keys first, then the mouse.
std::string keysText(int mode);

} // namespace smb3::edit

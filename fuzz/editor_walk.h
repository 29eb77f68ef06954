#pragma once

#include <optional>
#include <vector>

#include "shell/editor.h"

namespace smb3::fuzz {

// Which parts of a world a walk visits.
struct Walk {
    int world = 1;
    // The map pointers whose levels are entered; all of them (up to a bound) when absent.
    std::optional<std::vector<int>> pointers;
    bool wholeLevels = false; // also draws each level whole, every column of its length
};

// Drives a started editor through one world the way a user would, so that a fuzzed
// image reaches every reader and drawing: the world in the three map modes (with
// its sprites, whole map, start position, palette and map pointer dialogs, the map
// tool window and a save), then the levels of its
// map pointers entered and drawn in both level modes, with their sheets, background
// pattern, header dialog, a save and the next areas they lead to.
void walkWorld(shell::Editor& editor, const Walk& walk);

} // namespace smb3::fuzz

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "scratch.h"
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

// One input's editor: `image` written to the scratch folder, an editor started on it
// (settings in the scratch folder, the process's constant tables, `buffers` lent by
// the input before) and, when start-up takes the image, walked through `walks`. The
// level buffers go back into `buffers` for the next input.
void walkImage(const Scratch& scratch, std::span<const uint8_t> image, std::span<const Walk> walks,
               shell::Editor::LevelBuffers& buffers);

} // namespace smb3::fuzz

#include "editor_walk.h"

#include <algorithm>

#include "edit/edit_state.h"
#include "fuzz_host.h"
#include "level/level_data.h"
#include "shared_tables.h"

namespace smb3::fuzz {

namespace {

using namespace edit;

// Bounds that keep one input fast whatever its counts say: more pointers than a
// world of the game has, and a chain of rooms longer than any level's.
constexpr int kMaxPointersWalked = 48;
constexpr int kMaxNextAreas = 3;

void walkMapModes(shell::Editor& editor) {
    editor.menuCommand("viewmapsprites");
    editor.keyDown(kKeyE, 0); // Map Sprites mode
    editor.keyDown(kKeyDown, 0);
    editor.keyDown(kKeyE, 0); // Map Editing mode
    editor.keyDown(kKeyRight, kShift);
    editor.menuCommand("movestart"); // the start position dialog
    editor.renderWholeMap();
    editor.save();
    editor.menuCommand("editmappalettes"); // the palette dialog
    editor.menuCommand("usemapobjtb");     // the map tool window, shown and closed
    editor.menuCommand("usemapobjtb");
    editor.keyDown(kKeyP, 0);     // Map Pointers mode
    editor.keyDown(kKeyEnter, 0); // the dialog of the selected map pointer
}

// Enters the level of pointer p: one drawing per step; the level background
// alternates from level to level. The first level of a walk also shows its sheets
// and is saved (a save writes back what was read: once a walk is enough).
void walkLevel(shell::Editor& editor, int p, bool first) {
    editor.world().pointerSelection.primary = p;
    editor.keyDown(kKeySpace, 0);
    if (game::isMapMode(editor.mode()))
        return; // nothing to enter
    if (first) {
        editor.keyDown(kKeyS, 0);
        editor.keyDown(kKeyS, 0);
    }
    editor.menuCommand("emodswitch"); // Enemy Editing mode
    editor.menuCommand("viewlvlbg");  // the background pattern on or off
    editor.menuCommand("movestart");  // the header dialog
    if (first)
        editor.save();
    for (int k = 0; k < kMaxNextAreas && !level::headerHasNoNextArea(editor.level()); ++k)
        editor.menuCommand("emodswitch2");
    editor.menuCommand("exitlevelM");
}

std::vector<int> pointersToWalk(shell::Editor& editor, const Walk& walk) {
    std::vector<int> all;
    for (int p = 0; p < std::min(editor.world().pointers.size(), kMaxPointersWalked); ++p)
        all.push_back(p);
    if (!walk.pointers)
        return all;
    std::vector<int> listed;
    for (int p : *walk.pointers)
        if (std::find(all.begin(), all.end(), p) != all.end())
            listed.push_back(p);
    return listed;
}

} // namespace

void walkWorld(shell::Editor& editor, const Walk& walk) {
    editor.world().curWorld = walk.world;
    if (!editor.loadWorld())
        return;
    walkMapModes(editor);
    bool first = true;
    for (int p : pointersToWalk(editor, walk)) {
        if (walk.wholeLevels)
            editor.renderWholeLevel(p);
        walkLevel(editor, p, first);
        first = false;
    }
}

void walkImage(const Scratch& scratch, std::span<const uint8_t> image, std::span<const Walk> walks,
               shell::Editor::LevelBuffers& buffers) {
    const std::string rom = scratch.write("image.nes", image);
    FuzzHost host;
    shell::Editor editor(host, scratch.file("config/"), constantTables());
    editor.lendLevelBuffers(std::move(buffers));
    if (editor.startup(rom))
        for (const Walk& walk : walks)
            walkWorld(editor, walk);
    buffers = editor.takeLevelBuffers();
}

} // namespace smb3::fuzz

#include <cctype>
#include <climits>
#include <iostream>
#include <optional>

#include "cli/cli_files.h"
#include "cli/commands.h"
#include "cli/image_check.h"
#include "cli/quiet_host.h"
#include "gfx/png_writer.h"
#include "shell/editor.h"
#include "worldmap/world_map.h"

namespace smb3::cli {

namespace {

bool endsInPng(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".png";
}

// The whole level behind map pointer `pointer` of the world loaded, or nothing after
// saying why there is none.
std::optional<gfx::Surface> pointerLevel(shell::Editor& editor, int64_t pointer) {
    const worldmap::WorldMap& m = editor.world();
    const std::string where = "world " + std::to_string(m.curWorld);
    if (pointer >= m.pointers.size()) {
        refuse("render", where + " has no map pointer " + std::to_string(pointer));
        return std::nullopt;
    }
    const int i = static_cast<int>(pointer);
    if (!worldmap::pointerLeadsToLevel(m, i)) {
        refuse("render", "pointer " + std::to_string(i) + " of " + where +
                             " leads to no level: " + worldmap::whyNoLevel(m, i));
        return std::nullopt;
    }
    return editor.renderWholeLevel(i);
}

} // namespace

int render(const Arguments& args) {
    std::string fault;
    const auto world = countOption(args, "--world", 1, 9, fault);
    const auto pointer = countOption(args, "--pointer", 0, INT32_MAX, fault);
    if (!fault.empty())
        return usageError("render", fault);
    if (!world)
        return usageError("render", "missing --world N");
    const std::string &rom = args.word(0), &out = args.word(1);
    if (!endsInPng(out))
        return usageError("render", "'" + out + "' must end in .png: the picture is a PNG");
    if (!readableImage("render", rom, args.force()))
        return kExitFailed;
    QuietHost host("render");
    shell::Editor editor(host, kNoSettingsDir);
    if (!editor.startup(rom, true))
        return kExitFailed;
    editor.world().curWorld = static_cast<int>(*world);
    if (!editor.loadWorld())
        return kExitFailed;
    std::optional<gfx::Surface> picture =
        pointer ? pointerLevel(editor, *pointer) : editor.renderWholeMap();
    if (!picture)
        return kExitFailed;
    std::string why;
    if (!gfx::writeImageFile(*picture, out, &why))
        return refuse("render", "nothing was written to '" + out + "': " + why);
    return kExitOk;
}

} // namespace smb3::cli

#include <iostream>

#include "cli/commands.h"
#include "cli/quiet_host.h"
#include "gfx/png_writer.h"
#include "shell/editor.h"

namespace smb3::cli {

int render(const std::vector<std::string>& args) {
    std::string rom, out;
    int world = 0, pointer = -1;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--world" && i + 1 < args.size())
            world = std::atoi(args[++i].c_str());
        else if (args[i] == "--pointer" && i + 1 < args.size())
            pointer = std::atoi(args[++i].c_str());
        else if (rom.empty())
            rom = args[i];
        else if (out.empty())
            out = args[i];
        else
            world = -1;
    }
    if (rom.empty() || out.empty() || world < 1 || world > 9) {
        std::cerr << "usage: smb3cli render ROM --world N [--pointer I] OUT.png\n";
        return 1;
    }
    QuietHost host;
    shell::Editor editor(host, kNoSettingsDir);
    if (!editor.startup(rom, true))
        return 1;
    editor.world().curWorld = world;
    if (!editor.loadWorld())
        return 1;
    gfx::Surface picture;
    if (pointer >= 0) {
        auto level = editor.renderWholeLevel(pointer);
        if (!level) {
            std::cerr << "smb3cli render: world " << world << " has no map pointer " << pointer
                      << "\n";
            return 1;
        }
        picture = *level;
    } else {
        picture = editor.renderWholeMap();
    }
    if (!gfx::writeImageFile(picture, out)) {
        std::cerr << "smb3cli render: can't write '" << out << "'\n";
        return 1;
    }
    return 0;
}

} // namespace smb3::cli

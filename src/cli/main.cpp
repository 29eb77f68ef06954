#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_files.h"
#include "cli/commands.h"
#include "cli/replay.h"
#include "demo/demo_image.h"
#include "rom/rom_file.h"

namespace smb3::cli {

int makeDemo(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::cerr << "usage: smb3cli make-demo OUT.nes\n";
        return 1;
    }
    // Whole or not at all, as every other output: a file already there is replaced.
    std::string error;
    if (!writeOut(args[0], demo::buildDemoImage(), error))
        return refuse("make-demo", error);
    return 0;
}

int replay(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        std::cerr << "usage: smb3cli replay ROM [SCRIPT | -]\n";
        return 1;
    }
    if (args.size() == 2 && args[1] != "-") {
        // A folder opens as a stream but gives no lines: it must not pass for an empty script.
        rom::RomError error;
        const auto text = rom::RomFile::open(args[1], &error);
        if (!text) {
            std::cerr << "smb3cli replay: can't use the script: " << error.text << "\n";
            return 1;
        }
        std::istringstream script(std::string(text->bytes().begin(), text->bytes().end()));
        return runReplay(args[0], script, std::cout, std::cerr);
    }
    return runReplay(args[0], std::cin, std::cout, std::cerr);
}

} // namespace smb3::cli

int main(int argc, char** argv) {
    using namespace smb3::cli;
    const std::vector<std::string> all(argv + 1, argv + argc);
    if (all.empty()) {
        std::cerr
            << "usage: smb3cli make-demo OUT.nes\n"
               "       smb3cli info ROM [--world N] [--json]\n"
               "       smb3cli render ROM --world N [--pointer I] OUT.png\n"
               "       smb3cli replay ROM [SCRIPT | -]\n"
               "       smb3cli patch ORIGINAL EDITED OUT.ips|OUT.bps\n"
               "       smb3cli apply ORIGINAL PATCH OUT\n"
               "       smb3cli export ROM --world N [--pointer I] OUT.json\n"
               "       smb3cli export ROM --level OBJOFS --enemies ENEMYOFS --set S OUT.json\n"
               "       smb3cli import ROM FILE.json\n";
        return 1;
    }
    const std::string command = all[0];
    const std::vector<std::string> args(all.begin() + 1, all.end());
    if (command == "make-demo")
        return makeDemo(args);
    if (command == "info")
        return info(args);
    if (command == "render")
        return render(args);
    if (command == "replay")
        return replay(args);
    if (command == "patch")
        return makePatchFile(args);
    if (command == "apply")
        return applyPatchFile(args);
    if (command == "export")
        return exportJson(args);
    if (command == "import")
        return importJson(args);
    std::cerr << "smb3cli: unknown command '" << command << "'\n";
    return 1;
}

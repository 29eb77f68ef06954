// Replay scripts (the input) against a fresh demo image, with the settings folder
// and every file a command writes kept in the scratch folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "cli/replay.h"
#include "confined_script.h"
#include "demo/demo_image.h"
#include "scratch.h"
#include "shared_tables.h"

namespace {

using namespace smb3;

// What every input starts from, made once per process.
struct ReplayTarget {
    fuzz::Scratch scratch;
    std::vector<uint8_t> image = demo::buildDemoImage();

    ReplayTarget() {
        setenv("XDG_CONFIG_HOME", scratch.file("config").c_str(), 1);
        // "Test in emulator" finds no program on an empty PATH, and its copy of the
        // image goes into the scratch folder.
        setenv("PATH", scratch.file("no-programs").c_str(), 1);
        setenv("TMPDIR", scratch.path().c_str(), 1);
    }
};

void runScript(std::string_view text) {
    static ReplayTarget target;
    const std::string rom = target.scratch.write("image.nes", target.image);
    target.scratch.remove("config"); // every script starts without settings
    std::istringstream script(fuzz::confineWrites(text, target.scratch.path()));
    std::ostream discard(nullptr);
    cli::runReplay(rom, script, discard, discard, fuzz::constantTables());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runScript({reinterpret_cast<const char*>(data), size});
    return 0;
}

// Whole image bytes: start-up, then every world walked in depth (editor_walk.h).
#include <cstddef>
#include <cstdint>

#include "editor_walk.h"
#include "fuzz_host.h"
#include "scratch.h"
#include "shared_tables.h"

namespace {

using namespace smb3;

constexpr int kWorlds = 9;

// What every input starts from, made once per process.
struct ImageTarget {
    fuzz::Scratch scratch;
    shell::Editor::LevelBuffers buffers; // handed from one input's editor to the next
};

void runImage(std::span<const uint8_t> image) {
    static ImageTarget target;
    const std::string rom = target.scratch.write("image.nes", image);
    fuzz::FuzzHost host;
    shell::Editor editor(host, target.scratch.file("config/"), fuzz::constantTables());
    editor.lendLevelBuffers(std::move(target.buffers));
    if (editor.startup(rom))
        for (int w = 1; w <= kWorlds; ++w)
            fuzz::walkWorld(editor, {w, std::nullopt, true});
    target.buffers = editor.takeLevelBuffers();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runImage({data, size});
    return 0;
}

// Whole image bytes: start-up, then every world walked in depth (editor_walk.h).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor_walk.h"
#include "scratch.h"
#include "worldmap/world_map.h"

namespace {

using namespace smb3;

std::vector<fuzz::Walk> everyWorldWhole() {
    std::vector<fuzz::Walk> walks;
    for (int w = 1; w <= worldmap::kWorldCount; ++w)
        walks.push_back({w, std::nullopt, true});
    return walks;
}

// What every input starts from, made once per process.
struct ImageTarget {
    fuzz::Scratch scratch;
    std::vector<fuzz::Walk> walks = everyWorldWhole();
    shell::Editor::LevelBuffers buffers; // handed from one input's editor to the next
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ImageTarget target;
    fuzz::walkImage(target.scratch, {data, size}, target.walks, target.buffers);
    return 0;
}

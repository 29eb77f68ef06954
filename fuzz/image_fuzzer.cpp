// A byte that picks a world, then whole image bytes: start-up, then that world walked
// in depth (editor_walk.h). One world an input, not all nine, keeps an input to a
// start-up and a world's levels; the corpus covers the worlds between them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "editor_walk.h"
#include "scratch.h"
#include "worldmap/world_map.h"

namespace {

using namespace smb3;

// What every input starts from, made once per process.
struct ImageTarget {
    fuzz::Scratch scratch;
    shell::Editor::LevelBuffers buffers; // handed from one input's editor to the next
};

void runImage(std::span<const uint8_t> data) {
    static ImageTarget target;
    if (data.empty())
        return;
    const fuzz::Walk walk{1 + data[0] % worldmap::kWorldCount, std::nullopt, true};
    fuzz::walkImage(target.scratch, data.subspan(1), {&walk, 1}, target.buffers);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runImage({data, size});
    return 0;
}

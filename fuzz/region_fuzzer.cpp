// A region of the demo image overwritten by the input (demo_regions.h), then the
// world that reads it walked in depth (editor_walk.h).
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "demo/demo_description.h"
#include "demo_regions.h"
#include "editor_walk.h"
#include "scratch.h"

namespace {

using namespace smb3;

// What every input starts from, made once per process.
struct RegionTarget {
    fuzz::Scratch scratch;
    demo::DemoBuild demo = demo::buildDemo();
    std::vector<fuzz::DemoRegion> regions = fuzz::demoRegions(demo.description);
    std::vector<uint8_t> image;
    shell::Editor::LevelBuffers buffers; // handed from one input's editor to the next
};

void runRegion(std::span<const uint8_t> data) {
    static RegionTarget target;
    const fuzz::RegionInput input = fuzz::readRegionInput(target.regions, data);
    if (!input.region)
        return;
    target.image = target.demo.image;
    std::copy(input.bytes.begin(), input.bytes.end(), target.image.begin() + input.region->fileOfs);
    fuzz::walkImage(target.scratch, target.image, {&input.walk, 1}, target.buffers);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runRegion({data, size});
    return 0;
}

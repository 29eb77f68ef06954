// smb3_fuzz_seeds DIR: writes the seed corpora made from the demo image, which is
// never committed: DIR/image (the whole image) and DIR/region (each region's bytes
// as the demo holds them, behind the bytes that pick it).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "demo/demo_description.h"
#include "demo_regions.h"
#include "rom/safe_write.h"

namespace {

using namespace smb3;

// The region's own bytes, picked as readRegionInput reads them; a region every
// world reads is seeded for world 1.
std::vector<uint8_t> regionSeed(const demo::DemoBuild& demo, const fuzz::DemoRegion& region,
                                size_t index) {
    std::vector<uint8_t> seed{static_cast<uint8_t>(index)};
    if (region.world == 0)
        seed.push_back(0);
    const auto first = demo.image.begin() + region.fileOfs;
    seed.insert(seed.end(), first, first + region.size);
    return seed;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: smb3_fuzz_seeds DIR\n");
        return 1;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir / "image");
    std::filesystem::create_directories(dir / "region");
    const demo::DemoBuild demo = demo::buildDemo();
    rom::FileOps system;
    bool ok = !rom::replaceFile(dir / "image" / "demo.nes", demo.image, system);
    const auto regions = fuzz::demoRegions(demo.description);
    for (size_t i = 0; i < regions.size(); ++i)
        ok = ok && !rom::replaceFile(dir / "region" / ("region-" + std::to_string(i)),
                                     regionSeed(demo, regions[i], i), system);
    if (!ok) {
        std::fprintf(stderr, "smb3_fuzz_seeds: can't write the seeds in %s\n", argv[1]);
        return 1;
    }
    return 0;
}

// smb3_fuzz_seeds DIR: writes the seed corpora made from the demo image, which is
// never committed: DIR/image (the whole image behind the byte that picks each world), DIR/region
// (each region's bytes as the demo holds them, behind the bytes that pick it), DIR/json (each world
// and demo level exported, behind the byte that names it) and DIR/patch (patches of both formats in
// each of the patch target's forms).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "demo/demo_description.h"
#include "demo_regions.h"
#include "level/four_byte_table.h"
#include "patch/bps.h"
#include "patch/ips.h"
#include "rom/crc32.h"
#include "rom/safe_write.h"
#include "textio/level_text.h"
#include "textio/world_text.h"
#include "worldmap/catalogues.h"
#include "worldmap/world_map.h"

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

using Seeds = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

std::vector<uint8_t> picked(uint8_t pick, const std::string& text) {
    std::vector<uint8_t> seed{pick};
    seed.insert(seed.end(), text.begin(), text.end());
    return seed;
}

// Every world exported (picked by its number) and every demo level (16 + its index).
Seeds jsonSeeds(const demo::DemoBuild& demo) {
    const rom::RomFile file = rom::RomFile::fromBytes(demo.image);
    level::FourByteTable fourByteTable{};
    level::initFourByteTable(fourByteTable);
    worldmap::Catalogues names;
    worldmap::fillSpriteNames(names);
    worldmap::fillItemNames(names);
    Seeds seeds;
    for (int w = 1; w <= worldmap::kWorldCount; ++w)
        seeds.push_back({"world-" + std::to_string(w),
                         picked(static_cast<uint8_t>(w), textio::exportWorld(file, w, names))});
    const auto& levels = demo.description.levels;
    for (size_t i = 0; i < levels.size(); ++i) {
        const demo::DemoLevel& l = levels[i];
        std::string error;
        if (const auto text = textio::exportLevel(file, {l.headerOfs, l.enemyOfs, l.objectSet},
                                                  fourByteTable, error))
            seeds.push_back(
                {"level-" + std::to_string(i), picked(static_cast<uint8_t>(16 + i), *text)});
    }
    return seeds;
}

std::vector<uint8_t> behind(std::vector<uint8_t> head, std::span<const uint8_t> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The patch target's forms: M (two images), I (an IPS patch), B (a BPS patch's
// middle behind the result's CRC32) and a whole patch of each format, all of the
// 64 counting bytes the target patches into a version with a few bytes changed,
// a run and two more bytes.
Seeds patchSeeds() {
    std::vector<uint8_t> a(64), b;
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = static_cast<uint8_t>(i);
    b = a;
    b[3] = 0xAA;
    std::fill(b.begin() + 20, b.begin() + 40, 0x55);
    b.push_back(1);
    b.push_back(2);
    const auto ips = *patch::makeIps(a, b, nullptr);
    const auto bps = patch::makeBps(a, b);
    std::vector<uint8_t> both{'M', 0, static_cast<uint8_t>(a.size())};
    both = behind(behind(both, a), b);
    const uint32_t target = rom::crc32(b);
    std::vector<uint8_t> bMiddle{'B'};
    for (int k = 0; k < 4; ++k)
        bMiddle.push_back(static_cast<uint8_t>(target >> (8 * k)));
    const std::span<const uint8_t> middle(bps.begin() + 4, bps.end() - 12);
    return {{"make", both},
            {"ips", behind({'I'}, ips)},
            {"bps-middle", behind(bMiddle, middle)},
            {"ips-whole", ips},
            {"bps-whole", bps}};
}

bool writeSeeds(const std::filesystem::path& dir, const Seeds& seeds, rom::FileOps& system) {
    std::filesystem::create_directories(dir);
    for (const auto& [name, bytes] : seeds)
        if (rom::replaceFile(dir / name, bytes, system))
            return false;
    return true;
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
    bool ok = true;
    for (int w = 1; w <= worldmap::kWorldCount; ++w) // the byte that picks world w
        ok = ok && !rom::replaceFile(dir / "image" / ("demo-world-" + std::to_string(w)),
                                     behind({static_cast<uint8_t>(w - 1)}, demo.image), system);
    const auto regions = fuzz::demoRegions(demo.description);
    for (size_t i = 0; i < regions.size(); ++i)
        ok = ok && !rom::replaceFile(dir / "region" / ("region-" + std::to_string(i)),
                                     regionSeed(demo, regions[i], i), system);
    ok = ok && writeSeeds(dir / "json", jsonSeeds(demo), system);
    ok = ok && writeSeeds(dir / "patch", patchSeeds(), system);
    if (!ok) {
        std::fprintf(stderr, "smb3_fuzz_seeds: can't write the seeds in %s\n", argv[1]);
        return 1;
    }
    return 0;
}

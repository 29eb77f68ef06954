#include "demo_regions.h"

#include <algorithm>
#include <string>

#include "worldmap/world_map.h"

namespace smb3::fuzz {

namespace {

constexpr int kMaxNextAreaHops = 4;

// The level of a map pointer leads to `level`, itself or through next areas.
bool reaches(const demo::DemoDescription& demo, int from, int level) {
    for (int l = from, hop = 0; l >= 0 && hop <= kMaxNextAreaHops; ++hop) {
        if (l == level)
            return true;
        l = demo.levels[static_cast<size_t>(l)].nextArea;
    }
    return false;
}

// The first world with map pointers into the level, and those pointers.
DemoRegion levelRegion(const demo::DemoDescription& demo, int level) {
    DemoRegion region;
    for (const demo::DemoWorld& w : demo.worlds) {
        std::vector<int> pointers;
        for (size_t p = 0; p < w.pointers.size(); ++p)
            if (reaches(demo, w.pointers[p].level, level))
                pointers.push_back(static_cast<int>(p));
        if (!pointers.empty()) {
            region.world = w.world;
            region.pointers = pointers;
            return region;
        }
    }
    return region; // reached from no world: every world may be walked
}

// Where a range of the image is read; nullopt for the ranges the region target
// leaves alone (the iNES header, the character data).
std::optional<DemoRegion> regionOf(const demo::DemoDescription& demo,
                                   const demo::PlacedRange& range) {
    for (int w = 1; w <= worldmap::kWorldCount; ++w)
        if (range.what.starts_with("world " + std::to_string(w) + " ")) {
            DemoRegion region{0, 0, w, std::nullopt};
            if (range.what.find("map pointers") == std::string::npos)
                region.pointers = std::vector<int>{}; // layout, sprites: the map alone
            return region;
        }
    for (size_t l = 0; l < demo.levels.size(); ++l)
        if (range.fileOfs == demo.levels[l].headerOfs || range.fileOfs == demo.levels[l].enemyOfs)
            return levelRegion(demo, static_cast<int>(l));
    if (range.what == "palette sets")
        return DemoRegion{};
    if (range.what == "map sprite pointers" || range.what == "start positions")
        return DemoRegion{0, 0, 0, std::vector<int>{}};
    return std::nullopt;
}

} // namespace

std::vector<DemoRegion> demoRegions(const demo::DemoDescription& demo) {
    std::vector<DemoRegion> regions;
    for (const demo::PlacedRange& range : demo.ranges)
        if (auto region = regionOf(demo, range)) {
            region->fileOfs = range.fileOfs;
            region->size = range.size;
            regions.push_back(*region);
        }
    return regions;
}

RegionInput readRegionInput(std::span<const DemoRegion> regions, std::span<const uint8_t> data) {
    RegionInput input;
    if (data.empty() || regions.empty())
        return input;
    input.region = &regions[data[0] % regions.size()];
    data = data.subspan(1);
    input.walk.world = input.region->world;
    input.walk.pointers = input.region->pointers;
    if (input.walk.world == 0) {
        if (data.empty())
            return RegionInput{};
        input.walk.world = 1 + data[0] % worldmap::kWorldCount;
        data = data.subspan(1);
    }
    input.bytes = data.first(std::min(data.size(), static_cast<size_t>(input.region->size)));
    return input;
}

} // namespace smb3::fuzz

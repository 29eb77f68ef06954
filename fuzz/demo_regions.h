#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "demo/demo_description.h"
#include "editor_walk.h"

namespace smb3::fuzz {

// A structure of the demo image that the region target overwrites, and the part of
// a world whose walk reads it.
struct DemoRegion {
    int32_t fileOfs = 0;
    int32_t size = 0;
    int world = 0; // 0 for a structure every world reads: the input picks the world
    // The map pointers whose levels read it (none for the map's own structures);
    // absent when every level of the world does.
    std::optional<std::vector<int>> pointers;
};

// The map layouts, map pointer tables, sprite tables, level headers with their
// object lists, enemy lists, palettes and start positions of the demo image.
std::vector<DemoRegion> demoRegions(const demo::DemoDescription& demo);

// A region input: the first byte picks the region; for a region every world reads,
// the next byte picks the world; the rest overwrites the region from its start (at
// most its size). No region when the input is too short to pick one.
struct RegionInput {
    const DemoRegion* region = nullptr;
    Walk walk;
    std::span<const uint8_t> bytes;
};
RegionInput readRegionInput(std::span<const DemoRegion> regions, std::span<const uint8_t> data);

} // namespace smb3::fuzz

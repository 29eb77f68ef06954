#pragma once

#include <cstdint>
#include <span>

#include "resources/carried_pictures.h"

namespace smb3::resources {

// The carried pictures as the build made them with their generators (the make...
// functions of carried_pictures.h), unpacked: the same pixels, without the cost of
// drawing them at every start.
Picture bakedMapTileSheet();
Picture bakedMapSpriteSheet();
Picture bakedMapFrame();
Picture bakedFont();

// A picture from runs of equal pixels given as (count, pixel) pairs.
Picture unpack(int width, int height, std::span<const uint32_t> runs);

} // namespace smb3::resources

/*
 * Expands (count, pixel) runs into a picture of exactly width x height pixels.
 */
#include "resources/baked_pictures.h"

#include <algorithm>

namespace smb3::resources {

Picture unpack(int width, int height, std::span<const uint32_t> runs) {
    Picture p{width, height, {}};
    p.pixels.reserve(static_cast<size_t>(width) * height);
    // A last count without a pixel is skipped.
    for (size_t i = 0; i + 1 < runs.size(); i += 2)
        p.pixels.insert(p.pixels.end(), runs[i], runs[i + 1]);
    // This also cuts off pixels beyond the picture's size.
    p.pixels.resize(static_cast<size_t>(width) * height); // a short list would leave holes
    return p;
}

} // namespace smb3::resources

#pragma once

#include "resources/tile_art.h"

#include <cstddef>
#include <string_view>

namespace smb3::resources {

// Shared by the files that hold the tile art, split by subject to keep them short.
using ArtRows = std::string_view[16];

struct ArtEntry {
    Art art;
    const std::string_view* rows;
};

template <size_t N> constexpr bool allRowsAreTileWide(const ArtEntry (&entries)[N]) {
    for (const ArtEntry& e : entries)
        for (int r = 0; r < 16; ++r)
            if (e.rows[r].size() != 16)
                return false;
    return true;
}

template <size_t N> const std::string_view* findArt(const ArtEntry (&entries)[N], Art art) {
    for (const ArtEntry& e : entries)
        if (e.art == art)
            return e.rows;
    return nullptr;
}

// The pictures of each file, nullptr for those it does not hold.
const std::string_view* landArt(Art art);
const std::string_view* waterAndSkyArt(Art art);

} // namespace smb3::resources

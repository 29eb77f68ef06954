/*
 * Asks landArt first, then waterAndSkyArt, whose nullptr becomes the final answer.
 */
#include "resources/tile_art.h"

#include "resources/tile_art_parts.h"

namespace smb3::resources {

const std::string_view* artRows(Art art) {
    if (const std::string_view* rows = landArt(art))
        return rows;
    return waterAndSkyArt(art);
}

} // namespace smb3::resources

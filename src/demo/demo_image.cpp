/*
 * Assembles the demo image in memory and can write it to a file. One zero-filled buffer and one
 * `SpaceMap` pass through every placing step; the map gathers the ranges and clashes that end up
 * in the description.
 */
#include "demo/demo_image.h"

#include "game/object_sets.h"

#include "demo/demo_chr.h"
#include "demo/demo_description.h"
#include "demo/demo_free.h"
#include "demo/demo_levels.h"
#include "demo/demo_palettes.h"
#include "demo/demo_worlds.h"
#include "rom/offsets.h"
#include "rom/safe_write.h"

namespace smb3::demo {

namespace {

// iNES header: 16 program banks of 16 KB, 16 character banks of 8 KB, mapper 4.
void writeHeader(std::vector<uint8_t>& image, SpaceMap& space) {
    space.reserve("iNES header", 0, rom::kInesHeaderBytes);
    // Eight values are given; the rest of the array is zero. The high half of 0x40 holds the
    // mapper's low four bits, 4.
    const uint8_t header[rom::kInesHeaderBytes] = {'N', 'E', 'S', 0x1A, 16, 16, 0x40, 0x00};
    for (int i = 0; i < rom::kInesHeaderBytes; ++i)
        put8(image, i, header[i]);
}

// Ties keep the earliest level, as the comparison is strict; -1 when no level is of the Plain set.
int busiestPlainLevel(const std::vector<DemoLevel>& levels) {
    int best = -1;
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].objectSet == game::kPlainSet &&
            (best < 0 || levels[i].objectCount > levels[static_cast<size_t>(best)].objectCount))
            best = static_cast<int>(i);
    return best;
}

} // namespace

int DemoDescription::firstLevelOfSet(int objectSet) const {
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].objectSet == objectSet)
            return static_cast<int>(i);
    return -1;
}

DemoBuild buildDemo() {
    DemoBuild build;
    build.image.assign(kImageSize, 0);
    SpaceMap space(static_cast<int32_t>(kImageSize));
    writeHeader(build.image, space);
    // Levels come before worlds because `placeWorlds` takes the finished list of them.
    build.description.levels = placeLevels(build.image, space);
    build.description.worlds = placeWorlds(build.image, space, build.description.levels);
    writePalettes(build.image, space);
    writeChrSheets(build.image, space);
    build.description.busiestLevel = busiestPlainLevel(build.description.levels);
    build.description.ranges = space.ranges();
    build.description.clashes = space.clashes();
    // Must come last: it reads the levels and ranges stored above, and without the ranges it would
    // run over structures placed after a list.
    build.description.freeRanges = freeAfterLastLists(build.description);
    return build;
}

std::vector<uint8_t> buildDemoImage() {
    return buildDemo().image;
}

bool writeDemoImage(const std::string& path) {
    rom::FileOps system;
    // `replaceFile` gives a result that tests true on failure, hence the negation.
    return !rom::replaceFile(path, buildDemoImage(), system);
}

} // namespace smb3::demo

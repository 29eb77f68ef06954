#include <benchmark/benchmark.h>

#include "demo/demo_description.h"
#include "rom/rom_file.h"
#include "script/tables.h"
#include "space/known_lists.h"
#include "space/space_map.h"

using namespace smb3;

// The space map of a full image: every map pointer of worlds 1-8 followed to its level
// and its chain of next areas, each list measured, then the banks laid out with the
// demo's free marks.
static void BuildSpaceMap(benchmark::State& state) {
    const demo::DemoBuild build = demo::buildDemo();
    const rom::RomFile image = rom::RomFile::fromBytes(build.image);
    const level::FourByteTable& fourByteTable = script::tables().fourByteTable;
    space::FreeMarks marks;
    for (const demo::PlacedRange& r : build.description.freeRanges)
        marks.add({r.fileOfs, r.end() - 1});
    size_t lists = 0;
    for (auto _ : state) {
        const space::SpaceMap map(space::findKnownLists(image, fourByteTable), marks);
        lists = map.known().lists.size();
        benchmark::DoNotOptimize(map.banks().data());
    }
    state.SetLabel(std::to_string(lists) + " lists");
}
BENCHMARK(BuildSpaceMap);

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/frame_copy.h"

// The yardstick the other benchmarks are compared with: copying one 256 x 240 frame
// of 32-bit pixels from one picture to another.
static void FrameCopy256x240(benchmark::State& state) {
    smb3::bench::copyFrames(state, 256, 240);
}
BENCHMARK(FrameCopy256x240);

// One pass over the 65,536 pixels of the map tile sheet, reading and writing each.
static void PixelPass65536(benchmark::State& state) {
    std::vector<uint32_t> px(65536, 1);
    for (auto _ : state) {
        for (auto& p : px)
            p = p * 3 + 1;
        benchmark::DoNotOptimize(px.data());
    }
}
BENCHMARK(PixelPass65536);

BENCHMARK_MAIN();

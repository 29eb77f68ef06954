#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

// The yardstick the other benchmarks are compared with: copying one 256 x 240 frame
// of 32-bit pixels.
static void FrameCopy256x240(benchmark::State& state) {
    std::vector<uint32_t> src(256 * 240, 0x123456), dst(256 * 240);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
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

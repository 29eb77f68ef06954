#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "script/image.h"

using namespace smb3;

// Every known level of the demo image read and put back unchanged through the script
// library: the loop scripts/bench times in Python (bench/script_loop.py) against this.
static void ReadAndPutEveryKnownLevel(benchmark::State& state) {
    const auto& session = bench::DemoSession::get();
    auto image = script::Image::open(session.dir + "/demo.nes");
    if (!image) {
        state.SkipWithError("the demo image did not open");
        return;
    }
    size_t levels = 0;
    for (auto _ : state) {
        const std::vector<script::KnownLevel> known = image->levels();
        for (const script::KnownLevel& k : known)
            if (image->put(k.level))
                state.SkipWithError("a level was refused");
        levels = known.size();
    }
    state.SetLabel(std::to_string(levels) + " levels");
}
BENCHMARK(ReadAndPutEveryKnownLevel);

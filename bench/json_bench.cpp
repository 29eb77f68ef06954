#include <benchmark/benchmark.h>

#include <string>

#include "textio/json_value.h"

using namespace smb3;

// Reading an object of 200,000 members (some 2.6 MB of text): every name is checked
// against the object's earlier ones, which must stay linear in the text's length.
static void ParseObjectOf200000Members(benchmark::State& state) {
    std::string text = "{";
    for (int i = 0; i < 200000; ++i)
        text += (i ? ", \"m" : "\"m") + std::to_string(i) + "\": " + std::to_string(i % 10);
    text += "}";
    for (auto _ : state) {
        auto doc = textio::parseJson(text, nullptr);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    state.counters["text bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ParseObjectOf200000Members)->Unit(benchmark::kMillisecond);

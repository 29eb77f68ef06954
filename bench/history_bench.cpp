#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "edit/edit_state.h"

using namespace smb3;

// One edit recorded as a step (a key that changes a map square), and the same key's
// step undone and redone. The history stays within its budget however long it runs.
static void RecordOneStep(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    while (e.mode() != 0)
        e.keyDown(edit::kKeyE, 0);
    for (auto _ : state)
        e.keyDown(edit::kKeyPadAdd, 0);
    state.counters["history bytes"] = static_cast<double>(e.worldHistory().bytes());
}
BENCHMARK(RecordOneStep);

static void UndoAndRedoOneStep(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    while (e.mode() != 0)
        e.keyDown(edit::kKeyE, 0);
    e.keyDown(edit::kKeyPadAdd, 0);
    for (auto _ : state) {
        e.undo();
        e.redo();
    }
}
BENCHMARK(UndoAndRedoOneStep);

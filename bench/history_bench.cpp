#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "edit/edit_state.h"
#include "game/editing_modes.h"
#include "shell/model_snapshots.h"

using namespace smb3;

// One edit recorded as a step (a key that changes a map square), and the same key's
// step undone and redone. The history stays within its budget however long it runs.
static void RecordOneStep(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    while (e.mode() != 0)
        e.keyDown(edit::kKeyE, 0);
    for (auto _ : state)
        e.keyDown(edit::kKeyPadAdd, 0);
    state.counters["steps kept"] = static_cast<double>(e.worldHistory().size());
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

namespace {

// A level whose 255 objects are all selected, each at its own column.
level::LevelState crowdedLevel() {
    level::LevelState lvl;
    for (int i = 0; i < level::kMaxRecords; ++i)
        lvl.objects.push(
            {static_cast<uint8_t>(i % 27), 0, static_cast<uint8_t>(i), 0x10, 0, false});
    lvl.objects.room = 3 * level::kMaxRecords + 1;
    game::RecordSelection::Set all;
    for (int i = 0; i < level::kMaxRecords; ++i)
        all.set(static_cast<size_t>(i));
    lvl.objectSelection.assign(all);
    return lvl;
}

// Moves every object of the level one block right (or back left), as a step.
shell::Step groupMove(level::LevelState& lvl, int direction) {
    const std::vector<uint8_t> before = shell::levelContent(lvl);
    for (level::LevelObject& o : lvl.objects)
        o.column = static_cast<uint8_t>(o.column + direction);
    const shell::Place here =
        shell::levelPlace(game::kObjectEditingMode, lvl, levelview::LevelView{});
    return {"move objects", shell::ByteDiff(before, shell::levelContent(lvl)), here, here,
            std::nullopt};
}

} // namespace

// The history alone, without the editor's redraw: a move of 255 records recorded as a
// step, and such a step undone and redone on the level's content.
static void RecordGroupMove(benchmark::State& state) {
    level::LevelState lvl = crowdedLevel();
    shell::History history;
    int direction = 1;
    for (auto _ : state) {
        history.push(groupMove(lvl, direction));
        direction = -direction;
    }
    state.counters["steps kept"] = static_cast<double>(history.size());
    state.counters["history bytes"] = static_cast<double>(history.bytes());
}
BENCHMARK(RecordGroupMove);

static void UndoAndRedoGroupMove(benchmark::State& state) {
    level::LevelState lvl = crowdedLevel();
    shell::History history;
    history.push(groupMove(lvl, 1));
    std::vector<uint8_t> content = shell::levelContent(lvl);
    for (auto _ : state) {
        content = *history.nextUndo().model.undoneFrom(content);
        history.undone();
        content = *history.nextRedo().model.redoneFrom(content);
        history.redone();
    }
    benchmark::DoNotOptimize(content.data());
}
BENCHMARK(UndoAndRedoGroupMove);

/*
 * Times drawing a world map in three editing modes and at its widest, and colouring the map's
 * graphics apart from the editor's drawing. The drawing benchmarks share one editor, so they press
 * E until mode 0 is reached before they start, and put back what they changed.
 */
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "bench/frame_copy.h"
#include "mapview/map_colours.h"

using namespace smb3;

static void DrawMap(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    const int keys[] = {0, 'P', 'E'}; // modes 0, 1, 4
    // Mode 0 needs nothing; P from mode 0 gives 1; E from 1 gives 4.
    while (e.mode() != 0)
        e.keyDown('E', 0);
    // The argument is the number of keys sent: 0 stays in mode 0, 1 sends P, 2 sends P and then E.
    if (state.range(0) >= 1)
        e.keyDown(keys[1], 0);
    if (state.range(0) >= 2)
        e.keyDown(keys[2], 0);
    for (auto _ : state)
        e.redraw();
    state.SetLabel("mode " + std::to_string(e.mode()));
    while (e.mode() != 0)
        e.keyDown('E', 0);
}
BENCHMARK(DrawMap)->Arg(0)->Arg(1)->Arg(2);

static void ColorMap(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    mapview::MapGraphics g;
    mapview::readGreys(g);
    const auto nes = gfx::readNesPalette(resources::makeNesPalettePicture());
    palette::PaletteSets pal = e.palettes();
    const bool changing = state.range(0) == 1;
    // Coloured once before timing, so the unchanged case measures only repeats with the same
    // palette.
    mapview::colourMap(g, 1, pal, nes);
    int flip = 0;
    for (auto _ : state) {
        if (changing)
            pal.levelPalettes[0][0][1 + (flip++ % 3)] ^= 0x10;
        mapview::colourMap(g, 1, pal, nes);
    }
    state.SetLabel(changing ? "changed palette" : "unchanged palette");
}
BENCHMARK(ColorMap)->Arg(0)->Arg(1);

// The largest view of a world map: 8 screens, 128 x 15 blocks (the widest demo world
// made as wide as a map can be).
static void DrawMapLargest(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    while (e.mode() != 0)
        e.keyDown('E', 0);
    const int maxScroll = e.world().maxScroll;
    // The last scroll position plus a 16-block screen gives the full width: 112 + 16 = 128 blocks,
    // or 8 screens.
    e.world().maxScroll = 112;
    e.setViewSize(128, 15);
    for (auto _ : state)
        e.redraw();
    state.SetLabel(std::to_string(e.view().width()) + " x " + std::to_string(e.view().height()));
    e.world().maxScroll = maxScroll;
    e.setViewSize(16, 15);
}
BENCHMARK(DrawMapLargest);

static void FrameCopy2048x240(benchmark::State& state) {
    bench::copyFrames(state, 2048, 240);
}
BENCHMARK(FrameCopy2048x240);

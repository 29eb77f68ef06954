// smb3_paint_bench: the view widget's paint at 4x zoom after its picture changed, offscreen,
// beside the copy of one frame of that size (1024 x 960 pixels of 32 bits).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QApplication>
#include <QImage>

#include "bench/frame_copy.h"
#include "gfx/surface.h"
#include "ui/view_widget.h"

namespace {

// A new picture in every pass, different from the one before in every pixel (as a scroll
// or a change of the room gives): the widget enlarges it and paints all of itself into
// an image of its size.
void ViewPaint4x(benchmark::State& state) {
    const smb3::gfx::Surface pictures[2] = {smb3::gfx::Surface(256, 240, 0x102030),
                                            smb3::gfx::Surface(256, 240, 0x405060)};
    smb3::gfx::Surface surface = pictures[1];
    smb3::ui::ViewWidget widget(surface, nullptr);
    widget.setZoom(4);
    widget.show();
    QCoreApplication::processEvents();
    int pass = 0;
    for (auto _ : state) {
        surface = pictures[pass++ & 1];
        widget.showChanges();
        widget.repaint();
    }
    state.SetLabel(std::to_string(widget.width()) + " x " + std::to_string(widget.height()));
}
BENCHMARK(ViewPaint4x);

// The largest view that fits a 1920 x 1080 screen at 4x: 20 x 15 blocks, whose client
// area is (153 + 320) x 4 = 1892 pixels wide and (15 + 240) x 4 = 1020 high.
void ViewPaint4xLargest(benchmark::State& state) {
    const smb3::gfx::Surface pictures[2] = {smb3::gfx::Surface(320, 240, 0x102030),
                                            smb3::gfx::Surface(320, 240, 0x405060)};
    smb3::gfx::Surface surface = pictures[1];
    smb3::ui::ViewWidget widget(surface, nullptr);
    widget.setZoom(4);
    widget.show();
    QCoreApplication::processEvents();
    int pass = 0;
    for (auto _ : state) {
        surface = pictures[pass++ & 1];
        widget.showChanges();
        widget.repaint();
    }
    state.SetLabel(std::to_string(widget.width()) + " x " + std::to_string(widget.height()));
}
BENCHMARK(ViewPaint4xLargest);

void FrameCopy1280x960(benchmark::State& state) {
    smb3::bench::copyFrames(state, 1280, 960);
}
BENCHMARK(FrameCopy1280x960);

// The yardstick of the paint.
void FrameCopy1024x960(benchmark::State& state) {
    smb3::bench::copyFrames(state, 1024, 960);
}
BENCHMARK(FrameCopy1024x960);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

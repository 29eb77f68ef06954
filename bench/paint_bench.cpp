// smb3_paint_bench: the view widget's paint at 4x zoom after its picture changed, offscreen,
// beside the copy of one frame of that size (1024 x 960 pixels of 32 bits).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryFile>

#include "bench/frame_copy.h"
#include "demo/demo_image.h"
#include "gfx/surface.h"
#include "shell/editor.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/view_widget.h"

namespace {

// A new picture in every pass, different from the one before in every pixel (as a scroll
// or a change of the room gives): the widget enlarges it and paints all of itself into
// an image of its size. `width` is the view's width in game pixels.
void paintViewAt4x(benchmark::State& state, int width) {
    const smb3::gfx::Surface pictures[2] = {smb3::gfx::Surface(width, 240, 0x102030),
                                            smb3::gfx::Surface(width, 240, 0x405060)};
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

void ViewPaint4x(benchmark::State& state) {
    paintViewAt4x(state, 256);
}
BENCHMARK(ViewPaint4x);

// The largest view that fits a 1920 x 1080 screen at 4x: 20 x 15 blocks, whose client
// area is (153 + 320) x 4 = 1892 pixels wide and (15 + 240) x 4 = 1020 high.
void ViewPaint4xLargest(benchmark::State& state) {
    paintViewAt4x(state, 320);
}
BENCHMARK(ViewPaint4xLargest);

// The real main window on a 1920 x 1080 screen, in a level at 4x, made as large as the
// screen has room for: each pass is a key that scrolls the level a column (every pixel
// of the view moves), the editor's redraw, the window's refresh and the view's paint.
void WindowKeyToPaint4xLargest(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("smb3paint-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string image = (dir / "demo.nes").string();
    smb3::demo::writeDemoImage(image);
    {
        smb3::ui::QtHost host;
        smb3::shell::Editor editor(host, (dir / "settings").string() + "/");
        if (!editor.startup(image)) {
            state.SkipWithError("the demo image did not open");
            return;
        }
        smb3::ui::MainWindow window(editor, host);
        window.show();
        editor.keyDown('P', 0);
        editor.keyDown(' ', 0); // into the level
        window.action("zoom4")->trigger();
        const smb3::shell::WindowRoom room = window.roomOnScreen();
        const QSize bars = window.size() - window.centralWidget()->size();
        window.resize(
            QSize(room.availableWidth - room.fixedWidth, room.availableHeight - room.fixedHeight) +
            bars);
        QCoreApplication::processEvents();
        QWidget* target = window.centralWidget();
        int pass = 0;
        for (auto _ : state) {
            QKeyEvent key(QEvent::KeyPress, (pass++ & 1) ? Qt::Key_Left : Qt::Key_Right, {});
            QApplication::sendEvent(target, &key);
            window.view()->repaint();
        }
        const smb3::game::ViewSize view = editor.viewSize();
        state.SetLabel(std::to_string(view.columns) + " x " + std::to_string(view.rows) +
                       " blocks, zoom " + std::to_string(editor.zoom()));
        editor.close();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(WindowKeyToPaint4xLargest)->Unit(benchmark::kMillisecond);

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

// Offscreen, on one 1920 x 1080 screen unless told otherwise.
constexpr const char* kScreen =
    R"({"screens": [{"name": "full-hd", "x": 0, "y": 0, "width": 1920, "height": 1080}]})";

int main(int argc, char** argv) {
    QTemporaryFile screen;
    if (!std::getenv("QT_QPA_PLATFORM") && screen.open() && screen.write(kScreen) > 0 &&
        screen.flush())
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

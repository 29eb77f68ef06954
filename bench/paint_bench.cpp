// smb3_paint_bench: the view widget's paint at 4x zoom after its picture changed, offscreen,
// beside the copy of one frame of that size (1024 x 960 pixels of 32 bits).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryFile>
#include <QThreadPool>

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

// The editor's main window in a level, at the largest zoom its screen offers and as
// large as the screen has room for, for the whole run.
class EditorOnScreen {
public:
    EditorOnScreen()
        : m_dir(std::filesystem::temp_directory_path() /
                ("smb3paint-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_dir);
        smb3::demo::writeDemoImage((m_dir / "demo.nes").string());
        m_editor =
            std::make_unique<smb3::shell::Editor>(m_host, (m_dir / "settings").string() + "/");
        if (!m_editor->startup((m_dir / "demo.nes").string()))
            return;
        m_window = std::make_unique<smb3::ui::MainWindow>(*m_editor, m_host);
        m_window->show();
        m_editor->keyDown('P', 0);
        m_editor->keyDown(' ', 0); // into the level
        for (int zoom = 4; zoom > 1; --zoom)
            if (QAction* item = m_window->action("zoom" + std::to_string(zoom));
                item && item->isEnabled()) {
                item->trigger();
                break;
            }
        const smb3::shell::WindowRoom room = m_window->roomOnScreen();
        const QSize bars = m_window->size() - m_window->centralWidget()->size();
        m_window->resize(
            QSize(room.availableWidth - room.fixedWidth, room.availableHeight - room.fixedHeight) +
            bars);
        QGuiApplication::sync();
    }
    ~EditorOnScreen() {
        m_window.reset();
        if (m_editor)
            m_editor->close();
        m_editor.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    smb3::ui::MainWindow* window() const { return m_window.get(); }
    // "zoom 3, 30 x 19 blocks (1440 x 912 pixels) on 1920 x 1080"
    std::string label() const {
        const smb3::game::ViewSize view = m_editor->viewSize();
        const QSize picture = m_window->view()->size();
        const QSize screen = m_window->screen()->size();
        return "zoom " + std::to_string(m_editor->zoom()) +
               ", the largest offered: " + std::to_string(view.columns) + " x " +
               std::to_string(view.rows) + " blocks (" + std::to_string(picture.width()) + " x " +
               std::to_string(picture.height()) + " pixels) on " + std::to_string(screen.width()) +
               " x " + std::to_string(screen.height());
    }

    static std::unique_ptr<EditorOnScreen>& instance() {
        static std::unique_ptr<EditorOnScreen> editor;
        if (!editor)
            editor = std::make_unique<EditorOnScreen>();
        return editor;
    }

private:
    std::filesystem::path m_dir;
    smb3::ui::QtHost m_host;
    std::unique_ptr<smb3::shell::Editor> m_editor;
    std::unique_ptr<smb3::ui::MainWindow> m_window;
};

// Each pass is a key that scrolls the level a column (every pixel of the view moves),
// taken to the painted frame: the editor's key handling and redraw, the window's
// refresh, the paint of everything that changed and, on a window system, the picture
// handed to it and a round trip to it.
void WindowKeyToFrame(benchmark::State& state) {
    const EditorOnScreen* editor = EditorOnScreen::instance().get();
    if (!editor->window()) {
        state.SkipWithError("the demo image did not open");
        return;
    }
    QWidget* target = editor->window()->centralWidget();
    int pass = 0;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, (pass++ & 1) ? Qt::Key_Left : Qt::Key_Right, {});
        QApplication::sendEvent(target, &key);
        QGuiApplication::sync();
    }
    state.SetLabel(editor->label());
}
BENCHMARK(WindowKeyToFrame)->Unit(benchmark::kMillisecond);

// The yardstick of the window: a plain Qt window with a picture of the editor's view's
// size, which it fills with another colour at each key (every pixel changes, as a
// scroll changes the view's), taken to the painted frame as above.
class PlainWindow : public QWidget {
public:
    explicit PlainWindow(QSize size) : m_picture(size, QImage::Format_RGB32) {
        m_picture.fill(0x5C94FC);
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void keyPressEvent(QKeyEvent*) override {
        m_colour ^= 0x102030;
        m_picture.fill(m_colour);
        update();
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).drawImage(event->rect().topLeft(), m_picture, event->rect());
    }

private:
    QImage m_picture;
    QRgb m_colour = 0x5C94FC;
};

void PlainWindowKeyToFrame(benchmark::State& state) {
    const EditorOnScreen* editor = EditorOnScreen::instance().get();
    if (!editor->window()) {
        state.SkipWithError("the demo image did not open");
        return;
    }
    PlainWindow window(editor->window()->view()->size());
    window.show();
    QGuiApplication::sync();
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, {});
        QApplication::sendEvent(&window, &key);
        QGuiApplication::sync();
    }
    state.SetLabel(std::to_string(window.width()) + " x " + std::to_string(window.height()) +
                   " pixels");
}
BENCHMARK(PlainWindowKeyToFrame)->Unit(benchmark::kMillisecond);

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
    if (const char* n = std::getenv("TMP_POOL"))
        QThreadPool::globalInstance()->setMaxThreadCount(std::atoi(n));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EditorOnScreen::instance().reset(); // its windows go before the application
    return 0;
}

// smb3_startup_bench bare | chrome | editor ROM
//
// Shows a bare Qt main window, a Qt main window with the editor's chrome (its menu bar
// from the editor's menu table, a status bar, four panel labels and a 512 x 480
// picture), or starts the editor on ROM exactly as smb3edit does
// (splash, tables, the first world), and quits after the window's first paint. Prints
// the time from the start given in SMB3_BENCH_START_NS (nanoseconds of the real-time
// clock, taken by the caller just before starting the process) to that first paint,
// in microseconds, and the peak memory by then in KiB. scripts/bench compares the two.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

#include "shell/editor.h"
#include "shell/menus.h"
#include "ui/editor_application.h"
#include "ui/main_window.h"
#include "ui/menu_items.h"
#include "ui/run_editor.h"
#include "ui/scaling.h"

namespace {

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long long microsSinceStart() {
    const char* start = std::getenv("SMB3_BENCH_START_NS");
    if (!start)
        return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    return (ns - std::atoll(start)) / 1000;
}

// Notes the time and memory at the watched window's first paint and ends the event
// loop.
class QuitAfterPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Noted once the window's children (the view, the labels) are painted too.
            QTimer::singleShot(0, qApp, [] {
                std::printf("%lld %ld\n", microsSinceStart(), peakKiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

int bareWindow() {
    QMainWindow window;
    window.resize(409, 280);
    QuitAfterPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

// A picture painted as it is, without scaling.
class Picture : public QWidget {
public:
    Picture(QSize size, QWidget* parent) : QWidget(parent), m_image(size, QImage::Format_RGB32) {
        m_image.fill(0x5C94FC);
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

// The editor's window at zoom 2 without the editor: the same menus and items, a status
// bar, the four panel labels in the panel's font and the view's picture.
int chromeWindow() {
    using smb3::shell::Editor;
    QMainWindow window;
    for (const auto& menu : smb3::shell::buildMenus(Editor::topMenus(), Editor::menuTable()))
        smb3::ui::addMenuItems(*window.menuBar()->addMenu(QString::fromStdString(menu.caption)),
                               menu.items, [](const smb3::shell::MenuItem&, QAction&) {});
    window.statusBar()->addWidget(new QLabel("demo.nes  World 1  Zoom 2", &window), 1);
    auto* central = new QWidget(&window);
    central->setFixedSize(818, 510);
    window.setCentralWidget(central);
    new Picture(QSize(512, 480), central);
    const QRect boxes[] = {
        {544, 16, 258, 32}, {544, 48, 258, 48}, {544, 96, 258, 32}, {544, 128, 258, 290}};
    for (const QRect& box : boxes) {
        auto* label = new QLabel(QString("Panel text"), central);
        label->setFont(smb3::ui::scaledFont(smb3::ui::editorFont(), 2)); // the panel's font
        label->setWordWrap(true);
        label->setGeometry(box);
    }
    QuitAfterPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

int editorWindow(const std::string& rom) {
    const std::string settings =
        (std::filesystem::temp_directory_path() / "smb3-startup-bench/").string();
    QuitAfterPaint quit;
    return smb3::ui::runEditor(
        rom, settings, [&](smb3::ui::MainWindow& window) { window.installEventFilter(&quit); });
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "bare" && argc == 2) {
        QApplication app(argc, argv);
        return bareWindow();
    }
    if (what == "chrome" && argc == 2) {
        QApplication app(argc, argv);
        return chromeWindow();
    }
    if (what == "editor" && argc == 3) {
        smb3::ui::EditorApplication app(argc, argv); // as smb3edit's main does
        return editorWindow(argv[2]);
    }
    std::fputs("usage: smb3_startup_bench bare | chrome | editor ROM\n", stderr);
    return 2;
}

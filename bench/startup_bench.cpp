// smb3_startup_bench bare | editor ROM
//
// Shows a bare Qt main window, or starts the editor on ROM exactly as smb3edit does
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
#include <QMainWindow>
#include <QTimer>

#include "ui/editor_application.h"
#include "ui/main_window.h"
#include "ui/run_editor.h"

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
    if (what == "editor" && argc == 3) {
        smb3::ui::EditorApplication app(argc, argv); // as smb3edit's main does
        return editorWindow(argv[2]);
    }
    std::fputs("usage: smb3_startup_bench bare | editor ROM\n", stderr);
    return 2;
}

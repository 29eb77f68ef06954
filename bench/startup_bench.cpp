// smb3_startup_bench bare | editor ROM
//
// Shows a bare Qt main window, or starts the editor on ROM as smb3edit does (splash,
// tables, the first world), and quits after the window's first paint. Prints the peak
// memory of the process in KiB; scripts/bench times whole runs and compares the two.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include "shell/editor.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

// Ends the event loop once the watched window has painted.
class QuitAfterPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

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
    smb3::ui::QtHost host;
    smb3::shell::Editor editor(host, settings);
    if (!editor.startup(rom))
        return 1;
    smb3::ui::MainWindow window(editor, host);
    QuitAfterPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const std::string what = argc > 1 ? argv[1] : "";
    int status = 2;
    if (what == "bare" && argc == 2)
        status = bareWindow();
    else if (what == "editor" && argc == 3)
        status = editorWindow(argv[2]);
    else
        std::fputs("usage: smb3_startup_bench bare | editor ROM\n", stderr);
    std::printf("%ld\n", peakKiB());
    return status;
}

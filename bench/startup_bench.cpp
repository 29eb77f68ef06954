// smb3_startup_bench ROM
//
// Starts the editor on ROM exactly as smb3edit does (splash, tables, the first world)
// and quits after the main window's first paint, printing the time since
// SMB3_BENCH_START_NS and the peak memory (bench/first_paint.h). scripts/bench runs it
// in turn with smb3_chrome_window, a window with the same chrome written without the
// editor's code.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>

#include "bench/first_paint.h"
#include "ui/main_window.h"
#include "ui/run_editor.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc != 2) {
        std::fputs("usage: smb3_startup_bench ROM\n", stderr);
        return 2;
    }
    QApplication app(argc, argv); // as smb3edit's main does
    const std::string settings =
        (std::filesystem::temp_directory_path() / "smb3-startup-bench/").string();
    smb3::bench::QuitAfterFirstPaint quit;
    return smb3::ui::runEditor(
        argv[1], settings, [&](smb3::ui::MainWindow& window) { window.installEventFilter(&quit); });
}

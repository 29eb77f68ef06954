#include <cstdio>
#include <optional>
#include <string>

#include <QApplication>
#include <QFile>
#include <QStringList>

#include "shell/editor.h"
#include "shell/profile_file.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

// smb3edit [ROM]: with ROM the start-up input box is not shown.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() > 2) {
        std::fputs("usage: smb3edit [ROM]\n", stderr);
        return 2;
    }
    std::optional<std::string> romPath;
    if (args.size() == 2)
        romPath = QFile::encodeName(args[1]).toStdString();

    smb3::ui::QtHost host;
    smb3::shell::Editor editor(host, smb3::shell::windowsdir());
    if (!editor.startup(romPath))
        return 1; // no image to edit: cancelled, or the one chosen can't be used
    smb3::ui::MainWindow window(editor, host);
    window.show();
    return QApplication::exec();
}

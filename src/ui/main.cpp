#include <cstdio>
#include <optional>
#include <string>

#include <QApplication>
#include <QFile>
#include <QStringList>

#include "shell/profile_file.h"
#include "ui/run_editor.h"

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
    return smb3::ui::runEditor(romPath, smb3::shell::settingsFolder());
}

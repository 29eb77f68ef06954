#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QStringList>

#include "rom/short_text.h"
#include "shell/profile_file.h"
#include "ui/command_line.h"
#include "ui/run_editor.h"
#include "usage/help_text.h"

namespace {

// smb3edit --help and --version print before anything of Qt starts, so that they need
// no display; nullopt for any other command line.
std::optional<int> printedOnly(int argc, char** argv) {
    const std::string_view word = argc == 2 ? argv[1] : "";
    if (word == "--help" || word == "-h") {
        std::fputs(smb3::usage::editorHelp().c_str(), stdout);
        return 0;
    }
    if (word == "--version") {
        std::fputs((smb3::usage::versionLine("smb3edit") + "\n").c_str(), stdout);
        return 0;
    }
    return std::nullopt;
}

// The fault of the command line once Qt took its own options out of it, for any the
// check before Qt passed over that Qt left; empty when it names at most one image.
std::string usageFault(const QStringList& args) {
    if (args.size() > 2)
        return "extra argument '" + smb3::rom::shortened(args[2].toStdString()) + "'";
    if (args.size() == 2 && args[1].size() > 1 && args[1].startsWith('-'))
        return "unknown option '" + smb3::rom::shortened(args[1].toStdString()) + "'";
    return "";
}

int usageError(const std::string& fault) {
    std::fprintf(stderr, "smb3edit: %s (smb3edit --help shows the usage)\n", fault.c_str());
    return 2;
}

} // namespace

// smb3edit [ROM]: with ROM the start-up input box is not shown.
int main(int argc, char** argv) {
    if (const auto status = printedOnly(argc, argv))
        return *status;
    // A usage error is told before Qt starts, without a display.
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (const std::string fault = smb3::ui::commandLineFault(words); !fault.empty())
        return usageError(fault);
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (const std::string fault = usageFault(args); !fault.empty())
        return usageError(fault);
    std::optional<std::string> romPath;
    if (args.size() == 2)
        romPath = QFile::encodeName(args[1]).toStdString();
    return smb3::ui::runEditor(romPath, smb3::shell::settingsFolder());
}

// Writes the manual pages and the bash completion made from the command table:
// make_usage_files DIR gives DIR/smb3cli.1, DIR/smb3edit.1 and DIR/smb3cli (the
// completion, named after the command as bash-completion looks it up).
#include <fstream>
#include <iostream>
#include <string>

#include "usage/bash_completion.h"
#include "usage/man_page.h"

namespace {

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out)
        std::cerr << "make_usage_files: can't write '" << path << "'\n";
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_usage_files DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    using namespace smb3::usage;
    const bool written = writeText(dir + "/smb3cli.1", cliManPage()) &&
                         writeText(dir + "/smb3edit.1", editorManPage()) &&
                         writeText(dir + "/smb3cli", cliBashCompletion());
    return written ? 0 : 1;
}

#include "confined_script.h"

#include <vector>

#include "cli/replay.h"

namespace smb3::fuzz {

namespace {

// How many words name a command that writes a file, 0 for any other line.
size_t fileCommandWords(const std::vector<std::string>& w) {
    if (!w.empty() && w[0] == "shot")
        return 1;
    if (w.size() >= 2 && (w[0] == "tool" || w[0] == "dialog") && w[1] == "shot")
        return 2;
    return 0;
}

// Commands that would reach outside the scratch folder: a file chosen for Open image or
// the export's "..." buttons, the emulator command (it runs a program) and the patch
// export (it writes where its dialog says).
bool reachesOutside(const std::vector<std::string>& w) {
    if (!w.empty() && w[0] == "file")
        return true;
    return w.size() >= 2 && w[0] == "menu" && (w[1] == "emulatorcmd" || w[1] == "exportpatch");
}

std::string confineLine(const std::string& line, const std::string& folder) {
    std::vector<std::string> w = cli::scriptWords(line);
    if (reachesOutside(w))
        return "# " + line; // left out
    const size_t command = fileCommandWords(w);
    if (command == 0 || w.size() <= command)
        return line; // writes nothing: not a file command, or one without its FILE
    w.back() = folder + (w.back().ends_with(".ppm") ? "/shot.ppm" : "/shot.png");
    std::string out;
    for (const std::string& word : w)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

} // namespace

std::string confineWrites(std::string_view script, const std::string& folder) {
    std::string out;
    size_t start = 0;
    while (start <= script.size()) {
        const size_t end = std::min(script.find('\n', start), script.size());
        out += confineLine(std::string(script.substr(start, end - start)), folder);
        if (end == script.size())
            break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

} // namespace smb3::fuzz

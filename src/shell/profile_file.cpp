/*
 * Reads and writes settings in an INI-style text file of sections and key=value lines. Reading
 * keeps the lines in a ProfileFile and searches them for each value; writing reads the file
 * afresh, changes the lines concerned and replaces the whole file. Other lines keep their text and
 * order. Names are compared without regard to case, and only the first section of a name counts,
 * both in reading and in writing.
 */
#include "shell/profile_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "rom/safe_write.h"

namespace smb3::shell {

namespace {

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    // Can't be npos, as a character to keep was found above.
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A file that can't be opened gives no lines: reading then finds no values, and writing starts
// from an empty list.
std::vector<std::string> readLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // Files with CRLF line ends are accepted; writeLines puts back a bare newline.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Spaces are allowed on both sides of the brackets, so " [ view ] " yields "view". The name is
// left alone when the line is no section.
bool isSection(const std::string& line, std::string* name) {
    const std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return false;
    *name = trim(t.substr(1, t.size() - 2));
    return true;
}

bool isKey(const std::string& line, const std::string& key, std::string* value) {
    // Splits at the first equals sign, so the value may hold more of them: "cmd = a=b" gives
    // "a=b".
    const auto eq = line.find('=');
    if (eq == std::string::npos || !sameName(trim(line.substr(0, eq)), key))
        return false;
    *value = trim(line.substr(eq + 1));
    return true;
}

} // namespace

std::string readProfileString(const std::string& file, const std::string& section,
                              const std::string& key) {
    // Parses the file on each call; for several values, one ProfileFile::read serves them all.
    return ProfileFile::read(file).value(section, key);
}

ProfileFile ProfileFile::read(const std::string& file) {
    ProfileFile p;
    p.m_lines = readLines(file);
    return p;
}

std::string ProfileFile::value(const std::string& section, const std::string& key) const {
    bool inSection = false;
    bool sectionSeen = false;
    for (const auto& line : m_lines) {
        std::string name, value;
        if (isSection(line, &name)) {
            if (sectionSeen && inSection)
                break; // only the first matching section counts
            inSection = sameName(name, section);
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (inSection && isKey(line, key, &value))
            return value.substr(0, 255);
    }
    // A missing key and an empty value look the same to the caller.
    return "";
}

namespace {

// Sets the value of the first matching key in the lines of a profile file, adding
// the section and the key when missing.
void setKey(std::vector<std::string>& lines, const std::string& section, const std::string& key,
            const std::string& value) {
    int sectionLine = -1;
    int insertAt = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string name, old;
        if (isSection(lines[i], &name)) {
            // The next section ends the search, so the key is added to the first matching section
            // even if a later one of that name has it.
            if (sectionLine >= 0)
                break;
            if (sameName(name, section)) {
                sectionLine = static_cast<int>(i);
                insertAt = sectionLine + 1;
            }
            continue;
        }
        if (sectionLine >= 0) {
            if (isKey(lines[i], key, &old)) {
                lines[i] = key + "=" + value;
                return;
            }
            // Moves the insertion point past the last line with text. With "[a]", "x=1", a blank
            // line and "[b]", it ends at 2, so a new key lands before the blank line.
            if (!trim(lines[i]).empty())
                insertAt = static_cast<int>(i) + 1;
        }
    }
    if (sectionLine < 0) {
        // Sets the new section off with a blank line, unless the file is empty or already ends in
        // one.
        if (!lines.empty() && !trim(lines.back()).empty())
            lines.push_back("");
        lines.push_back("[" + section + "]");
        lines.push_back(key + "=" + value);
    } else {
        lines.insert(lines.begin() + insertAt, key + "=" + value);
    }
}

// The whole file is replaced at once, so a crash or a full disk never leaves half of it.
bool writeLines(const std::string& file, const std::vector<std::string>& lines, rom::FileOps& ops,
                std::string* why) {
    std::error_code ec;
    // A bare file name has no parent path, and then there is no folder to make.
    const auto folder = std::filesystem::path(file).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const auto failure = rom::replaceFile(file, bytes, ops);
    if (failure && why)
        *why = failure->text();
    return !failure;
}

} // namespace

bool writeProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
    return writeiniAll(file, {{section, key, value}});
}

bool writeiniAll(const std::string& file, const std::vector<ProfileEntry>& entries,
                 std::string* why) {
    rom::FileOps system;
    return writeiniAll(file, entries, system, why);
}

bool writeiniAll(const std::string& file, const std::vector<ProfileEntry>& entries,
                 rom::FileOps& ops, std::string* why) {
    // All entries go into one read and one replacement, so they are stored together or not at all.
    // Of two entries for the same key, the later wins.
    std::vector<std::string> lines = readLines(file);
    for (const ProfileEntry& e : entries)
        setKey(lines, e.section, e.key, e.value);
    return writeLines(file, lines, ops, why);
}

// Takes XDG_CONFIG_HOME, else .config under HOME, else the current folder; an empty variable
// counts as unset. The result ends in a separator, so a file name can be appended directly:
// HOME=/home/me gives /home/me/.config/.
std::string settingsFolder() {
    std::string dir;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        dir = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = std::string(home) + "/.config";
    else
        dir = ".";
    while (!dir.empty() && dir.back() == ' ')
        dir.pop_back();
    if (dir.empty() || (dir.back() != '/' && dir.back() != '\\'))
        dir += '/';
    return dir;
}

} // namespace smb3::shell

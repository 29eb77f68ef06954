/*
 * Creates a script that records how it was started, and waits for that record. The script builds
 * the list under a temporary name and renames it last, so waitForLines() can take the file's
 * existence as the sign that it is complete.
 */
#include "support/fake_emulator.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace smb3::test {

std::string writeFakeEmulator(const std::string& dir, const std::string& name) {
    const std::string path = dir + "/" + name;
    // Only the shell's own commands and absolute paths: it must run with any PATH.
    std::ofstream(path) << R"(#!/bin/sh
here="${0%/*}"
for a in "$@"; do printf '%s\n' "$a"; done > "$here/args.tmp"
for a in "$@"; do [ -f "$a" ] && /bin/cp "$a" "$here/copy.nes"; done
/bin/mv "$here/args.tmp" "$here/args.txt"
)";
    // The temporary stream closed at the end of its statement, so the script is fully written
    // before it becomes executable.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

std::vector<std::string> waitForLines(const std::string& path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> lines;
    // After a timeout this open fails and the loop reads nothing.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace smb3::test

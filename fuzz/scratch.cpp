/*
 * Makes a uniquely named folder under a base directory, writes and removes named files in it, and
 * deletes the whole folder on destruction. Errors while deleting are ignored. A folder or file
 * that can't be made aborts the process.
 */
#include "scratch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace smb3::fuzz {

namespace {

std::string scratchBase() {
    // A variable set to an empty string counts as unset, and the next name is tried.
    for (const char* name : {"SMB3_FUZZ_SCRATCH", "TMPDIR"})
        if (const char* dir = std::getenv(name); dir && *dir)
            return dir;
    return "/tmp";
}

[[noreturn]] void giveUp(const std::string& what) {
    std::fprintf(stderr, "fuzz scratch folder: %s\n", what.c_str());
    std::abort();
}

} // namespace

Scratch::Scratch() {
    const std::string base = scratchBase();
    std::error_code ec;
    // The error is dropped here because mkdtemp fails anyway when the base is missing.
    std::filesystem::create_directories(base, ec);
    std::string pattern = base + "/smb3fuzz-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        giveUp("can't make a folder in " + base);
    m_path = pattern;
}

Scratch::~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string Scratch::write(const std::string& name, std::span<const uint8_t> bytes) const {
    const std::string path = file(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error shows in the test below.
    out.close();
    if (!out)
        giveUp("can't write " + path);
    return path;
}

void Scratch::remove(const std::string& name) const {
    std::error_code ec;
    std::filesystem::remove_all(file(name), ec);
}

} // namespace smb3::fuzz

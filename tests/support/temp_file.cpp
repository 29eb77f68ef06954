/*
 * Provides a uniquely named folder that lives as long as its TempDir object, and reads and writes
 * whole files as raw bytes.
 */
#include "support/temp_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace smb3::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "smb3test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, which then holds the real
    // name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, as a destructor must not throw.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

} // namespace smb3::test

#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace smb3::rom {

// Byte writes of one operation, collected first so that the whole batch can be
// checked against the file length before a single byte reaches the file.
class RomPatch {
public:
    void put8(int64_t fileOfs, uint8_t value) { m_writes.emplace_back(fileOfs, value); }
    void put16(int64_t fileOfs, uint16_t value) {
        put8(fileOfs, static_cast<uint8_t>(value & 0xFF));
        put8(fileOfs + 1, static_cast<uint8_t>(value >> 8));
    }
    const std::vector<std::pair<int64_t, uint8_t>>& writes() const { return m_writes; }
    bool empty() const { return m_writes.empty(); }

private:
    std::vector<std::pair<int64_t, uint8_t>> m_writes;
};

// Why an operation on the image failed; `text` is a sentence for the user.
struct RomError {
    std::string text;
};

// The ROM image, open for the length of one operation (RAII). Opening never
// creates or truncates the file. Reads past the end give 0xFF; writes are
// committed as one checked batch that is refused whole when any byte would
// land outside the file, so the file length never changes.
class RomFile {
public:
    static std::optional<RomFile> open(const std::string& path, RomError* error);

    int64_t size() const { return m_size; }
    uint8_t read8(int64_t fileOfs);
    uint16_t read16(int64_t fileOfs); // little-endian
    std::vector<uint8_t> readBlock(int64_t fileOfs, int64_t count);

    // Writes every byte of the patch, or nothing when one lies outside the file.
    bool commit(const RomPatch& patch, RomError* error);

private:
    RomFile(std::fstream stream, int64_t size, std::string path)
        : m_stream(std::move(stream)), m_size(size), m_path(std::move(path)) {}

    void fillWindow(int64_t fileOfs);

    std::fstream m_stream;
    int64_t m_size = 0;
    std::string m_path;
    // read8 serves bytes from a window of the file kept here: every seek of the
    // stream costs system calls and a refill of its buffer.
    std::vector<uint8_t> m_window;
    int64_t m_windowOfs = 0;
};

// Reads a whole patch-free operation: open, read, close. Convenience for tests.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path);

} // namespace smb3::rom

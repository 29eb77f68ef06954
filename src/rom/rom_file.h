#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rom/file_ops.h"

namespace smb3::rom {

// Byte writes of one operation, collected first so that the whole batch can be
// checked before a single byte reaches the file. A later write to the same offset
// wins.
class RomPatch {
public:
    void put8(int64_t fileOfs, uint8_t value) { m_writes.emplace_back(fileOfs, value); }
    void put16(int64_t fileOfs, uint16_t value) {
        put8(fileOfs, static_cast<uint8_t>(value & 0xFF));
        put8(fileOfs + 1, static_cast<uint8_t>(value >> 8));
    }
    void append(const RomPatch& other) {
        m_writes.insert(m_writes.end(), other.m_writes.begin(), other.m_writes.end());
    }
    const std::vector<std::pair<int64_t, uint8_t>>& writes() const { return m_writes; }
    bool empty() const { return m_writes.empty(); }

private:
    std::vector<std::pair<int64_t, uint8_t>> m_writes;
};

// Why an operation on the image failed; `text` is a sentence for the user.
struct RomError {
    std::string text;
    bool cantOpen = false;      // the file could not be read at all
    bool changedOnDisk = false; // a write was refused: the bytes it replaces changed
};

// The largest file read: an image, a patch, a script or a text is far smaller.
constexpr int64_t kMaxReadSize = 16 * 1024 * 1024;

// "File '<path>'": how the messages about a file begin.
std::string fileNamed(const std::string& path);

// The bytes of the image as one operation read them: the file is opened, read whole
// and closed again, so no handle stays open between operations. Reads past the end
// give 0xFF.
class RomFile {
public:
    // Opening never creates or truncates the file, nor waits on a FIFO; only a regular
    // file of at most kMaxReadSize bytes is read.
    static std::optional<RomFile> read(const std::string& path, FileOps& ops, RomError* error);
    static std::optional<RomFile> open(const std::string& path, RomError* error);
    static RomFile fromBytes(std::vector<uint8_t> bytes) { return RomFile(std::move(bytes)); }

    int64_t size() const { return static_cast<int64_t>(m_bytes.size()); }
    uint8_t read8(int64_t fileOfs) const;
    uint16_t read16(int64_t fileOfs) const; // little-endian
    std::vector<uint8_t> readBlock(int64_t fileOfs, int64_t count) const;
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

    // True when every offset of the patch lies inside the file.
    bool holds(const RomPatch& patch, int64_t* outside = nullptr) const;
    // Takes the patch's bytes in (offsets outside the file are skipped).
    void apply(const RomPatch& patch);

private:
    explicit RomFile(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    std::vector<uint8_t> m_bytes;
};

} // namespace smb3::rom

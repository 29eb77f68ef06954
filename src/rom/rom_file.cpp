/*
 * Reads a whole file into memory and gives access to that copy by file offset. read() opens the
 * file, tests its kind and size, takes in the bytes and closes it again on each path; a failure
 * becomes a sentence in RomError. Patches change only the copy in memory, so storing the result is
 * up to the caller.
 */
#include "rom/rom_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "rom/hex.h"
#include "rom/safe_write.h"

namespace smb3::rom {

namespace {

std::string readFailure(const std::string& path, int error) {
    if (error == ENOENT)
        return fileNamed(path) + " does not exist.";
    if (error == EISDIR)
        return fileNamed(path) + " is a folder.";
    return fileNamed(path) + " can't be read: " + systemReason(error) + ".";
}

// Why the opened file is not read at all; empty when it is. A FIFO or a device would
// block or never end, and a huge file would be taken into memory whole.
std::string unreadable(const std::string& path, const struct stat& info) {
    // A folder can be opened for reading, so it is found here and not by the open call.
    if (S_ISDIR(info.st_mode))
        return readFailure(path, EISDIR);
    if (!S_ISREG(info.st_mode))
        return fileNamed(path) + " is not a regular file.";
    if (info.st_size > kMaxReadSize)
        return fileNamed(path) + " is " + groupedNumber(info.st_size) + " bytes; at most 16 MiB (" +
               groupedNumber(kMaxReadSize) + " bytes) can be read.";
    return "";
}

// On entry the size of `bytes` is the amount wanted, on return the amount read. Bytes added to the
// file after its size was taken are not read.
bool readAll(int fd, std::vector<uint8_t>& bytes, FileOps& ops) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ops.read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break; // the file became shorter while it was read
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return true;
}

} // namespace

std::string fileNamed(const std::string& path) {
    return "File '" + path + "'";
}

std::optional<RomFile> RomFile::read(const std::string& path, FileOps& ops, RomError* error) {
    // Replaces the whole error, so flags left from an earlier operation are cleared, and sets
    // `cantOpen`.
    auto refuse = [&](std::string text) -> std::optional<RomFile> {
        if (error)
            *error = RomError{std::move(text), true};
        return std::nullopt;
    };
    auto fail = [&](int err) { return refuse(readFailure(path, err)); };
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ops.open(path.c_str(), O_RDONLY | O_NONBLOCK, 0);
    if (fd < 0)
        return fail(errno);
    struct stat info {};
    if (ops.fstat(fd, &info) != 0) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        ops.close(fd);
        return fail(err);
    }
    if (std::string why = unreadable(path, info); !why.empty()) {
        ops.close(fd);
        return refuse(std::move(why));
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<off_t>(info.st_size, 0)));
    const bool ok = readAll(fd, bytes, ops);
    const int err = errno;
    ops.close(fd);
    if (!ok)
        return fail(err);
    return RomFile(std::move(bytes));
}

std::optional<RomFile> RomFile::open(const std::string& path, RomError* error) {
    FileOps system;
    return read(path, system, error);
}

uint8_t RomFile::read8(int64_t fileOfs) const {
    if (fileOfs < 0 || fileOfs >= size())
        return 0xFF;
    return m_bytes[static_cast<size_t>(fileOfs)];
}

// Each half is bounds-checked by itself: at the last byte of a file, holding 0x34, the result is
// 0xFF34.
uint16_t RomFile::read16(int64_t fileOfs) const {
    return static_cast<uint16_t>(read8(fileOfs) | (read8(fileOfs + 1) << 8));
}

// The result has `count` bytes, with 0xFF where the file has none. For a 10-byte file, offset -2
// and count 5 give `first` 0 and `last` 3: bytes 0-2 land at indexes 2-4, and indexes 0 and 1 stay
// 0xFF.
std::vector<uint8_t> RomFile::readBlock(int64_t fileOfs, int64_t count) const {
    std::vector<uint8_t> out(static_cast<size_t>(std::max<int64_t>(count, 0)), 0xFF);
    const int64_t first = std::max<int64_t>(fileOfs, 0);
    const int64_t last = std::min<int64_t>(fileOfs + count, size());
    if (last > first)
        std::copy(m_bytes.begin() + first, m_bytes.begin() + last, out.begin() + (first - fileOfs));
    return out;
}

// Reports the first offending offset in the order of the patch, not the lowest; `outside` is left
// alone when all fit.
bool RomFile::holds(const RomPatch& patch, int64_t* outside) const {
    for (const auto& [ofs, value] : patch.writes()) {
        (void)value;
        if (ofs < 0 || ofs >= size()) {
            if (outside)
                *outside = ofs;
            return false;
        }
    }
    return true;
}

// Goes through the writes in the order they were added, which is what makes a later one win. The
// length never changes.
void RomFile::apply(const RomPatch& patch) {
    for (const auto& [ofs, value] : patch.writes())
        if (ofs >= 0 && ofs < size())
            m_bytes[static_cast<size_t>(ofs)] = value;
}

} // namespace smb3::rom

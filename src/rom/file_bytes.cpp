/*
 * Reads whole files into memory and replaces files through a temporary one. A replacement keeps to
 * a fixed order: create a temporary file in the target's folder, write and sync it, close it,
 * rename it over the target, then sync the folder. Until the rename the target keeps its old
 * content, so an earlier failure needs only the temporary file removed.
 */
#include "rom/file_bytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace smb3::rom {

namespace {

namespace fs = std::filesystem;

void setError(std::string* error, const std::string& text) {
    if (error)
        *error = text;
}

std::string reason(int err) {
    return std::strerror(err);
}

// Opens a new file beside `path` that no other file shares, with the ordinary
// permissions a new file gets (0666 less the umask).
int createTemporaryBeside(const std::string& path, std::string& tempPath) {
    std::random_device seed;
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempPath =
            path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(seed() % 1000000);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try; an error such as a folder without write
        // permission would just come back. errno is left for the caller's message.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write() may take only part of the bytes: if 4096 of 10000 go through, the next call
        // starts at byte 4096 with 5904 left.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A rename is only lasting once the folder holding the new name is on the disk too.
void syncFolderOf(const std::string& path) {
    // A bare name such as "game.nes" has an empty parent, which means the current folder. A folder
    // that can't be opened is passed over, as the new content is already in place.
    const fs::path parent = fs::path(path).parent_path();
    const int fd =
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, std::string* error) {
    std::error_code ec;
    // With `ec` given, a failed query returns false instead of throwing, so a path that can't be
    // examined is also reported as not found.
    if (!fs::exists(path, ec)) {
        setError(error, "File '" + path + "' can't be found.");
        return std::nullopt;
    }
    if (fs::is_directory(path, ec)) {
        setError(error, "'" + path + "' is a folder, not a file.");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "File '" + path + "' can't be read (" + reason(errno) + ").");
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, not nullopt.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (in.bad()) {
        setError(error, "Reading file '" + path + "' failed.");
        return std::nullopt;
    }
    return bytes;
}

bool writeFileReplacing(const std::string& path, std::span<const uint8_t> bytes,
                        std::string* error) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        setError(error, "'" + path + "' is a folder, not a file.");
        return false;
    }
    std::string tempPath;
    const int fd = createTemporaryBeside(path, tempPath);
    if (fd < 0) {
        setError(error, "Can't create a file beside '" + path + "' (" + reason(errno) + ").");
        return false;
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because close(), which runs even after a failed write to free the descriptor, may
    // change errno.
    const int writeErr = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(tempPath.c_str());
        setError(error, "Writing '" + path + "' failed (" + reason(written ? errno : writeErr) +
                            "); it was left as it was.");
        return false;
    }
    // Both names lie in one folder, so the rename swaps the content in a single step.
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int renameErr = errno;
        ::unlink(tempPath.c_str());
        setError(error, "Can't put '" + path + "' in place (" + reason(renameErr) + ").");
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

} // namespace smb3::rom

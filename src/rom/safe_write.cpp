/*
 * Stores bytes in a file so that a failed write does not cost the old contents. replaceFile fills
 * a temporary file, flushes it and renames it over the target, touching the old file only in that
 * last step. replaceFileKeepingLinks rewrites a file with several names in place, holding its old
 * bytes in memory to put back on failure. Both paths write through writeAllAt, and failures come
 * back as the step's name with its errno.
 */
#include "rom/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "rom/temp_files.h"

namespace smb3::rom {

namespace {

namespace fs = std::filesystem;

// A rename onto a symbolic link would replace the link, so the real file is looked up first. A
// path that can't be resolved, such as that of a new file, is used as given.
std::string resolvedPath(const std::string& path) {
    std::error_code ec;
    const fs::path real = fs::canonical(path, ec);
    return ec ? path : real.string();
}

bool folderRefusesFiles(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// The mask drops the file type and keeps the permission, set-ID and sticky bits.
mode_t permissionsOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return info.st_mode & 07777;
    return 0644; // a new file
}

// Makes the rename itself durable; a folder that can't be flushed loses nothing.
void flushFolder(const std::string& target, FileOps& ops) {
    const std::string folder = fs::path(target).parent_path().string();
    const int fd = ops.open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0)
        return;
    ops.fsync(fd);
    ops.close(fd);
}

// The whole of the open file `fd`, read from its start; nullopt with errno set.
std::optional<std::vector<uint8_t>> readWhole(int fd, FileOps& ops) {
    struct stat info {};
    if (ops.fstat(fd, &info) != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ops.read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A file that ends early sets no errno, so EIO stands in. A partial copy must not be
        // returned, as it may later be written back as the old contents.
        if (n <= 0) {
            errno = n == 0 ? EIO : errno;
            return std::nullopt;
        }
        done += static_cast<size_t>(n);
    }
    return bytes;
}

// Makes the open file hold `bytes`: 0, or the errno of the step that failed.
int rewrite(int fd, std::span<const uint8_t> bytes, FileOps& ops) {
    if (const int error = writeAllAt(fd, bytes, 0, ops))
        return error;
    // Cuts off the old tail when the new contents are shorter: 6 bytes over a file of 10 leave 6.
    // A restore runs through here too, so the old length returns with the old bytes.
    if (ops.ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ops.fsync(fd) != 0)
        return errno;
    return 0;
}

std::optional<WriteFailure> rewriteInPlace(const std::string& path, std::span<const uint8_t> bytes,
                                           FileOps& ops) {
    const int fd = ops.open(path.c_str(), O_RDWR, 0);
    if (fd < 0)
        return WriteFailure{"opening it for writing", errno};
    // The old contents must be in memory before the first byte is overwritten.
    const auto old = readWhole(fd, ops);
    if (!old) {
        const int error = errno;
        ops.close(fd);
        return WriteFailure{"reading it before writing it in place", error};
    }
    const int cause = rewrite(fd, bytes, ops);
    const int restoreCause = cause ? rewrite(fd, *old, ops) : 0;
    ops.close(fd);
    if (cause == 0)
        return std::nullopt;
    return WriteFailure{restoreCause ? "writing it in place (and writing its old bytes back)"
                                     : "writing it in place (its old bytes were written back)",
                        cause};
}

} // namespace

bool hasOtherNames(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_nlink > 1;
}

std::optional<WriteFailure> replaceFileKeepingLinks(const std::string& path,
                                                    std::span<const uint8_t> bytes, FileOps& ops) {
    const std::string target = resolvedPath(path);
    if (hasOtherNames(target))
        return rewriteInPlace(target, bytes, ops);
    return replaceFile(path, bytes, ops);
}

// Each call names its own offset, so the position that earlier reads left in `fd` does not matter.
// If 4 of 10 bytes at offset 100 are written, the next call writes 6 at 104.
int writeAllAt(int fd, std::span<const uint8_t> bytes, off_t at, FileOps& ops) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ops.pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        // Never returns 0 here, since callers take 0 as success.
        if (n <= 0)
            return n == 0 ? ENOSPC : (errno != 0 ? errno : EIO);
        done += static_cast<size_t>(n);
    }
    return 0;
}

std::string systemReason(int error) {
    return std::strerror(error);
}

std::string WriteFailure::text() const {
    return step + " failed: " + systemReason(error);
}

std::optional<WriteFailure> replaceFile(const std::string& path, std::span<const uint8_t> bytes,
                                        FileOps& ops) {
    const std::string target = resolvedPath(path);
    removeStaleTemporaries(target, ops);
    std::string temp;
    int fd = -1;
    // O_EXCL refuses a name that is already taken, and another is tried, up to 16 times. Any other
    // error ends the attempt at once.
    for (unsigned attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temp = temporaryName(target);
        fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno != EEXIST) {
            const int error = errno;
            return WriteFailure{"creating a temporary file beside it", error,
                                folderRefusesFiles(error)};
        }
    }
    if (fd < 0)
        return WriteFailure{"creating a temporary file beside it", EEXIST};

    // Keeps the first failure and skips the steps after it, except the close, which has to happen
    // either way.
    std::optional<WriteFailure> failure;
    if (const int error = writeAllAt(fd, bytes, 0, ops))
        failure = WriteFailure{"writing the temporary file", error};
    if (!failure && ops.fchmod(fd, permissionsOf(target)) != 0)
        failure = WriteFailure{"setting its permissions", errno};
    // Must precede the rename: otherwise a crash could leave the final name on a file whose data
    // never reached the disk.
    if (!failure && ops.fsync(fd) != 0)
        failure = WriteFailure{"flushing it to disk", errno};
    if (ops.close(fd) != 0 && !failure)
        failure = WriteFailure{"closing it", errno};
    if (!failure && ops.rename(temp.c_str(), target.c_str()) != 0)
        failure = WriteFailure{"renaming it into place", errno};
    if (failure) {
        ops.unlink(temp.c_str());
        return failure;
    }
    // The new file is already in place, so a failed flush of the folder is not reported as a
    // failed write.
    flushFolder(target, ops);
    return std::nullopt;
}

} // namespace smb3::rom

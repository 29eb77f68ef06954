#include "rom/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "rom/temp_files.h"

namespace smb3::rom {

namespace {

namespace fs = std::filesystem;

std::string resolvedPath(const std::string& path) {
    std::error_code ec;
    const fs::path real = fs::canonical(path, ec);
    return ec ? path : real.string();
}

bool folderRefusesFiles(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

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

} // namespace

int writeAllAt(int fd, std::span<const uint8_t> bytes, off_t at, FileOps& ops) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ops.pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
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

    std::optional<WriteFailure> failure;
    if (const int error = writeAllAt(fd, bytes, 0, ops))
        failure = WriteFailure{"writing the temporary file", error};
    if (!failure && ops.fchmod(fd, permissionsOf(target)) != 0)
        failure = WriteFailure{"setting its permissions", errno};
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
    flushFolder(target, ops);
    return std::nullopt;
}

} // namespace smb3::rom

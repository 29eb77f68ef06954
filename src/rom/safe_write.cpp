#include "rom/safe_write.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace smb3::rom {

namespace {

namespace fs = std::filesystem;

std::string resolvedPath(const std::string& path) {
    std::error_code ec;
    const fs::path real = fs::canonical(path, ec);
    return ec ? path : real.string();
}

// A fresh name beside the target: ".name.<number>.tmp" in the same folder, so that
// the rename never crosses file systems.
std::string temporaryName(const std::string& target, unsigned attempt) {
    const fs::path p(target);
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string suffix = std::to_string(getpid()) + "-" +
                               std::to_string(static_cast<unsigned long long>(ticks) + attempt);
    return (p.parent_path() / ("." + p.filename().string() + "." + suffix + ".tmp")).string();
}

// The process id in the name of a temporary file that temporaryName made for
// `target`, or 0 when the name is not one of them.
pid_t writerOf(const std::string& name, const std::string& target) {
    const std::string prefix = "." + fs::path(target).filename().string() + ".";
    const std::string suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return 0;
    const std::string middle =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const size_t dash = middle.find('-');
    auto digits = [](const std::string& s) {
        return !s.empty() && s.size() <= 18 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string::npos || !digits(middle.substr(0, dash)) ||
        !digits(middle.substr(dash + 1)))
        return 0;
    const long long pid = std::stoll(middle.substr(0, dash));
    return pid > 0 && pid <= INT32_MAX ? static_cast<pid_t>(pid) : 0;
}

bool runs(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A save that was killed leaves its temporary file behind: the ones of `target` whose
// writer no longer runs go before the next one is made.
void removeLeftTemporaries(const std::string& target, FileOps& ops) {
    std::error_code ec;
    const fs::path folder = fs::path(target).parent_path();
    for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const pid_t pid = writerOf(entry.path().filename().string(), target);
        if (pid != 0 && !runs(pid))
            ops.unlink(entry.path().c_str());
    }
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
    removeLeftTemporaries(target, ops);
    std::string temp;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temp = temporaryName(target, attempt);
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

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rom/file_ops.h"

namespace smb3::script {

// The file calls of an editor answered from bytes in memory: opening `path` for reading
// gives them, and everything else fails as on a read-only file system. A headless
// editor given these draws an image as a script holds it, puts not yet saved included.
class MemoryImageOps : public rom::FileOps {
public:
    MemoryImageOps(std::string path, std::vector<uint8_t> bytes)
        : m_path(std::move(path)), m_bytes(std::move(bytes)) {}

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* buffer, size_t count) override;
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override;
    int fstat(int fd, struct stat* info) override;
    int fchmod(int fd, mode_t mode) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;

private:
    static constexpr int kImageFd = 3; // the one descriptor these calls hand out

    std::string m_path;
    std::vector<uint8_t> m_bytes;
    size_t m_position = 0;
    bool m_open = false;
};

} // namespace smb3::script

#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace smb3::rom {

// The system calls through which the editor reaches its files. Each behaves as the
// call of the same name: -1 with errno set on failure. Tests derive from it to make
// one step fail (a full disk, an I/O error) without depending on their own
// permissions, which root would ignore.
class FileOps {
public:
    virtual ~FileOps() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, size_t count);
    virtual ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset);
    virtual int fstat(int fd, struct stat* info);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fsync(int fd);
    virtual int ftruncate(int fd, off_t length);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

} // namespace smb3::rom

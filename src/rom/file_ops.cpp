/*
 * Passes each file operation straight to the system call of the same name; the leading :: picks
 * the global function, without which a method would call itself.
 */
#include "rom/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace smb3::rom {

// O_CLOEXEC is added to whatever the caller asks for, so that a program started through exec
// doesn't inherit the descriptor.
int FileOps::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags | O_CLOEXEC, mode);
}
ssize_t FileOps::read(int fd, void* buffer, size_t count) {
    return ::read(fd, buffer, count);
}
ssize_t FileOps::pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    return ::pwrite(fd, buffer, count, offset);
}
int FileOps::fstat(int fd, struct stat* info) {
    return ::fstat(fd, info);
}
int FileOps::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
int FileOps::fsync(int fd) {
    return ::fsync(fd);
}
int FileOps::ftruncate(int fd, off_t length) {
    return ::ftruncate(fd, length);
}
int FileOps::close(int fd) {
    return ::close(fd);
}
int FileOps::rename(const char* from, const char* to) {
    return std::rename(from, to);
}
int FileOps::unlink(const char* path) {
    return ::unlink(path);
}

} // namespace smb3::rom

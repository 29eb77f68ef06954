/*
 * Answers file calls from a byte vector under a single path, with one descriptor and one read
 * position. A read-only open must come first; read and fstat then work until close. Calls that
 * would change something fail with EROFS.
 */
#include "script/memory_image.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace smb3::script {

namespace {

int failWith(int error) {
    errno = error;
    return -1;
}

} // namespace

int MemoryImageOps::open(const char* path, int flags, mode_t) {
    if (m_path != path)
        return failWith(ENOENT);
    // Masked because flags may carry more bits than the access mode, such as O_CLOEXEC.
    if ((flags & O_ACCMODE) != O_RDONLY)
        return failWith(EROFS);
    m_position = 0;
    m_open = true;
    return kImageFd;
}

ssize_t MemoryImageOps::read(int fd, void* buffer, size_t count) {
    if (fd != kImageFd || !m_open)
        return failWith(EBADF);
    // With 10 bytes held and the position at 8, a request for 4 gives 2, and the next gives 0, the
    // usual sign of the file's end. The position never passes the size, so the subtraction can't
    // wrap.
    const size_t n = std::min(count, m_bytes.size() - m_position);
    std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return static_cast<ssize_t>(n);
}

ssize_t MemoryImageOps::pwrite(int, const void*, size_t, off_t) {
    return failWith(EROFS);
}

int MemoryImageOps::fstat(int fd, struct stat* info) {
    if (fd != kImageFd || !m_open)
        return failWith(EBADF);
    *info = {};
    info->st_mode = S_IFREG | 0444;
    info->st_size = static_cast<off_t>(m_bytes.size());
    info->st_nlink = 1;
    return 0;
}

int MemoryImageOps::fchmod(int, mode_t) {
    return failWith(EROFS);
}

int MemoryImageOps::fsync(int) {
    return failWith(EROFS);
}

int MemoryImageOps::close(int fd) {
    if (fd != kImageFd || !m_open)
        return failWith(EBADF);
    m_open = false;
    return 0;
}

int MemoryImageOps::rename(const char*, const char*) {
    return failWith(EROFS);
}

int MemoryImageOps::unlink(const char*) {
    return failWith(EROFS);
}

} // namespace smb3::script

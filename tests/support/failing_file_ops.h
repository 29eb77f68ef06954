#pragma once

#include <fcntl.h>

#include <cerrno>
#include <string>

#include "rom/file_ops.h"

namespace smb3::test {

// The system calls of the file layer, with one step made to fail the way a full disk,
// an I/O error or a missing permission would: the step's call returns -1 with `error`.
class FailingFileOps : public rom::FileOps {
public:
    enum class Step {
        None,
        OpenForReading,  // open O_RDONLY of anything but a folder
        OpenForWriting,  // open O_RDWR of an existing file
        CreateTemporary, // open O_CREAT
        Write,           // every pwrite
        SecondWrite,     // only the second pwrite after a file was opened for writing
        SetPermissions,  // fchmod
        Flush,           // fsync of a file (not of a folder)
        Close,           // close of a file that was written
        Rename,
    };

    explicit FailingFileOps(Step step = Step::None, int error = ENOSPC)
        : m_step(step), m_error(error) {}

    int creates = 0; // temporary files made
    int unlinks = 0;

    int open(const char* path, int flags, mode_t mode) override {
        if ((flags & O_CREAT) && fails(Step::CreateTemporary))
            return -1;
        if ((flags & O_ACCMODE) == O_RDWR && fails(Step::OpenForWriting))
            return -1;
        if ((flags & O_ACCMODE) == O_RDONLY && !(flags & O_DIRECTORY) &&
            fails(Step::OpenForReading))
            return -1;
        creates += (flags & O_CREAT) != 0;
        const int fd = rom::FileOps::open(path, flags, mode);
        if ((flags & O_ACCMODE) != O_RDONLY)
            m_written = fd;
        m_writes = 0;
        return fd;
    }
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        if (fails(Step::Write) || (++m_writes == 2 && fails(Step::SecondWrite)))
            return -1;
        return rom::FileOps::pwrite(fd, buffer, count, offset);
    }
    int fchmod(int fd, mode_t mode) override {
        return fails(Step::SetPermissions) ? -1 : rom::FileOps::fchmod(fd, mode);
    }
    int fsync(int fd) override {
        if (fd == m_written && fails(Step::Flush))
            return -1;
        return rom::FileOps::fsync(fd);
    }
    int close(int fd) override {
        const bool written = fd == m_written;
        const int result = rom::FileOps::close(fd);
        if (written && fails(Step::Close))
            return -1;
        return result;
    }
    int rename(const char* from, const char* to) override {
        return fails(Step::Rename) ? -1 : rom::FileOps::rename(from, to);
    }
    int unlink(const char* path) override {
        ++unlinks;
        return rom::FileOps::unlink(path);
    }

private:
    bool fails(Step step) {
        if (step != m_step)
            return false;
        errno = m_error;
        return true;
    }

    Step m_step;
    int m_error;
    int m_written = -1;
    int m_writes = 0;
};

} // namespace smb3::test

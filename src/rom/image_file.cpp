/*
 * Checks, reads and patches one image file on disk. A write reads the file afresh, refuses when
 * the patch does not fit or when bytes it covers differ from the caller's copy, and applies the
 * patch in memory. The result reaches the disk through a renamed temporary file, or in place when
 * the file has other names or its folder takes no new file. check() sets the read-only flag that
 * write() obeys; until it has run, the object counts as writable.
 */
#include "rom/image_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "rom/hex.h"
#include "rom/safe_write.h"
#include "rom/temp_files.h"

namespace smb3::rom {

namespace {

// Bytes past the end read as 0xFF, so a file shorter than four bytes simply fails the header test.
// When both tests fail, the two findings are joined by ", and ".
std::string lookWarning(const RomFile& image) {
    const bool header = image.read8(0) == 'N' && image.read8(1) == 'E' && image.read8(2) == 'S' &&
                        image.read8(3) == 0x1A;
    const bool length = image.size() == kGameImageSize;
    if (header && length)
        return "";
    std::string what;
    if (!header)
        what = "it has no iNES header (\"NES\" 0x1A)";
    if (!length) {
        if (!what.empty())
            what += ", and ";
        what += "it is " + groupedNumber(image.size()) + " bytes long, not " +
                groupedNumber(kGameImageSize);
    }
    return what;
}

// The bytes from the first that differs between the two files to the last; an empty
// span when they are equal. Both have the same length.
struct Span {
    int64_t ofs = 0;
    int64_t count = 0;
};

// Relies on equal lengths, which hold because a patch never resizes the image. With 10 bytes that
// differ at offsets 3 and 6, `first` is 3 and `tail` is 3, so the span starts at 3 and has 10 - 3
// - 3 = 4 bytes.
Span changedSpan(const RomFile& from, const RomFile& to) {
    const std::vector<uint8_t>&a = from.bytes(), &b = to.bytes();
    const auto first = std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin();
    // Equal contents must leave here: `tail` would also be the whole size and the count would come
    // out negative.
    if (first == static_cast<std::ptrdiff_t>(a.size()))
        return {};
    const auto tail = std::mismatch(a.rbegin(), a.rend(), b.rbegin()).first - a.rbegin();
    return {first, static_cast<int64_t>(a.size()) - tail - first};
}

// 0, or the errno of the failure: the span of `bytes` written in one call, so that a
// kill leaves the file with all of it or none.
int writeSpan(int fd, const RomFile& bytes, Span span, FileOps& ops) {
    const std::vector<uint8_t> run = bytes.readBlock(span.ofs, span.count);
    return writeAllAt(fd, run, static_cast<off_t>(span.ofs), ops);
}

// Compares only the offsets the patch overwrites. A change elsewhere on disk does not block the
// write and is kept, since the patch is applied to the fresh bytes.
bool changedSince(const RomFile& known, const RomFile& current, const RomPatch& patch) {
    if (known.size() != current.size())
        return true;
    for (const auto& [ofs, value] : patch.writes()) {
        (void)value;
        if (known.read8(ofs) != current.read8(ofs))
            return true;
    }
    return false;
}

} // namespace

std::string unexpectedImageText(const std::string& path, const RomFile& image) {
    const std::string what = lookWarning(image);
    if (what.empty())
        return "";
    return fileNamed(path) + " does not look like a Super Mario Bros. 3 image: " + what + ".";
}

ImageCheck ImageFile::check(bool forWriting) {
    removeStaleTemporaries(m_path, *m_ops);
    ImageCheck result;
    RomError error;
    const auto image = RomFile::read(m_path, *m_ops, &error);
    if (!image) {
        result.problem = error.text;
        return result;
    }
    if (image->size() == 0) {
        result.problem = fileNamed(m_path) + " is empty.";
        return result;
    }
    // Opening for writing is itself the test; nothing is written. Without `forWriting` the
    // descriptor stays -1, which makes the image read-only with no message.
    const int fd = forWriting ? m_ops->open(m_path.c_str(), O_RDWR, 0) : -1;
    m_readOnly = fd < 0;
    if (fd >= 0)
        m_ops->close(fd);
    else if (forWriting)
        result.readOnlyText = fileNamed(m_path) + " can't be written: " + systemReason(errno) +
                              " (opened read-only).";
    result.warning = unexpectedImageText(m_path, *image);
    return result;
}

std::optional<RomFile> ImageFile::read(RomError* error) const {
    return RomFile::read(m_path, *m_ops, error);
}

bool ImageFile::write(const RomPatch& patch, const RomFile& known, RomError* error) {
    auto fail = [&](const std::string& text) {
        if (error)
            error->text = text;
        return false;
    };
    if (m_readOnly)
        return fail(fileNamed(m_path) + " is open read-only: nothing was written.");
    RomError readError;
    const auto current = read(&readError);
    if (!current) {
        fail(readError.text + " Nothing was written.");
        if (error)
            error->cantOpen = true;
        return false;
    }
    // Has to come before the patch is applied: apply() skips offsets outside the file, so without
    // this test part of a patch could be written and reported as success.
    if (int64_t outside = 0; !current->holds(patch, &outside))
        return fail("Nothing was written to '" + m_path + "': offset 0x" + hex(outside) +
                    " lies outside the file.");
    if (changedSince(known, *current, patch)) {
        if (error)
            error->changedOnDisk = true;
        return fail(fileNamed(m_path) +
                    " changed on disk since it was read: nothing was written. Reload to see "
                    "what it holds now.");
    }
    RomFile next = *current;
    next.apply(patch);
    if (next.bytes() == current->bytes())
        return true; // the file holds these bytes already
    // Tested before replaceFile, because a rename would give this name a new file and leave the
    // other names on the old one.
    if (hasOtherNames(m_path))
        return writeInPlace(next, *current, error);
    const auto failure = replaceFile(m_path, next.bytes(), *m_ops);
    if (!failure)
        return true;
    // Only a folder that refuses the temporary file leads to writing in place; any other failure
    // is reported with the old file still there.
    if (failure->noTemporaryFile)
        return writeInPlace(next, *current, error);
    return fail("Nothing was written to '" + m_path + "': " + failure->text() + ".");
}

// For a folder that can't take a temporary file, or a file with other names: the
// changed bytes are written where they stand, and on failure the old ones are written
// back before reporting.
bool ImageFile::writeInPlace(const RomFile& next, const RomFile& current, RomError* error) {
    auto fail = [&](const std::string& text) {
        if (error)
            error->text = text;
        return false;
    };
    // Without O_CREAT, a file that has vanished meanwhile gives an error and is not made anew.
    const int fd = m_ops->open(m_path.c_str(), O_RDWR, 0);
    if (fd < 0)
        return fail("Nothing was written to '" + m_path +
                    "': opening it for writing failed: " + systemReason(errno) + ".");
    const Span span = changedSpan(current, next);
    int cause = writeSpan(fd, next, span, *m_ops);
    // An error may show up only when the data is flushed, so the write counts as done after fsync
    // succeeds.
    if (cause == 0 && m_ops->fsync(fd) != 0)
        cause = errno;
    if (cause == 0) {
        m_ops->close(fd);
        return true;
    }
    // The old bytes of the whole span go back, so it does not matter how far the failed write got.
    int restoreCause = writeSpan(fd, current, span, *m_ops);
    if (restoreCause == 0 && m_ops->fsync(fd) != 0)
        restoreCause = errno;
    m_ops->close(fd);
    if (restoreCause == 0)
        return fail("Nothing was written to '" + m_path + "': writing it in place failed: " +
                    systemReason(cause) + ". The old bytes were written back.");
    return fail("Writing '" + m_path + "' in place failed: " + systemReason(cause) +
                ", and writing the old bytes back failed too: " + systemReason(restoreCause) +
                ". The file may be damaged.");
}

} // namespace smb3::rom

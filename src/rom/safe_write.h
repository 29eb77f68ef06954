#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "rom/file_ops.h"

namespace smb3::rom {

// Why a write did not land: the step that failed and the system's reason (errno).
struct WriteFailure {
    std::string step; // "writing the temporary file", ...
    int error = 0;
    // The temporary file could not be made because its folder can't be written to.
    bool noTemporaryFile = false;

    std::string text() const; // "<step> failed: <reason>"
};

// The system's own words for an errno value ("No space left on device").
std::string systemReason(int error);

// Writes all of `bytes` at offset `at`, going on after an interrupted call: 0, or the
// errno of the failure (ENOSPC when a call wrote nothing).
int writeAllAt(int fd, std::span<const uint8_t> bytes, off_t at, FileOps& ops);

// Replaces the file at `path` (a symbolic link is followed) by `bytes`, whole or not
// at all: the bytes go into a temporary file beside it with the old file's permission
// bits, are flushed to disk and renamed over the old file. Temporary files of this
// file left by a write that never finished (a killed save) are removed first. On
// failure the temporary file is removed and the old file is as it was.
std::optional<WriteFailure> replaceFile(const std::string& path, std::span<const uint8_t> bytes,
                                        FileOps& ops);

// Whether the file at `path` has more than one name (other hard links), which a rename
// would leave holding the old bytes.
bool hasOtherNames(const std::string& path);

// replaceFile, except that a file with other names is rewritten where it stands, so
// that every name sees the new bytes: all of them written and the length set, then
// flushed; on failure the old bytes and length are written back before reporting.
std::optional<WriteFailure> replaceFileKeepingLinks(const std::string& path,
                                                    std::span<const uint8_t> bytes, FileOps& ops);

} // namespace smb3::rom

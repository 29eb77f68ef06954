#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace smb3::rom {

// The whole content of a file; nullopt with a sentence in `error` when it can't be
// read (missing, a folder, unreadable).
std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, std::string* error);

// Writes `bytes` as the new content of `path` so that no reader ever sees half a file:
// into a fresh file beside it, flushed to the disk, then renamed over `path`. On any
// failure the temporary file is removed, `path` is left as it was, and `error` says why.
bool writeFileReplacing(const std::string& path, std::span<const uint8_t> bytes,
                        std::string* error);

// True when both paths name one existing file (through links as well).
bool sameFile(const std::string& a, const std::string& b);

} // namespace smb3::rom

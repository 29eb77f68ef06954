#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace smb3::cli {

// Prints "smb3cli COMMAND: WHY" on the error stream and returns 1, the exit status.
int refuse(const std::string& command, const std::string& why);

// The whole file at `path`, or nothing with the reason in `error`.
std::optional<std::vector<uint8_t>> readBytes(const std::string& path, std::string& error);

// Writes OUT whole or not at all, never half a file.
bool writeOut(const std::string& out, const std::vector<uint8_t>& bytes, std::string& error);

} // namespace smb3::cli

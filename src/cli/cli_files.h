#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace smb3::cli {

// Prints "smb3cli COMMAND: TEXT" on the error stream, as every message of smb3cli.
void say(std::string_view command, const std::string& text);
// Says why and returns 1, the exit status of a refused or failed operation.
int refuse(std::string_view command, const std::string& why);

// The whole file at `path`, or nothing with the reason in `error`.
std::optional<std::vector<uint8_t>> readBytes(const std::string& path, std::string& error);

// Writes OUT whole or not at all, never half a file.
bool writeOut(const std::string& out, const std::vector<uint8_t>& bytes, std::string& error);

} // namespace smb3::cli

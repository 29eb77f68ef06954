#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace smb3::shell {

// Bytes packed by zlib (a raw deflate stream, no header), for what the undo history
// keeps: the buffer holds exactly the packed bytes.
std::vector<uint8_t> packBytes(std::span<const uint8_t> bytes);
// The `size` bytes a packed buffer holds; nullopt when it does not hold that many.
std::optional<std::vector<uint8_t>> unpackBytes(std::span<const uint8_t> packed, size_t size);

} // namespace smb3::shell

#pragma once

#include <algorithm>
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

// The memory a heap block of `size` bytes takes: the allocator keeps a word beside each
// block and rounds it up to 16 bytes, 32 at least (as glibc's malloc does).
constexpr size_t heapBytes(size_t size) {
    return size == 0 ? 0 : std::max<size_t>(32, (size + 8 + 15) / 16 * 16);
}

} // namespace smb3::shell

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace smb3::patch {

// The IPS patch format: "PATCH", records of a 3-byte offset (big-endian) and a 2-byte
// size followed by that many bytes, or a size of 0 followed by a 2-byte count and one
// byte to repeat, and the end marker "EOF".
constexpr std::string_view kIpsMagic = "PATCH";
constexpr int64_t kIpsLastOffset = 0xFFFFFF; // the largest offset 3 bytes can hold
constexpr int64_t kIpsEndMarker = 0x454F46;  // "EOF" read as an offset
constexpr int64_t kIpsMaxRecordBytes = 0xFFFF;

// A patch from `original` to `edited`: literal records, runs where they are shorter,
// nearby changes joined. nullopt with a sentence in `error` when IPS can't express the
// change: an edited image shorter than the original, or a change at 16 MiB or beyond.
std::optional<std::vector<uint8_t>> makeIps(std::span<const uint8_t> original,
                                            std::span<const uint8_t> edited, std::string* error);

// The image the patch makes of `source`; records past its end grow it (a gap reads 0).
// Three bytes after the end marker give the length to cut the image to. nullopt with
// a sentence in `error` for a malformed or truncated patch.
std::optional<std::vector<uint8_t>> applyIps(std::span<const uint8_t> source,
                                             std::span<const uint8_t> patch, std::string* error);

} // namespace smb3::patch

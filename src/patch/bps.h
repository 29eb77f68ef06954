#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "rom/rom_file.h"
#include <string_view>
#include <vector>

namespace smb3::patch {

// The BPS patch format: "BPS1", the source, target and metadata sizes as variable-length
// numbers, the actions (source read, target read, source copy, target copy), and the
// CRC32s of the source, the target and the patch itself, little-endian.
constexpr std::string_view kBpsMagic = "BPS1";

// The largest image applying a patch makes, the most any command reads: a patch asking
// for more is refused.
constexpr int64_t kBpsMaxTargetBytes = rom::kMaxReadSize;

// A patch from `source` to `target` of any two lengths: unchanged stretches are read
// from the source, changed ones given literally, long runs copied from the byte
// before them.
std::vector<uint8_t> makeBps(std::span<const uint8_t> source, std::span<const uint8_t> target);

// The target the patch makes of `source`. nullopt with a sentence in `error` when the
// patch is malformed or truncated, its own CRC32 is wrong, the source's size or CRC32
// is not the one it was made for, or the result's CRC32 is not the one it names.
std::optional<std::vector<uint8_t>> applyBps(std::span<const uint8_t> source,
                                             std::span<const uint8_t> patch, std::string* error);

} // namespace smb3::patch

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace smb3::patch {

enum class PatchFormat { Ips, Bps };

// The format a patch file's name asks for: ".ips" or ".bps" in either case.
std::optional<PatchFormat> formatOfPatchName(const std::string& path);

// The format a patch's first bytes ("PATCH", "BPS1") show.
std::optional<PatchFormat> formatOfPatchBytes(std::span<const uint8_t> patch);

// A patch from `original` to `edited` in that format; nullopt with `error` set
// when the format can't express the change.
std::optional<std::vector<uint8_t>> makePatch(PatchFormat format, std::span<const uint8_t> original,
                                              std::span<const uint8_t> edited, std::string* error);

// The image a patch of either format makes of `source`; nullopt with `error` set
// when the patch is refused.
std::optional<std::vector<uint8_t>> applyPatch(std::span<const uint8_t> source,
                                               std::span<const uint8_t> patch, std::string* error);

} // namespace smb3::patch

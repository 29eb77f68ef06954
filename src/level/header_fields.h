#pragma once

#include <array>
#include <string_view>

namespace smb3::level {

// The words for the coded fields of a level header, in code order.
extern const std::array<std::string_view, 8> kStartActionNames; // byte 7 bits 7-5
extern const std::array<std::string_view, 8> kScrollingNames;   // byte 6 bits 6-4
extern const std::array<std::string_view, 16> kMusicNames;      // byte 8 bits 3-0
extern const std::array<std::string_view, 32> kGraphicSetNames; // byte 7 bits 4-0
extern const std::array<std::string_view, 4> kTimeNames;        // byte 8 bits 7-6

// Start position indexes shown as the block numbers they stand for.
constexpr std::array<int, 4> kStartXValues = {0x01, 0x07, 0x08, 0x0D};
constexpr std::array<int, 8> kStartYValues = {0x01, 0x05, 0x08, 0x0C, 0x10, 0x15, 0x18, 0x19};

} // namespace smb3::level

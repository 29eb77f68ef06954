#pragma once

#include <array>
#include <cstdint>

namespace smb3::test {

// The file offsets of the game's data as the documentation lists them, written out
// here so that no test takes an expected offset from the tables it is checking.

// First layout byte of each world's map (index world 1-9).
constexpr std::array<int32_t, 10> kWorldLayoutOfs = {0,       0x185BA, 0x1864B, 0x1876C, 0x1891D,
                                                     0x18A3E, 0x18B5F, 0x18D10, 0x18E31, 0x19072};

// Count byte of each world's map pointer block (index world 1-9).
constexpr std::array<int32_t, 10> kPointerCountOfs = {0,       0x19437, 0x194B9, 0x195D7, 0x19713,
                                                      0x197E3, 0x198E3, 0x19A3D, 0x19B55, 0x19C4F};

// Term added to an object data pointer (besides 0x10), by object set 0-15.
constexpr std::array<int32_t, 16> kObjectSetBanks = {
    0xE000,  0x14000, 0x20000, 0x16000, 0x18000, 0x1C000, 0x1A000, 0x1A000,
    0x1A000, 0x1E000, 0x24000, 0x1C000, 0x18000, 0x1C000, 0x10000, 0};

// The 2 KB block of character data of each CHR sheet 0-22.
constexpr std::array<int32_t, 23> kChrBankOfs = {
    0x40010, 0x42010, 0x44010, 0x47010, 0x43010, 0x56010, 0x57010, 0x4C010,
    0x4D010, 0x5A810, 0x5B810, 0x46010, 0x4E010, 0x49010, 0x4B010, 0x5B010,
    0x5A010, 0x5C010, 0x4A010, 0x40810, 0x58010, 0x4F810, 0x57810};

// The other fixed places: the five map sprite pointer tables, the palette sets and
// the map start positions (the byte of world w at 0x3C399 + w).
constexpr int32_t kMapSpritePointers = 0x16020;
constexpr int32_t kPaletteSets = 0x36BE2;
constexpr int32_t kStartPositions = 0x3C39A;

} // namespace smb3::test

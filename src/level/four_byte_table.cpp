#include "level/four_byte_table.h"

#include <cstdint>

namespace smb3::level {

namespace {

// Object kinds whose records carry a length byte: object sets and types are
// inclusive ranges within one bank.
struct FourByteRange {
    uint8_t setFirst, setLast, bank, typeFirst, typeLast;
};

// clang-format off
constexpr FourByteRange kFourByteRanges[] = {
    // sets    bank  types
    {0, 15,   2,    0x60, 0xDF},
    {1, 1,    0,    0xC0, 0xDF},
    {2, 2,    0,    0xE0, 0xFF},
    {2, 2,    3,    0x20, 0x4F}, {2, 2,   3, 0xD0, 0xDF},
    {3, 3,    4,    0x10, 0xCF},
    {4, 4,    0,    0x10, 0x1F},
    {4, 4,    3,    0xA0, 0xAF},
    {6, 6,    3,    0x50, 0x5F}, {6, 6,   3, 0xD0, 0xDF},
    {9, 9,    0,    0xB0, 0xEF},
    {10, 10,  0,    0x20, 0x3F},
    {10, 10,  3,    0x40, 0x4F}, {10, 10, 3, 0x70, 0x7F},
    // For sets 11 and 13 the bank 0 range ends at F0 itself, not at EF or FF.
    {11, 11,  0,    0xE0, 0xF0},
    {11, 11,  3,    0x10, 0x1F}, {11, 11, 3, 0x40, 0x4F}, {11, 11, 3, 0x70, 0x7F},
    {12, 12,  0,    0x10, 0x1F},
    {12, 12,  3,    0xA0, 0xAF},
    {13, 13,  0,    0xE0, 0xF0},
    {13, 13,  3,    0x10, 0x2F}, {13, 13, 3, 0x40, 0x4F}, {13, 13, 3, 0x70, 0x7F},
    {14, 14,  4,    0x10, 0xCF},
};
// clang-format on

} // namespace

void initFourByteTable(FourByteTable& t) {
    for (auto& set : t)
        for (auto& bank : set)
            bank.fill(false);
    for (const FourByteRange& r : kFourByteRanges)
        for (int set = r.setFirst; set <= r.setLast; ++set)
            for (int type = r.typeFirst; type <= r.typeLast; ++type)
                t[set][r.bank][type] = true;
}

} // namespace smb3::level

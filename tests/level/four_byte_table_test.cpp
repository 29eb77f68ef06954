#include "level/four_byte_table.h"

#include <gtest/gtest.h>

namespace smb3::level {
namespace {

FourByteTable builtTable() {
    FourByteTable t;
    initFourByteTable(t);
    return t;
}

TEST(FourByteTable, MarksEachRangeFromItsFirstToItsLastType) {
    const FourByteTable t = builtTable();
    struct Case {
        int set, bank, type;
        bool fourBytes;
    };
    // Most ranges are probed at an end and just beyond it. In set 2, bank 3, type 0x1F is
    // unmarked, 0x20 and 0x4F are marked and 0x50 is not. The ranges of sets 11 and 13 in bank 0
    // end at 0xF0 itself, so 0xF1 must be unmarked.
    const Case cases[] = {
        {0, 2, 0x5F, false},  {0, 2, 0x60, true},   {0, 2, 0xDF, true},   {15, 2, 0xDF, true},
        {15, 2, 0xE0, false}, {1, 0, 0xBF, false},  {1, 0, 0xC0, true},   {1, 0, 0xDF, true},
        {1, 0, 0xE0, false},  {2, 0, 0xE0, true},   {2, 0, 0xFF, true},   {2, 3, 0x1F, false},
        {2, 3, 0x20, true},   {2, 3, 0x4F, true},   {2, 3, 0x50, false},  {2, 3, 0xCF, false},
        {2, 3, 0xD0, true},   {2, 3, 0xDF, true},   {3, 4, 0x0F, false},  {3, 4, 0x10, true},
        {3, 4, 0xCF, true},   {3, 4, 0xD0, false},  {14, 4, 0x10, true},  {14, 4, 0xCF, true},
        {4, 4, 0x10, false},  {4, 0, 0x10, true},   {4, 0, 0x20, false},  {4, 3, 0xA0, true},
        {4, 3, 0xAF, true},   {4, 3, 0xB0, false},  {6, 3, 0x50, true},   {6, 3, 0x60, false},
        {6, 3, 0xD5, true},   {9, 0, 0xAF, false},  {9, 0, 0xB0, true},   {9, 0, 0xEF, true},
        {9, 0, 0xF0, false},  {10, 0, 0x20, true},  {10, 0, 0x3F, true},  {10, 3, 0x45, true},
        {10, 3, 0x55, false}, {10, 3, 0x7F, true},  {11, 0, 0xDF, false}, {11, 0, 0xE0, true},
        {11, 0, 0xF0, true},  {11, 0, 0xF1, false}, {13, 0, 0xE0, true},  {13, 0, 0xF0, true},
        {13, 0, 0xF1, false}, {11, 3, 0x10, true},  {11, 3, 0x20, false}, {11, 3, 0x4F, true},
        {11, 3, 0x70, true},  {12, 0, 0x1F, true},  {12, 3, 0xA0, true},  {13, 3, 0x2F, true},
        {13, 3, 0x30, false}, {13, 3, 0x40, true},  {13, 3, 0x7F, true},  {5, 0, 0x10, false},
        {7, 3, 0x50, false},  {0, 0, 0x00, false},  {15, 7, 0xFF, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t[c.set][c.bank][c.type], c.fourBytes)
            << "set " << c.set << " bank " << c.bank << " type 0x" << std::hex << c.type;
}

TEST(FourByteTable, HoldsNoOtherEntries) {
    // 16 x 128 for bank 2 of every set, then the ranges of single sets (F0 ends of
    // sets 11 and 13 included): 2048 + 882.
    const FourByteTable t = builtTable();
    int marked = 0;
    for (const auto& set : t)
        for (const auto& bank : set)
            for (bool fourBytes : bank)
                marked += fourBytes ? 1 : 0;
    EXPECT_EQ(marked, 2930);
}

TEST(FourByteTable, ClearsWhatWasMarkedBefore) {
    FourByteTable t;
    for (auto& set : t)
        for (auto& bank : set)
            bank.fill(true);
    initFourByteTable(t);
    EXPECT_EQ(t, builtTable());
}

} // namespace
} // namespace smb3::level

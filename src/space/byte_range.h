#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rom/offsets.h"

namespace smb3::space {

// A run of bytes of the image, file offsets `first` to `last`, both included.
struct ByteRange {
    int32_t first = 0;
    int32_t last = 0;

    int32_t size() const { return last - first + 1; }
    bool contains(int32_t ofs) const { return ofs >= first && ofs <= last; }
    bool contains(const ByteRange& r) const { return r.first >= first && r.last <= last; }
    bool overlaps(const ByteRange& r) const { return r.first <= last && first <= r.last; }
    bool operator==(const ByteRange&) const = default;
};

// "0x1F000-0x1F0FF".
std::string rangeText(const ByteRange& r);

// Ranges in offset order, none overlapping or touching another.
using RangeSet = std::vector<ByteRange>;

// The ranges merged where they overlap or touch, in offset order.
RangeSet merged(std::vector<ByteRange> ranges);
// The bytes of `a` that are not in `b` (both merged).
RangeSet without(const RangeSet& a, const RangeSet& b);
// The bytes of `a` inside `r`.
RangeSet within(const RangeSet& a, const ByteRange& r);
int32_t byteCount(const RangeSet& a);
// The largest range of `a`, the lowest on a tie; nullopt when `a` is empty.
std::optional<ByteRange> largestRange(const RangeSet& a);
// The bytes of `a` from `ofs` on without a gap: 0 when `ofs` is in none of its ranges.
int32_t bytesFrom(const RangeSet& a, int32_t ofs);

// An 8 KB bank of the image: bank n holds file offsets 0x10 + 0x2000 n to
// 0x10 + 0x2000 n + 0x1FFF. The iNES header before bank 0 is in none.
using rom::kBankBytes;
ByteRange bankRange(int bank);
// The bank that holds file offset `ofs`; nullopt inside the iNES header or before it.
std::optional<int> bankOf(int32_t ofs);
// The bank an object set's object data lies in: where the game maps its object
// pointers (CPU 0xA000-0xBFFF).
int objectBankOf(int objectSet);

} // namespace smb3::space

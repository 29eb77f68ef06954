/*
 * Does arithmetic on inclusive byte ranges and maps file offsets to banks. The set functions pass
 * over their input once in offset order, so they count on sets in the form that merged gives:
 * sorted, with gaps between ranges. Unsorted input has to go through merged first.
 */
#include "space/byte_range.h"

#include <algorithm>

#include "rom/hex.h"
#include "rom/offsets.h"

namespace smb3::space {

std::string rangeText(const ByteRange& r) {
    return rom::hexText(r.first, 1) + "-" + rom::hexText(r.last, 1);
}

RangeSet merged(std::vector<ByteRange> ranges) {
    std::sort(ranges.begin(), ranges.end(),
              [](const ByteRange& a, const ByteRange& b) { return a.first < b.first; });
    RangeSet out;
    for (const ByteRange& r : ranges) {
        // After the sort only the last range put out can meet the next one. The + 1 joins
        // neighbours, so 0x10-0x1F and 0x20-0x2F become 0x10-0x2F, and the 64-bit sum can't
        // overflow at the largest offset.
        if (!out.empty() && int64_t{r.first} <= int64_t{out.back().last} + 1)
            out.back().last = std::max(out.back().last, r.last);
        else
            out.push_back(r);
    }
    return out;
}

RangeSet without(const RangeSet& a, const RangeSet& b) {
    RangeSet out;
    for (ByteRange rest : a) {
        bool gone = false;
        // `rest` is what is still uncut of one range. Taking 0x20-0x2F from 0x10-0x4F puts out
        // 0x10-0x1F and goes on with 0x30-0x4F. The break at the first cut beyond `rest` is right
        // only because `b` is in offset order.
        for (const ByteRange& cut : b) {
            if (cut.last < rest.first)
                continue;
            if (cut.first > rest.last)
                break;
            if (cut.first > rest.first)
                out.push_back({rest.first, cut.first - 1});
            // Leaving here also keeps `rest` from starting after its own end.
            if (cut.last >= rest.last) {
                gone = true;
                break;
            }
            rest.first = cut.last + 1;
        }
        if (!gone)
            out.push_back(rest);
    }
    return out;
}

RangeSet within(const RangeSet& a, const ByteRange& r) {
    RangeSet out;
    for (const ByteRange& x : a)
        if (x.overlaps(r))
            out.push_back({std::max(x.first, r.first), std::min(x.last, r.last)});
    return out;
}

int32_t byteCount(const RangeSet& a) {
    int32_t n = 0;
    for (const ByteRange& r : a)
        n += r.size();
    return n;
}

std::optional<ByteRange> largestRange(const RangeSet& a) {
    std::optional<ByteRange> best;
    // The strict comparison keeps the earlier range on a tie.
    for (const ByteRange& r : a)
        if (!best || r.size() > best->size())
            best = r;
    return best;
}

int32_t bytesFrom(const RangeSet& a, int32_t ofs) {
    for (const ByteRange& r : a)
        if (r.contains(ofs))
            return r.last - ofs + 1;
    return 0;
}

ByteRange bankRange(int bank) {
    const int32_t first = rom::kInesHeaderBytes + kBankBytes * bank;
    return {first, first + kBankBytes - 1};
}

std::optional<int> bankOf(int32_t ofs) {
    // Needed before the division, which rounds toward zero and would put offset 0x0F in bank 0.
    // There is no upper limit: an offset past the image still gets a bank number.
    if (ofs < rom::kInesHeaderBytes)
        return std::nullopt;
    return (ofs - rom::kInesHeaderBytes) / kBankBytes;
}

int objectBankOf(int objectSet) {
    // The result is read unchecked, so the window's first address must map past the iNES header.
    return *bankOf(rom::objectPointerToFile(rom::kObjectWindowFirst, objectSet));
}

} // namespace smb3::space

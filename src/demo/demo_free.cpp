#include "demo/demo_free.h"

#include <algorithm>
#include <map>

#include "rom/offsets.h"

namespace smb3::demo {

namespace {

int bankOf(int32_t fileOfs) {
    return (fileOfs - rom::kInesHeaderBytes) / rom::kBankBytes;
}

int32_t bankEnd(int bank) { // one past its last byte
    return rom::kInesHeaderBytes + rom::kBankBytes * (bank + 1);
}

// One past the last byte of every level list, by bank: object data (header, records,
// end byte) and enemy blocks (lead byte, records, end byte).
std::map<int, int32_t> listEnds(const DemoDescription& d) {
    std::map<int, int32_t> ends;
    const auto note = [&](int32_t first, int32_t end) {
        int32_t& e = ends[bankOf(first)];
        e = std::max(e, end);
    };
    for (const DemoLevel& l : d.levels) {
        note(l.headerOfs, l.objectEndOfs + 1);
        note(l.enemyOfs, l.enemyOfs + 2 + 3 * l.enemyCount);
    }
    return ends;
}

} // namespace

std::vector<PlacedRange> freeAfterLastLists(const DemoDescription& d) {
    std::vector<PlacedRange> out;
    for (const auto& [bank, lastEnd] : listEnds(d)) {
        int32_t end = bankEnd(bank);
        for (const PlacedRange& r : d.ranges)
            if (r.fileOfs >= lastEnd && r.fileOfs < end)
                end = r.fileOfs; // another structure of the demo follows in the bank
        if (end > lastEnd)
            out.push_back({"free", lastEnd, end - lastEnd});
    }
    return out;
}

} // namespace smb3::demo

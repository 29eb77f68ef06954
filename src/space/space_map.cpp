/*
 * Divides each bank that holds a known list into list bytes, free bytes and unclaimed bytes, using
 * the known lists and the free marks. The constructor groups the lists by bank and builds the
 * spaces once; the lookups and text methods then only read them. Ranges refer to lists by index
 * into m_known.lists, so that vector must keep its order. A mark inside a list gets a range of its
 * own on top of the list's, but never counts as free.
 */
#include "space/space_map.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "rom/hex.h"

namespace smb3::space {

namespace {

// The -1 says that the range belongs to no list; rangeLine uses the index only for the two list
// kinds.
void addRanges(std::vector<SpaceRange>& to, const RangeSet& ranges, SpaceKind kind) {
    for (const ByteRange& r : ranges)
        to.push_back({r, kind, -1});
}

// Offset order; a list before the marks inside it.
bool before(const SpaceRange& a, const SpaceRange& b) {
    // The kind settles ties at the same first byte, as when a mark begins where its list does, so
    // the order of the SpaceKind values matters.
    return std::tuple(a.range.first, a.kind, a.range.last, a.list) <
           std::tuple(b.range.first, b.kind, b.range.last, b.list);
}

std::string plural(int n, const std::string& word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

} // namespace

SpaceMap::SpaceMap(KnownLists known, FreeMarks marks)
    : m_known(std::move(known)), m_marks(std::move(marks)) {
    // The map keeps the banks in rising order. A bank without a known list gets no entry, so
    // freeParts is empty for it even if it has marks.
    std::map<int, std::vector<int>> byBank;
    for (size_t i = 0; i < m_known.lists.size(); ++i)
        byBank[m_known.lists[i].bank].push_back(static_cast<int>(i));
    for (const auto& [bank, lists] : byBank)
        m_banks.push_back(buildBank(bank, lists));
}

BankSpace SpaceMap::buildBank(int bank, const std::vector<int>& lists) const {
    BankSpace b;
    b.bank = bank;
    b.range = bankRange(bank);
    b.lists = lists;
    const auto listOf = [&](int i) -> const KnownList& {
        return m_known.lists[static_cast<size_t>(i)];
    };
    // Only the indices are sorted, by the offsets they stand for; m_known.lists stays in the order
    // found.
    std::sort(b.lists.begin(), b.lists.end(),
              [&](int x, int y) { return listOf(x).ofs < listOf(y).ofs; });
    std::vector<ByteRange> taken;
    for (const int i : b.lists) {
        taken.push_back(listOf(i).range());
        b.ranges.push_back({listOf(i).range(), SpaceKind::List, i});
        for (const ByteRange& r : within(m_marks.ranges(), listOf(i).range()))
            b.ranges.push_back({r, SpaceKind::MarkedList, i});
    }
    // Merging counts bytes shared by overlapping lists once.
    b.listBytes = merged(std::move(taken));
    // In a bank of bytes 0-99 with a list at 10-39 and marks on 30-59, bytes 40-59 are free, 0-9
    // and 60-99 are unclaimed, and 30-39 stay with the list.
    const RangeSet marked = within(m_marks.ranges(), b.range);
    b.free = without(marked, b.listBytes);
    b.unclaimed = without(without({b.range}, b.listBytes), marked);
    addRanges(b.ranges, b.free, SpaceKind::Free);
    addRanges(b.ranges, b.unclaimed, SpaceKind::Unclaimed);
    std::sort(b.ranges.begin(), b.ranges.end(), before);
    return b;
}

const BankSpace* SpaceMap::bank(int bank) const {
    for (const BankSpace& b : m_banks)
        if (b.bank == bank)
            return &b;
    return nullptr;
}

RangeSet SpaceMap::freeParts(int bank) const {
    const BankSpace* b = this->bank(bank);
    return b ? b->free : RangeSet{};
}

std::optional<ByteRange> SpaceMap::largestFreePart(int bank) const {
    return largestRange(freeParts(bank));
}

// An offset outside the banks gives 0.
int32_t SpaceMap::freeBytesFrom(int32_t ofs) const {
    const std::optional<int> n = bankOf(ofs);
    return n ? bytesFrom(freeParts(*n), ofs) : 0;
}

std::string SpaceMap::bankLine(const BankSpace& b) const {
    return "bank " + rangeText(b.range) + ": " + plural(static_cast<int>(b.lists.size()), "list") +
           " " + std::to_string(byteCount(b.listBytes)) + " bytes, free " +
           std::to_string(byteCount(b.free)) + ", unclaimed " +
           std::to_string(byteCount(b.unclaimed));
}

std::string SpaceMap::rangeLine(const SpaceRange& r) const {
    const std::string range = rangeText(r.range) + " ";
    switch (r.kind) {
    case SpaceKind::List:
        return range + m_known.lists[static_cast<size_t>(r.list)].text();
    case SpaceKind::MarkedList: {
        const KnownList& l = m_known.lists[static_cast<size_t>(r.list)];
        return range + "marked free but inside " + kindName(l.kind) + " at " +
               rom::hexText(l.ofs, 1) + " (" + referrersText(l.referrers) + "): not free";
    }
    case SpaceKind::Free:
        return range + "free";
    case SpaceKind::Unclaimed:
        return range + "unclaimed";
    }
    return range;
}

std::vector<std::string> SpaceMap::lines() const {
    std::vector<std::string> out;
    for (const BankSpace& b : m_banks) {
        out.push_back(bankLine(b));
        for (const SpaceRange& r : b.ranges)
            out.push_back("  " + rangeLine(r));
    }
    // A problem records no bank, so these lines come after all the banks.
    for (const ListProblem& p : m_known.problems)
        out.push_back("not followed: " + p.text());
    return out;
}

} // namespace smb3::space

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "space/byte_range.h"
#include "space/free_marks.h"
#include "space/known_lists.h"

namespace smb3::space {

// What a range of a bank holds: a known list; bytes marked free that hold no known
// list; bytes marked free inside a known list, which never count as free; bytes that
// are neither (unclaimed: shown, never used).
enum class SpaceKind { List, MarkedList, Free, Unclaimed };

struct SpaceRange {
    ByteRange range;
    SpaceKind kind = SpaceKind::Unclaimed;
    int list = -1; // List and MarkedList: index into KnownLists::lists
};

// One bank that holds a known list: its lists, its free parts and its unclaimed bytes.
struct BankSpace {
    int bank = 0;
    ByteRange range;
    std::vector<int> lists; // indices into KnownLists::lists, in offset order
    RangeSet listBytes;     // the bytes the lists take
    RangeSet free;          // the marks less every known list
    RangeSet unclaimed;
    std::vector<SpaceRange> ranges; // all of the above in offset order
};

// The known lists and the free marks of an image, bank by bank, for every bank that
// holds a known list (ascending). Never a byte inside a known list is free.
class SpaceMap {
public:
    SpaceMap(KnownLists known, FreeMarks marks);

    const KnownLists& known() const { return m_known; }
    const FreeMarks& marks() const { return m_marks; }
    const std::vector<BankSpace>& banks() const { return m_banks; }
    // The bank of that number, or nullptr when it holds no known list.
    const BankSpace* bank(int bank) const;

    // The free parts of a bank, in offset order (none for a bank without known lists).
    RangeSet freeParts(int bank) const;
    int32_t freeBytes(int bank) const { return byteCount(freeParts(bank)); }
    // The largest free part of a bank, the lowest on a tie; nullopt when none is free.
    std::optional<ByteRange> largestFreePart(int bank) const;
    // The free bytes from `ofs` on without a gap: 0 when `ofs` is not free.
    int32_t freeBytesFrom(int32_t ofs) const;

    // What `smb3cli space` prints: per bank "bank 0x1E010-0x2000F: 4 lists 427 bytes,
    // free 256, unclaimed 7509", then a line a range ("  0x1F000-0x1F0FF free"); then a
    // "not followed: ..." line for each pointer problem.
    std::vector<std::string> lines() const;
    // The text of one range, as in lines() without the indent.
    std::string rangeLine(const SpaceRange& r) const;
    std::string bankLine(const BankSpace& b) const;

private:
    BankSpace buildBank(int bank, const std::vector<int>& lists) const;

    KnownLists m_known;
    FreeMarks m_marks;
    std::vector<BankSpace> m_banks;
};

} // namespace smb3::space

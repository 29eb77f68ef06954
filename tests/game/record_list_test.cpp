/*
 * Checks a fixed-capacity list of records after erasing, inserting, resizing and clearing. The
 * tests look past the list's size at all four slots, because a record left in an unused slot would
 * tell apart lists that hold the same records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "game/record_list.h"

using namespace smb3::game;

namespace {

// Two bytes with defaulted equality, so whole slots can be compared; a value-initialised one is
// {0, 0}.
struct Rec {
    uint8_t a = 0, b = 0;
    bool operator==(const Rec&) const = default;
};

using List = RecordList<Rec, 4>;

List listOf(std::vector<Rec> records) {
    List l;
    for (const Rec& r : records)
        l.push(r);
    return l;
}

// The slots after each change, unused ones included: a record taken out leaves a
// value-initialised slot behind, so lists of the same records are equal.
TEST(RecordList, ChangesKeepTheUnusedSlotsValueInitialised) {
    struct Case {
        const char* name;
        // The one change under test, made on a list of three records.
        std::function<void(List&)> change;
        int size;
        std::array<Rec, 4> slots;
    };
    const std::vector<Case> cases = {
        {"erase first", [](List& l) { l.erase(0); }, 2, {{{2, 2}, {3, 3}, {0, 0}, {0, 0}}}},
        {"erase last", [](List& l) { l.erase(2); }, 2, {{{1, 1}, {2, 2}, {0, 0}, {0, 0}}}},
        {"insert middle",
         [](List& l) {
             l.insert(1, {9, 9});
         },
         4,
         {{{1, 1}, {9, 9}, {2, 2}, {3, 3}}}},
        {"insert at end",
         [](List& l) {
             l.insert(3, {9, 9});
         },
         4,
         {{{1, 1}, {2, 2}, {3, 3}, {9, 9}}}},
        {"resize down", [](List& l) { l.resize(1); }, 1, {{{1, 1}, {0, 0}, {0, 0}, {0, 0}}}},
        {"clear", [](List& l) { l.clear(); }, 0, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    };
    for (const Case& c : cases) {
        // Three records in four slots leave room for one insert and give an erase something to
        // move down.
        List l = listOf({{1, 1}, {2, 2}, {3, 3}});
        c.change(l);
        EXPECT_EQ(l.size(), c.size) << c.name;
        // Compares the slots beyond the size too, which iterating over the list would not reach.
        EXPECT_EQ(l.slots(), c.slots) << c.name;
    }
}

TEST(RecordList, ListsOfTheSameRecordsAreEqualWhateverTheyHeldBefore) {
    List erased = listOf({{1, 1}, {2, 2}, {3, 3}});
    // The third slot held {3, 3}; the list must now equal one that never had a third record.
    erased.erase(2);
    EXPECT_EQ(erased, listOf({{1, 1}, {2, 2}}));
    // The iterators span the two records held, not the capacity of four.
    std::vector<Rec> seen(erased.begin(), erased.end());
    EXPECT_EQ(seen, (std::vector<Rec>{{1, 1}, {2, 2}}));
}

} // namespace

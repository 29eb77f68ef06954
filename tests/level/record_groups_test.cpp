#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/record_groups.h"

using namespace smb3::level;
using smb3::game::RecordSelection;

namespace {

struct Place {
    int column, row;
    bool operator==(const Place&) const = default;
};

EnemyList enemiesAt(const std::vector<Place>& places, int room) {
    EnemyList list;
    for (const Place& p : places)
        list.push({0x72, static_cast<uint8_t>(p.column), static_cast<uint8_t>(p.row)});
    list.room = room;
    return list;
}

std::vector<Place> placesOf(const EnemyList& list) {
    std::vector<Place> out;
    for (const Enemy& e : list)
        out.push_back({e.column, e.row});
    return out;
}

RecordSelection selectionOf(std::vector<int> indices, int primary) {
    RecordSelection sel;
    sel.select(primary);
    for (int i : indices)
        sel.others.set(static_cast<size_t>(i));
    sel.others.reset(static_cast<size_t>(primary));
    return sel;
}

} // namespace

TEST(RecordSelectionSet, ToggleAssignAndIndicesKeepThePrimaryRule) {
    struct Case {
        const char* name;
        std::vector<int> before;
        int primaryBefore;
        void (*change)(RecordSelection&);
        std::vector<int> after;
        int primaryAfter;
    };
    const Case cases[] = {
        {"ctrl+click adds as primary", {1}, 1, [](RecordSelection& s) { s.toggle(4); }, {1, 4}, 4},
        {"ctrl+click takes out the primary, first left is primary",
         {1, 3, 4},
         4,
         [](RecordSelection& s) { s.toggle(4); },
         {1, 3},
         1},
        {"ctrl+click takes out another, primary stays",
         {1, 3, 4},
         3,
         [](RecordSelection& s) { s.toggle(1); },
         {3, 4},
         3},
        {"the last selected record stays", {2}, 2, [](RecordSelection& s) { s.toggle(2); }, {2}, 2},
        {"assign keeps a primary that is in the set",
         {0, 5},
         5,
         [](RecordSelection& s) { s.assign(RecordSelection::Set("1100100")); },
         {2, 5, 6},
         5},
        {"assign without the primary takes the first",
         {0},
         0,
         [](RecordSelection& s) { s.assign(RecordSelection::Set("1100100")); },
         {2, 5, 6},
         2},
        {"an empty band leaves the selection",
         {3, 7},
         7,
         [](RecordSelection& s) { s.assign(RecordSelection::Set()); },
         {3, 7},
         7},
    };
    for (const Case& c : cases) {
        RecordSelection sel = selectionOf(c.before, c.primaryBefore);
        c.change(sel);
        EXPECT_EQ(sel.indices(10), c.after) << c.name;
        EXPECT_EQ(sel.primary, c.primaryAfter) << c.name;
        EXPECT_EQ(sel.count(), static_cast<int>(c.after.size())) << c.name;
    }
}

TEST(GroupMoves, MoveAllOrNoneAtTheLevelsEdges) {
    struct Case {
        const char* name;
        std::vector<Place> places;
        std::vector<int> selected;
        int dx, dy;
        bool moved;
        std::vector<Place> after;
    };
    const Case cases[] = {
        {"right, both inside",
         {{3, 4}, {9, 26}, {254, 1}},
         {0, 2},
         1,
         0,
         true,
         {{4, 4}, {9, 26}, {255, 1}}},
        {"right, one at column 255", {{3, 4}, {255, 1}}, {0, 1}, 1, 0, false, {{3, 4}, {255, 1}}},
        {"left, one at column 0", {{0, 4}, {5, 1}}, {0, 1}, -1, 0, false, {{0, 4}, {5, 1}}},
        {"down, one at row 26", {{3, 25}, {5, 26}}, {0, 1}, 0, 1, false, {{3, 25}, {5, 26}}},
        {"up, one at row 0", {{3, 0}, {5, 6}}, {0, 1}, 0, -1, false, {{3, 0}, {5, 6}}},
        {"up from beyond row 26", {{3, 30}, {5, 6}}, {0, 1}, 0, -1, true, {{3, 29}, {5, 5}}},
        {"unselected record at the edge does not block",
         {{255, 3}, {5, 6}},
         {1},
         1,
         0,
         true,
         {{255, 3}, {6, 6}}},
    };
    for (const Case& c : cases) {
        EnemyList list = enemiesAt(c.places, 100);
        const RecordSelection sel = selectionOf(c.selected, c.selected.back());
        EXPECT_EQ(moveSelection(list, sel, c.dx, c.dy), c.moved) << c.name;
        EXPECT_EQ(placesOf(list), c.after) << c.name;
    }
}

TEST(GroupMoves, DragShiftIsHeldSoThatAllStayInside) {
    struct Case {
        const char* name;
        std::vector<Place> places;
        int dx, dy, heldDx, heldDy;
    };
    const Case cases[] = {
        {"free", {{10, 10}, {20, 12}}, 5, -3, 5, -3},
        {"right edge", {{10, 10}, {250, 12}}, 9, 0, 5, 0},
        {"left edge", {{2, 10}, {250, 12}}, -9, 0, -2, 0},
        {"bottom edge", {{10, 20}, {250, 24}}, 0, 9, 0, 2},
        {"top edge", {{10, 3}, {250, 24}}, 4, -9, 4, -3},
    };
    for (const Case& c : cases) {
        const EnemyList list = enemiesAt(c.places, 100);
        int dx = c.dx, dy = c.dy;
        limitShift(list, selectionOf({0, 1}, 0), dx, dy);
        EXPECT_EQ(dx, c.heldDx) << c.name;
        EXPECT_EQ(dy, c.heldDy) << c.name;
    }
}

TEST(GroupEdits, DeleteAndDuplicateEverySelectedRecord) {
    struct Case {
        const char* name;
        bool duplicate;
        int room;
        std::vector<int> selected;
        int primary;
        bool done;
        std::vector<Place> after;
        std::vector<int> selectionAfter;
        int primaryAfter;
    };
    // Records at columns 0, 10, 20, 30 (row 5); copies one block to the right.
    const Case cases[] = {
        {"delete two", false, 13, {1, 3}, 3, true, {{0, 5}, {20, 5}}, {1}, 1},
        {"delete the first two", false, 13, {0, 1}, 0, true, {{20, 5}, {30, 5}}, {0}, 0},
        {"delete the last", false, 13, {3}, 3, true, {{0, 5}, {10, 5}, {20, 5}}, {2}, 2},
        {"duplicate two",
         true,
         19,
         {0, 2},
         2,
         true,
         {{0, 5}, {1, 5}, {10, 5}, {20, 5}, {21, 5}, {30, 5}},
         {1, 4},
         4},
        {"duplicate without room for both",
         true,
         18,
         {0, 2},
         2,
         false,
         {{0, 5}, {10, 5}, {20, 5}, {30, 5}},
         {0, 2},
         2},
    };
    for (const Case& c : cases) {
        LevelState lvl;
        lvl.enemies = enemiesAt({{0, 5}, {10, 5}, {20, 5}, {30, 5}}, c.room);
        lvl.enemySelection = selectionOf(c.selected, c.primary);
        EnemyList& list = lvl.enemies;
        RecordSelection& sel = lvl.enemySelection;
        if (c.duplicate)
            EXPECT_EQ(duplicateSelection(lvl, ListKind::Enemies), c.done) << c.name;
        else
            deleteSelection(list, sel);
        EXPECT_EQ(placesOf(list), c.after) << c.name;
        EXPECT_EQ(sel.indices(list.size()), c.selectionAfter) << c.name;
        EXPECT_EQ(sel.primary, c.primaryAfter) << c.name;
    }
}

TEST(GroupEdits, AppendedRecordsBecomeTheSelectionWhenTheyFit) {
    LevelState lvl;
    ObjectList& list = lvl.objects;
    list.push({5, 0, 3, 0x07, 0, false});
    list.room = 11; // 3 + 1 now: room for one 4-byte and one 3-byte record more
    const RecordSelection& sel = lvl.objectSelection;
    const LevelObject added[] = {{6, 1, 8, 0xC2, 3, true}, {7, 0, 9, 0x10, 0, false}};
    ASSERT_TRUE(appendRecords(lvl, added));
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list[1], added[0]);
    EXPECT_EQ(list[2], added[1]);
    EXPECT_EQ(sel.indices(3), (std::vector<int>{1, 2}));
    EXPECT_EQ(sel.primary, 2);
    EXPECT_EQ(listBytes(list), 11);
    const LevelObject one[] = {{1, 0, 1, 0x01, 0, false}};
    EXPECT_FALSE(appendRecords(lvl, one)); // 14 bytes in 11
    EXPECT_EQ(list.size(), 3);
}

TEST(GroupEdits, AListTakesRecordsUpTo255) {
    const Enemy one[] = {{0x72, 5, 6}};
    for (const int before : {254, 255}) {
        SCOPED_TRACE(before);
        const bool fits = before < 255;
        // Room for 2000 bytes: only the count can refuse.
        LevelState lvl;
        lvl.enemies = enemiesAt(std::vector<Place>(static_cast<size_t>(before), {3, 4}), 2000);
        EXPECT_EQ(roomFor(lvl, one), fits);
        LevelState appended = lvl; // Paste and a placing click
        EXPECT_EQ(appendRecords(appended, one), fits);
        EXPECT_EQ(appended.enemies.size(), 255);
        LevelState duplicated = lvl;
        duplicated.enemySelection = selectionOf({0}, 0);
        EXPECT_EQ(roomToDuplicate(duplicated, ListKind::Enemies), fits);
        EXPECT_EQ(duplicateSelection(duplicated, ListKind::Enemies), fits);
        EXPECT_EQ(duplicated.enemies.size(), 255);
    }
}

TEST(GroupEdits, RetypeAcrossRecordSizesIsWholeOrNothing) {
    FourByteTable tbl{};
    tbl[1][1][0xC2] = true; // bank 1 type C2 has a length byte in set 1
    struct Case {
        const char* name;
        int room, bank, type;
        bool done;
        std::vector<int> sizes;
        std::vector<int> lengths;
    };
    // Records: a 3-byte, a 4-byte (length 5) and a 3-byte one; the first two selected.
    const Case cases[] = {
        {"to a 4-byte kind with room", 12, 1, 0xC2, true, {4, 4, 3}, {0, 5, 0}},
        {"to a 4-byte kind without room", 11, 1, 0xC2, false, {3, 4, 3}, {0, 5, 0}},
        {"to a 3-byte kind frees a byte", 11, 0, 0x13, true, {3, 3, 3}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        LevelState lvl;
        lvl.objectSet = 1;
        lvl.objects.push({1, 0, 1, 0x10, 0, false});
        lvl.objects.push({2, 1, 2, 0xC2, 5, true});
        lvl.objects.push({3, 0, 3, 0x10, 0, false});
        lvl.objects.room = c.room;
        lvl.objectSelection = selectionOf({0, 1}, 1);
        EXPECT_EQ(retypeSelection(lvl, c.bank, c.type, tbl), c.done) << c.name;
        std::vector<int> sizes, lengths;
        for (const LevelObject& o : lvl.objects)
            sizes.push_back(o.size()), lengths.push_back(o.length);
        EXPECT_EQ(sizes, c.sizes) << c.name;
        EXPECT_EQ(lengths, c.lengths) << c.name;
        EXPECT_EQ(lvl.objects[0].type, c.done ? c.type : 0x10) << c.name;
        EXPECT_EQ(lvl.objects[2].type, 0x10) << c.name;
    }
}

TEST(GroupEdits, RetypeRefusesBank7ForAnObjectOnRow31) {
    const FourByteTable tbl{};
    struct Case {
        std::vector<int> selected;
        int bank;
        bool endsList;
        std::vector<int> banksAfter;
    };
    // Object 0 on row 31 (bank 2), object 1 on row 30 (bank 3).
    const Case cases[] = {
        {{0}, 7, true, {2, 3}},
        {{1}, 7, false, {2, 7}},
        {{0, 1}, 7, true, {2, 3}},
        {{0}, 6, false, {6, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.selected) + " to bank " + std::to_string(c.bank));
        LevelState lvl;
        lvl.objects.push({31, 2, 1, 0x10, 0, false});
        lvl.objects.push({30, 3, 2, 0x10, 0, false});
        lvl.objects.room = 20;
        lvl.objectSelection = selectionOf(c.selected, c.selected[0]);
        EXPECT_EQ(retypeEndsList(lvl, c.bank), c.endsList);
        EXPECT_EQ(retypeSelection(lvl, c.bank, 0x10, tbl), !c.endsList);
        EXPECT_EQ((std::vector<int>{lvl.objects[0].bank, lvl.objects[1].bank}), c.banksAfter);
    }
}

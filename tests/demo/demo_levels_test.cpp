/*
 * Reads the demo levels back from the image and compares them with the description the builder
 * gives of them. readObjects() walks a level's object records, taking each record's size from the
 * four-byte table, and the object tests work on the list it returns. Enemy blocks, next-area
 * pointers and graphic sets are read directly from the bytes. Pointers are turned into file
 * offsets with the rom functions, so an object pointer makes sense only together with its object
 * set.
 */
#include <gtest/gtest.h>

#include "game/object_sets.h"

#include <set>

#include "demo_fixture.h"
#include "level/footprints.h"
#include "level/four_byte_table.h"
#include "rom/offsets.h"

namespace smb3::demo::test {
namespace {

// One decoded object record; length stays 0 when hasLength is false.
struct Record {
    int bank, row, column, type, length;
    bool hasLength;
};

const level::FourByteTable& fourByte() {
    // The table is filled once, on the first call, and shared by later calls.
    static const level::FourByteTable t = [] {
        level::FourByteTable table{};
        level::initFourByteTable(table);
        return table;
    }();
    return t;
}

// Reads a level's object records the way the editor does; stops at 0xFF or at
// the end of the bank.
std::vector<Record> readObjects(const DemoLevel& lvl, int32_t* endOfs) {
    const int32_t bankEnd = rom::objectPointerToFile(0xC000, lvl.objectSet);
    std::vector<Record> out;
    // The first record follows the nine header bytes.
    int32_t k = lvl.headerOfs + 9;
    // If no 0xFF turns up, the walk ends at or just past bankEnd, and callers can tell this from
    // *endOfs.
    while (k < bankEnd && at(k) != 0xFF) {
        // The first byte packs bank and row: 0x4A gives bank 2 (0x4A >> 5) and row 10 (0x4A & 31).
        // Column and type take a byte each.
        Record r{at(k) >> 5, at(k) & 31, at(k + 1), at(k + 2), 0, false};
        // Nothing in the record itself tells its size. One wrong table entry would shift every
        // later record of the level.
        r.hasLength = fourByte()[static_cast<size_t>(lvl.objectSet)][static_cast<size_t>(r.bank)]
                                [static_cast<size_t>(r.type)];
        if (r.hasLength)
            r.length = at(k + 3);
        k += r.hasLength ? 4 : 3;
        out.push_back(r);
    }
    *endOfs = k;
    return out;
}

TEST(DemoLevels, EveryObjectSetHasALevelWithItsGraphicSet) {
    // Plain 1, Fortress 2, Hills 19, Sky 4, ..., Underground 14.
    constexpr int kGraphicSet[15] = {0, 1, 2, 19, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const auto& d = demo().description;
    for (int set = 1; set <= 14; ++set)
        EXPECT_GE(d.firstLevelOfSet(set), 0) << "object set " << set;
    for (const DemoLevel& lvl : d.levels) {
        // The graphic set has the same number as the object set except for set 3, which uses 19.
        EXPECT_EQ(at(lvl.headerOfs + 7) & 31, kGraphicSet[lvl.objectSet]) << lvl.name;
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(at(lvl.headerOfs + i), lvl.header[static_cast<size_t>(i)]) << lvl.name;
        // The low nibble of byte 4 is the number of screens less one: 10 gives 10 * 16 + 15 = 175
        // as the last column.
        EXPECT_EQ(lvl.lastColumn, (at(lvl.headerOfs + 4) & 15) * 16 + 15) << lvl.name;
    }
}

TEST(DemoLevels, ObjectListsEndWithinTheirBankAtTheRecordSizesOfTheFourByteTable) {
    for (const DemoLevel& lvl : demo().description.levels) {
        SCOPED_TRACE(lvl.name);
        // An object bank is seen at 0xA000 to 0xBFFF, so it spans 0x2000 bytes of the file from
        // here.
        const int32_t bankStart = rom::objectPointerToFile(0xA000, lvl.objectSet);
        EXPECT_GE(lvl.objectPointer, 0xA000);
        EXPECT_LT(lvl.objectPointer, 0xC000);
        EXPECT_EQ(rom::objectPointerToFile(lvl.objectPointer, lvl.objectSet), lvl.headerOfs);
        ASSERT_GE(lvl.headerOfs, bankStart);
        int32_t end = 0;
        const std::vector<Record> records = readObjects(lvl, &end);
        // The 0xFF must lie inside the bank too, otherwise the read of at(end) below would look at
        // another bank's data.
        ASSERT_LT(end, bankStart + 0x2000);
        EXPECT_EQ(at(end), 0xFF);
        EXPECT_EQ(end, lvl.objectEndOfs);
        EXPECT_EQ(static_cast<int>(records.size()), lvl.objectCount);
        // Both record sizes must occur in each level, so that a reader assuming a single size
        // fails on all of them.
        int fours = 0;
        for (const Record& r : records)
            fours += r.hasLength;
        EXPECT_EQ(fours, lvl.fourByteCount);
        EXPECT_GT(fours, 0) << "every level has 4-byte records";
        EXPECT_LT(fours, lvl.objectCount) << "every level has 3-byte records";
    }
}

TEST(DemoLevels, ObjectsLieWithinTheLevel) {
    level::ObjectFootprints f;
    level::initObjectFootprints(f);
    for (const DemoLevel& lvl : demo().description.levels) {
        SCOPED_TRACE(lvl.name);
        int32_t end = 0;
        for (const Record& r : readObjects(lvl, &end)) {
            SCOPED_TRACE(testing::Message() << "bank " << r.bank << " type " << std::hex << r.type
                                            << std::dec << " at " << r.column << "," << r.row);
            ASSERT_LE(r.row, 26);
            ASSERT_LT(r.bank, 7); // bank 7 is never drawn
            if (r.hasLength) {
                // For these fortress types the length runs downwards and the low nibble of the
                // type gives the width; for other types with a length it is the other way round.
                const bool vertical =
                    lvl.objectSet == game::kFortressSet && r.bank == 0 && r.type >= 0xF0;
                // A horizontal type 0x13 with length 5 at column 10 is 6 wide and 4 high, so it
                // ends at column 15. Both numbers are stored less one.
                const int w = vertical ? (r.type & 15) + 1 : r.length + 1;
                const int h = vertical ? r.length + 1 : (r.type & 15) + 1;
                EXPECT_LE(r.column + w - 1, lvl.lastColumn);
                EXPECT_LE(r.row + h - 1, 26);
                continue;
            }
            // Records without a length have a fixed size per type. left and top reach back from
            // the record's square, while width is counted onwards from its column.
            const level::Footprint& footprint =
                f[static_cast<size_t>(lvl.objectSet)][static_cast<size_t>(r.bank)]
                 [static_cast<size_t>(r.type)];
            // Ground and columns may reach on below the last row, as the game's do.
            EXPECT_GE(r.column - footprint.left, 0);
            EXPECT_GE(r.row - footprint.top, 0);
            EXPECT_LE(r.column + footprint.width - 1, lvl.lastColumn);
        }
    }
}

TEST(DemoLevels, EnemyBlocksEndInTheEnemyAreaInColumnOrder) {
    for (const DemoLevel& lvl : demo().description.levels) {
        SCOPED_TRACE(lvl.name);
        EXPECT_EQ(rom::enemyPointerToFile(lvl.enemyPointer), lvl.enemyOfs);
        // The enemy area is file offsets 0xC010 to 0x1000F, which is 0xC000 to 0xFFFF plus the
        // 16-byte image header.
        ASSERT_GE(lvl.enemyOfs, 0xC010);
        // One byte precedes the records, which are three bytes each: type, column, row.
        int32_t k = lvl.enemyOfs + 1;
        int count = 0, lastX = -1;
        for (; at(k) != 0xFF && k < 0x10010; k += 3, ++count) {
            // Several enemies may share a column. Starting lastX at -1 lets the first one stand in
            // column 0.
            EXPECT_GE(at(k + 1), lastX);
            lastX = at(k + 1);
            EXPECT_LE(at(k + 1), lvl.lastColumn);
            EXPECT_LE(at(k + 2), 26);
        }
        // The walk must have stopped at an 0xFF and not at the end of the area.
        EXPECT_LT(k, 0x10010);
        EXPECT_EQ(count, lvl.enemyCount);
        EXPECT_GT(count, 0);
    }
}

TEST(DemoLevels, MushroomHouseEnemiesStandAtTheFixedOffset) {
    const auto& d = demo().description;
    const int house = d.firstLevelOfSet(game::kMushroomSet);
    ASSERT_GE(house, 0);
    EXPECT_EQ(d.levels[static_cast<size_t>(house)].enemyOfs, 0xC043);
    EXPECT_EQ(at(0xC043), 0x01);
    // Records start at 0xC044, after the leading byte; one enemy would put the 0xFF at 0xC047.
    EXPECT_EQ(at(0xC044 + 3 * d.levels[static_cast<size_t>(house)].enemyCount), 0xFF);
    // Only that level's block is near: no other structure starts in the area
    // before the block ends.
    for (const PlacedRange& r : d.ranges)
        if (r.what != "mushroom house enemies") {
            // True for a range that touches any byte from 0xC010 to 0xC0FF, since end() is one
            // past the last byte.
            EXPECT_FALSE(r.fileOfs < 0xC100 && r.end() > 0xC010) << r.what;
        }
}

TEST(DemoLevels, NextAreaPointersLeadToTheSecondAreas) {
    const auto& levels = demo().description.levels;
    int withNext = 0, without = 0;
    for (const DemoLevel& lvl : levels) {
        SCOPED_TRACE(lvl.name);
        const uint16_t obj = at16(lvl.headerOfs), enemy = at16(lvl.headerOfs + 2);
        if (lvl.nextArea < 0) {
            // The OR is 0 only when both pointers are 0.
            EXPECT_EQ(obj | enemy, 0);
            ++without;
            continue;
        }
        ++withNext;
        const DemoLevel& next = levels.at(static_cast<size_t>(lvl.nextArea));
        // The second area's set comes from this header, and the object pointer has to be decoded
        // with that set, not with the set of the current level.
        const int nextSet = at(lvl.headerOfs + 6) & 15;
        EXPECT_EQ(nextSet, next.objectSet);
        EXPECT_EQ(rom::objectPointerToFile(obj, nextSet), next.headerOfs);
        EXPECT_EQ(rom::enemyPointerToFile(enemy), next.enemyOfs);
    }
    // Both kinds must occur, or one branch of the loop would pass without testing anything.
    EXPECT_GE(withNext, 3);
    EXPECT_GE(without, 3);
}

TEST(DemoLevels, TheBusiestLevelIsAPlainLevelFullOfObjectsAndEnemies) {
    const auto& d = demo().description;
    ASSERT_GE(d.busiestLevel, 0);
    const DemoLevel& busy = d.levels[static_cast<size_t>(d.busiestLevel)];
    EXPECT_EQ(busy.objectSet, 1);
    EXPECT_GE(busy.objectCount, 80);
    EXPECT_GE(busy.enemyCount, 10);
    for (const DemoLevel& lvl : d.levels)
        EXPECT_LE(lvl.objectCount, busy.objectCount) << lvl.name;
    // It uses all of banks 0 to 3.
    int32_t end = 0;
    std::set<int> banks;
    for (const Record& r : readObjects(busy, &end))
        banks.insert(r.bank);
    // Exact equality also rules out the higher banks.
    EXPECT_EQ(banks, (std::set<int>{0, 1, 2, 3}));
}

} // namespace
} // namespace smb3::demo::test

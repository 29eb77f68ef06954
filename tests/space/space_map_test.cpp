#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "space/free_edits.h"
#include "space/space_map.h"
#include "space_fixture.h"

namespace smb3::space {
namespace {

using fixture::kHills1;
using fixture::kHills2;
using fixture::TestImage;
using Lines = std::vector<std::string>;

// Hills 1 (0x20010-0x2008A) and Hills 2 (0x2008B-0x200BB) in bank 16, their enemies in
// bank 6, with marks after them and one reaching into Hills 2.
SpaceMap hillsMap(const FreeMarks& marks) {
    TestImage image;
    image.setPointers(2, {kHills1, kHills2});
    return SpaceMap(image.known(), marks);
}

TEST(SpaceMap, ListsTheKnownListsFreePartsAndUnclaimedBytesOfEachBankInOffsetOrder) {
    const SpaceMap map = hillsMap(FreeMarks({{0x200A0, 0x200FF}, {0x21000, 0x210FF}}));
    const Lines expected{
        "bank 0xC010-0xE00F: 2 lists 37 bytes, free 0, unclaimed 8155",
        "  0xC010-0xC183 unclaimed",
        "  0xC184-0xC19A enemies world 2 pointer 0",
        "  0xC19B-0xC1A8 enemies world 2 pointer 1",
        "  0xC1A9-0xE00F unclaimed",
        "bank 0x20010-0x2200F: 2 lists 172 bytes, free 324, unclaimed 7696",
        "  0x20010-0x2008A objects world 2 pointer 0",
        "  0x2008B-0x200BB objects world 2 pointer 1",
        "  0x200A0-0x200BB marked free but inside objects at 0x2008B (world 2 pointer 1): not free",
        "  0x200BC-0x200FF free",
        "  0x20100-0x20FFF unclaimed",
        "  0x21000-0x210FF free",
        "  0x21100-0x2200F unclaimed",
    };
    EXPECT_EQ(map.lines(), expected);
    EXPECT_EQ(map.freeParts(16), (RangeSet{{0x200BC, 0x200FF}, {0x21000, 0x210FF}}));
    EXPECT_EQ(map.freeBytes(16), 324);
    EXPECT_TRUE(map.freeParts(15).empty()); // a bank without known lists
}

TEST(SpaceMap, AnswersTheLargestFreePartAndTheFreeBytesThatFollowAnOffset) {
    const SpaceMap map = hillsMap(FreeMarks({{0x200BC, 0x200FF}, {0x21000, 0x21043}}));
    // Two parts of 68 bytes: the lower one.
    EXPECT_EQ(map.largestFreePart(16), (ByteRange{0x200BC, 0x200FF}));
    EXPECT_EQ(map.freeBytesFrom(0x200BC), 68); // right after Hills 2's end byte
    EXPECT_EQ(map.freeBytesFrom(0x200F0), 16);
    EXPECT_EQ(map.freeBytesFrom(0x200BB), 0); // Hills 2's end byte
    EXPECT_EQ(map.freeBytesFrom(0x20100), 0);
    EXPECT_EQ(map.largestFreePart(6), std::nullopt);
    EXPECT_EQ(hillsMap(FreeMarks({{0x21000, 0x21100}})).largestFreePart(16),
              (ByteRange{0x21000, 0x21100}));
}

TEST(SpaceMap, NamesThePointersThatWereNotFollowedLast) {
    TestImage image;
    image.setPointers(5, {{0x1C010, 0xC184, 1}});
    const Lines lines = SpaceMap(image.known(), {}).lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "not followed: objects at 0x1C010 (world 5 pointer 0): outside the "
                            "bank of object set 1 (Plain), 0x1E010-0x2000F");
}

// make-demo marks, in each bank that holds a list, the bytes after its last list.
TEST(SpaceMap, TheDemosFreeMarksFollowTheLastListOfEachBankAndHoldNoKnownList) {
    const demo::DemoBuild& build = fixture::demoBuild();
    const rom::RomFile image = rom::RomFile::fromBytes(build.image);
    const KnownLists known = findKnownLists(image, fixture::fourByteTable());
    std::vector<ByteRange> marked;
    for (const demo::PlacedRange& r : build.description.freeRanges) {
        marked.push_back({r.fileOfs, r.end() - 1});
        EXPECT_EQ(markRefusal(marked.back(), image.size(), known), "");
    }
    const std::vector<ByteRange> expected{
        {0xC2AF, 0xE00F},   {0x1A088, 0x1C00F}, {0x1E1BB, 0x2000F}, {0x200BC, 0x2200F},
        {0x220DF, 0x2400F}, {0x2411D, 0x2600F}, {0x2610E, 0x2800F}, {0x2805E, 0x2A00F},
        {0x2A10F, 0x2C00F}, {0x2E07F, 0x3000F},
    };
    EXPECT_EQ(marked, expected);
    // Every bank with a list has its mark, which runs to the bank's end.
    const SpaceMap map(known, FreeMarks(marked));
    for (const BankSpace& b : map.banks()) {
        ASSERT_FALSE(b.free.empty()) << rangeText(b.range);
        EXPECT_EQ(b.free.back().last, b.range.last);
    }
}

} // namespace
} // namespace smb3::space

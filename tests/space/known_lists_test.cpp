/*
 * Checks which levels and which object and enemy lists are found by starting at the world map
 * pointers and following next areas. A test sets a few pointers in a copy of the demo image, runs
 * the search over it and compares the levels, lists and problems found. Levels and lists are
 * merged by address, so a second way in adds a referrer and no second entry, which also ends
 * loops. Ranges include their last byte, the end byte of the list.
 */
#include <gtest/gtest.h>

#include "space/known_lists.h"
#include "space_fixture.h"

namespace smb3::space {
namespace {

using fixture::kHills1;
using fixture::kHills2;
using fixture::kMushroom;
using fixture::kPlain2;
using fixture::kPlain3;
using fixture::kUnderground2;
using fixture::mapPointer;
using fixture::nextAreaOf;
using fixture::TestImage;
using Refs = std::vector<Referrer>;

// Looks up a list that the test expects to exist. A miss is recorded as a failure and an empty
// list is returned, so the checks that follow fail as well instead of reading through a null
// pointer.
const KnownList& listAt(const KnownLists& k, ListKind kind, int32_t ofs) {
    const KnownList* l = k.listAt(kind, ofs);
    EXPECT_NE(l, nullptr) << kindName(kind) << " at " << std::hex << ofs;
    static const KnownList none;
    return l ? *l : none;
}

TEST(KnownLists, ALevelReachedFromTwoWorldsAndANextAreaIsOneLevelWithThreeReferrers) {
    TestImage image;
    image.setPointers(1, {kPlain3, kUnderground2}); // Plain 3's next area is Underground 2
    image.setPointers(2, {kUnderground2});
    const KnownLists k = image.known();
    ASSERT_EQ(k.levels.size(), 2u);
    EXPECT_EQ(k.lists.size(), 4u);
    EXPECT_TRUE(k.problems.empty());
    // Map pointers come before next areas here, although the search reaches Underground 2 through
    // Plain 3's next area before it gets to world 1 pointer 1.
    const Refs expected{mapPointer(1, 1), mapPointer(2, 0), nextAreaOf(0x1E16C)};
    EXPECT_EQ(k.levels[1].objectOfs, 0x1A060);
    EXPECT_EQ(k.levels[1].enemyOfs, 0xC2A4);
    EXPECT_EQ(k.levels[1].objectSet, 14);
    EXPECT_EQ(k.levels[1].referrers, expected);
    const KnownList& objects = listAt(k, ListKind::Objects, 0x1A060);
    EXPECT_EQ(objects.range(), (ByteRange{0x1A060, 0x1A087}));
    // Banks are 0x2000 bytes long and start after the 0x10-byte file header: (0x1A060 - 0x10) /
    // 0x2000 gives 13, and 0xC2A4 gives 6 in the same way.
    EXPECT_EQ(objects.bank, 13);
    EXPECT_EQ(objects.objectSet, 14);
    EXPECT_EQ(objects.referrers, expected);
    EXPECT_EQ(objects.text(), "objects world 1 pointer 1, world 2 pointer 0, next area of 0x1E16C");
    const KnownList& enemies = listAt(k, ListKind::Enemies, 0xC2A4);
    // 11 bytes: the lead byte, three enemies of 3 bytes and the end byte.
    EXPECT_EQ(enemies.range(), (ByteRange{0xC2A4, 0xC2AE}));
    EXPECT_EQ(enemies.bank, 6);
    EXPECT_EQ(enemies.referrers, expected);
    EXPECT_FALSE(enemies.fixed);
}

TEST(KnownLists, AnEnemyListSharedByTwoLevelsIsCountedOnceWithBothLevelsPointers) {
    TestImage image;
    // The second level pairs Hills 2's objects with Hills 1's enemies, so two levels make three
    // lists and not four.
    image.setPointers(3, {kHills1, {kHills2.objectOfs, kHills1.enemyOfs, 3}});
    const KnownLists k = image.known();
    ASSERT_EQ(k.levels.size(), 2u);
    ASSERT_EQ(k.lists.size(), 3u);
    const KnownList& shared = listAt(k, ListKind::Enemies, 0xC184);
    EXPECT_EQ(shared.referrers, (Refs{mapPointer(3, 0), mapPointer(3, 1)}));
    EXPECT_EQ(shared.length, 23); // lead byte, 7 enemies, end byte
    // The byte right after the shared list (0xC184 + 23) starts Hills 2's own enemies. They are
    // still in the image, but no pointer leads to them now, so they are not a known list.
    EXPECT_EQ(k.listAt(ListKind::Enemies, 0xC19B), nullptr);
}

TEST(KnownLists, ObjectSet7ReadsItsEnemiesAt0xC043WhateverItsPointerSays) {
    TestImage image;
    image.setPointers(1, {kMushroom});
    const KnownLists k = image.known();
    ASSERT_EQ(k.levels.size(), 1u);
    // The pointer written to the map says 0xC100; the level must carry the place that is really
    // read, since its enemy list is looked up there.
    EXPECT_EQ(k.levels[0].enemyOfs, 0xC043);
    const KnownList& enemies = listAt(k, ListKind::Enemies, 0xC043);
    EXPECT_EQ(enemies.range(), (ByteRange{0xC043, 0xC050}));
    EXPECT_TRUE(enemies.fixed);
    EXPECT_EQ(enemies.text(),
              "enemies world 1 pointer 0 (always read here by object set 7: never moves)");
    EXPECT_EQ(k.listAt(ListKind::Enemies, 0xC100), nullptr);
    // Only the enemies are tied to their place; the objects of the same level are found through
    // the pointer and may move.
    EXPECT_FALSE(listAt(k, ListKind::Objects, 0x240A5).fixed);
}

TEST(KnownLists, ANextAreaOfObjectSet0HasObjectsOnlyAndOneOfSet15IsNotFollowed) {
    // Set 0 (world map) maps its objects into bank 12, 0x18010-0x1A00F: a header without
    // a next area, one 3-byte object, the end byte. Set 15 (Spade bonus) has no level data.
    TestImage image;
    // 9 header bytes, 3 object bytes and the end byte make 13, so the list runs from 0x18100 to
    // 0x1810C.
    const std::vector<uint8_t> list = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x05, 0x07, 0xFF};
    for (size_t i = 0; i < list.size(); ++i)
        image.put(0x18100 + static_cast<int32_t>(i), list[i]);
    image.setPointers(1, {kPlain3, kPlain2});
    // Replaces the demo's link from Plain 3 to Underground 2. The enemy address is that of a real
    // list, so its absence below shows that set 0 doesn't read it.
    image.setNextArea(kPlain3.objectOfs, {0x18100, 0xC2A4, 0});
    image.setNextArea(kPlain2.objectOfs, {0xA100, 0xC2A4, 15});
    const KnownLists k = image.known();
    ASSERT_EQ(k.levels.size(), 3u);
    EXPECT_TRUE(k.problems.empty());
    const KnownLevel& worldMapLevel = k.levels[1]; // found after Plain 3, before Plain 2
    EXPECT_EQ(worldMapLevel.objectOfs, 0x18100);
    EXPECT_EQ(worldMapLevel.objectSet, 0);
    // -1 is the index of no list: this level has objects but no enemies.
    EXPECT_EQ(worldMapLevel.enemyList, -1);
    const KnownList& objects = listAt(k, ListKind::Objects, 0x18100);
    EXPECT_EQ(objects.range(), (ByteRange{0x18100, 0x1810C}));
    EXPECT_EQ(objects.bank, 12);
    EXPECT_EQ(objects.referrers, (Refs{nextAreaOf(0x1E16C)}));
    EXPECT_EQ(k.listAt(ListKind::Enemies, 0xC2A4), nullptr);
    EXPECT_EQ(k.listAt(ListKind::Objects, 0xA100), nullptr);
}

TEST(KnownLists, ANextAreaThatPointsAtItsOwnLevelIsFollowedOnce) {
    TestImage image;
    image.setPointers(1, {kHills1});
    // The level becomes its own referrer: its header is named next to the map pointer, for the
    // objects as for the level, and the search stops there.
    image.setNextArea(kHills1.objectOfs, kHills1);
    const KnownLists k = image.known();
    ASSERT_EQ(k.levels.size(), 1u);
    EXPECT_EQ(k.lists.size(), 2u);
    EXPECT_EQ(k.levels[0].referrers, (Refs{mapPointer(1, 0), nextAreaOf(0x20010)}));
    EXPECT_EQ(listAt(k, ListKind::Objects, 0x20010).referrers,
              (Refs{mapPointer(1, 0), nextAreaOf(0x20010)}));
}

TEST(KnownLists, AChainThatLoopsIsFollowedOnceRoundTheLoop) {
    TestImage image;
    image.setPointers(1, {kHills1});
    image.setNextArea(kHills1.objectOfs, kHills2);
    image.setNextArea(kHills2.objectOfs, kHills1);
    const KnownLists k = image.known();
    ASSERT_EQ(k.levels.size(), 2u);
    // Coming back to Hills 1 from Hills 2 still records Hills 2's header as a referrer; only the
    // walk is not repeated.
    EXPECT_EQ(k.levels[0].referrers, (Refs{mapPointer(1, 0), nextAreaOf(0x2008B)}));
    EXPECT_EQ(k.levels[1].objectOfs, 0x2008B);
    EXPECT_EQ(k.levels[1].referrers, (Refs{nextAreaOf(0x20010)}));
    EXPECT_EQ(k.lists.size(), 4u);
}

TEST(KnownLists, WorldNineAndObjectSetsWithoutLevelsAreNotFollowed) {
    TestImage image;
    // 0x1E010 lies outside set 0's bank, yet no problem is expected: a map pointer of set 0 or 15
    // is passed over before its addresses are checked. As a next area, set 0 would be followed.
    image.setPointers(1, {{0x1E010, 0xC100, 0}, {0x1E010, 0xC100, 15}});
    // Hills 1 is a good level, so only the world number can keep it out.
    image.setPointers(9, {kHills1});
    const KnownLists k = image.known();
    EXPECT_TRUE(k.levels.empty());
    EXPECT_TRUE(k.lists.empty());
    EXPECT_TRUE(k.problems.empty());
}

// Each bad pointer is reported with who points there, and nothing behind it is
// followed: a header that was not read leads to no next area.
TEST(KnownLists, APointerWhoseListLeavesTheImageOrItsBankIsReportedNotFollowed) {
    // `at` goes into the map as world 4 pointer 0, which is why that name stands in each expected
    // text.
    struct Case {
        const char* what;
        level::LevelAddress at;
        std::string problem;
    };
    const Case cases[] = {
        {"objects before their object set's bank",
         {0x1C010, 0xC126, 1},
         "objects at 0x1C010 (world 4 pointer 0): outside the bank of object set 1 (Plain), "
         "0x1E010-0x2000F"},
        {"objects without an end byte in their bank",
         {0x1FFF0, 0xC126, 1},
         "objects at 0x1FFF0 (world 4 pointer 0): no end byte within bank 0x1E010-0x2000F"},
        {"enemies without an end byte in their bank",
         {0x1E128, 0xE000, 1},
         "enemies at 0xE000 (world 4 pointer 0): no end byte within bank 0xC010-0xE00F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestImage image;
        // From 0x1FFF0 the header takes 9 bytes, and the 23 left up to 0x2000F hold no 0xFF. The
        // search must stop at the bank's end even if an end byte follows in the next bank.
        for (int32_t ofs = 0x1FFF0; ofs <= 0x2000F; ++ofs)
            image.put(ofs, 0x00); // records, and no end byte, up to the bank's end
        image.setPointers(4, {c.at});
        const KnownLists k = image.known();
        ASSERT_EQ(k.problems.size(), 1u);
        EXPECT_EQ(k.problems[0].text(), c.problem);
        EXPECT_EQ(k.problems[0].referrers, (Refs{mapPointer(4, 0)}));
        // A bad list doesn't take its partner with it: with bad objects the enemies stay known,
        // and with bad enemies the objects do.
        EXPECT_EQ(k.lists.size(), 1u); // the level's other list
    }
}

TEST(KnownLists, ListsBeyondTheEndOfAShortImageAreReported) {
    TestImage image;
    image.setPointers(1, {kUnderground2, kHills1});
    image.setNextArea(kUnderground2.objectOfs, kPlain2);
    // The last byte left is 0x2001F: Hills 1's header fills 0x20010-0x20018 and only 7 bytes of
    // its records remain.
    image.truncate(0x20020); // Hills 1's header starts inside, its records run out
    const KnownLists k = image.known();
    ASSERT_EQ(k.problems.size(), 1u);
    EXPECT_EQ(k.problems[0].text(), "objects at 0x20010 (world 1 pointer 1): no end byte before "
                                    "the end of the image at 0x2001F");
    // Now the list's first byte is gone too, so the problem changes from a missing end byte to an
    // address outside the image.
    image.truncate(0x20000);
    const KnownLists shorter = image.known();
    ASSERT_EQ(shorter.problems.size(), 1u);
    EXPECT_EQ(shorter.problems[0].text(),
              "objects at 0x20010 (world 1 pointer 1): outside the image (0x0-0x1FFFF)");
    EXPECT_NE(shorter.listAt(ListKind::Objects, 0x1E128), nullptr); // Underground 2's next area
}

TEST(KnownLists, KnownLevelsLeaveOutThoseWhoseObjectsWereNotFollowed) {
    TestImage image;
    // The second pointer has a readable enemy list at 0xC126, but its objects lie before set 1's
    // bank. Good enemies alone don't make a level here.
    image.setPointers(1, {kHills1, {0x1C010, 0xC126, 1}});
    const std::vector<KnownLevel> levels = knownLevels(image.file(), fixture::fourByteTable());
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].objectOfs, 0x20010);
    EXPECT_EQ(levels[0].enemyOfs, 0xC184);
    EXPECT_EQ(levels[0].referrers, (Refs{mapPointer(1, 0)}));
}

} // namespace
} // namespace smb3::space

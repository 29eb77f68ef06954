/*
 * Checks the rule that decides whether a level's list may grow: in place into free bytes right
 * after it, else by moving to a free part of the same bank, else not at all. LevelRoom is built
 * from the known lists, the free marks and the level's address; the tests then ask it directly or
 * hand it to the editing functions. Byte counts cover the records and the end byte but not the
 * 9-byte object header, which a move has to add.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "level/record_groups.h"
#include "space/level_room.h"
#include "space_fixture.h"

namespace smb3::space {
namespace {

using fixture::kMushroom;
using fixture::kPlain3;
using fixture::levelAt;
using fixture::TestImage;
using level::LevelState;

// Plain 3 (objects 0x1E16C-0x1E1BA: 20 records in a room of 70 bytes, the last list of
// bank 15; enemies 0xC13A-0xC150) reached from world 1 pointer 0, with `marks`.
struct Plain3 {
    TestImage image;
    LevelState lvl;
    // Optional because it can only be built once the image has its pointers, in the constructor's
    // body.
    std::optional<LevelRoom> room;

    // With `reached` false no map pointer leads to Plain 3, so its lists have no known referrer
    // although the level itself can still be read.
    explicit Plain3(const FreeMarks& marks, bool reached = true) {
        if (reached)
            image.setPointers(1, {kPlain3});
        lvl = levelAt(image.file(), kPlain3);
        room.emplace(SpaceMap(image.known(), marks), kPlain3);
    }
};

TEST(LevelRoom, AListGrowsInPlaceIntoTheFreeBytesAfterItsEndByte) {
    Plain3 p(FreeMarks({{0x1E1BB, 0x1E1C4}, {0x1F000, 0x1F0FF}})); // 10 bytes after it, 256
    const LevelRoom& room = *p.room;
    // 70 bytes of its own and the 10 marked free right behind it; the 256 at 0x1F000 don't touch
    // the list and count only for the bank.
    EXPECT_EQ(room.roomInPlace(p.lvl, ListKind::Objects), 80);
    EXPECT_EQ(room.roomLine(p.lvl, ListKind::Objects),
              "Objects: 20 records, 70 of 80 bytes, 266 free in the bank");
    ASSERT_TRUE(room.canGrow(p.lvl, ListKind::Objects, 76));
    room.grow(p.lvl, ListKind::Objects, 76);
    EXPECT_EQ(p.lvl.headerOfs, 0x1E16C); // in place
    EXPECT_EQ(p.lvl.objects.room, 76);
    // The six bytes it took are no longer free; the four after them still are.
    EXPECT_EQ(room.roomInPlace(p.lvl, ListKind::Objects), 80);
    // 266 less the 6 bytes taken: 4 behind the list and 256 at 0x1F000.
    EXPECT_EQ(room.freeInBank(p.lvl, ListKind::Objects), 260);
    // Room for two 3-byte copies only in place, and only while the list ends there.
    LevelState copied = p.lvl;
    copied.objectSelection.select(0);
    // One more 3-byte record brings the list from 70 to 73 bytes, within the 76 it already has, so
    // nothing moves.
    ASSERT_TRUE(level::duplicateSelection(copied, ListKind::Objects, &room));
    EXPECT_EQ(copied.objects.size(), 21);
    EXPECT_EQ(copied.headerOfs, 0x1E16C);
}

TEST(LevelRoom, AListThatDoesNotFitInPlaceMovesToTheSmallestPartThatHoldsItLowestFirst) {
    struct Case {
        const char* name;
        std::vector<ByteRange> marks;
        int32_t to;
        std::string note;
    };
    // 100 bytes of records, 109 with the header.
    const Case cases[] = {
        {"the smaller of two",
         {{0x1F000, 0x1F0FF}, {0x1F400, 0x1F47F}},
         0x1F400,
         "Objects will move to 0x1F400 on Save: 119 bytes, 70 + 49 free"},
        {"the lower of two alike",
         {{0x1F400, 0x1F46C}, {0x1F000, 0x1F06C}},
         0x1F000,
         "Objects will move to 0x1F000 on Save: 100 bytes, 70 + 30 free"},
        {"the header counts",
         {{0x1F000, 0x1F06B}, {0x1F400, 0x1F4FF}},
         0x1F400,
         "Objects will move to 0x1F400 on Save: 247 bytes, 70 + 177 free"},
        {"free bytes after it too few",
         {{0x1E1BB, 0x1E1C4}, {0x1F000, 0x1F0FF}},
         0x1F000,
         "Objects will move to 0x1F000 on Save: 247 bytes, 70 + 177 free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since grow changes the level's address and room.
        Plain3 p{FreeMarks(c.marks)};
        // In the first case the parts hold 256 and 128 bytes. Both can take 109, and the smaller
        // wins; less the header it offers 119 bytes, the figure in the note.
        EXPECT_EQ(p.room->moveTarget(p.lvl, ListKind::Objects, 100), c.to);
        ASSERT_TRUE(p.room->canGrow(p.lvl, ListKind::Objects, 100));
        p.room->grow(p.lvl, ListKind::Objects, 100);
        EXPECT_EQ(p.lvl.headerOfs, c.to);
        // The level gets the room it asked for, not the whole part; the note counts what the part
        // could hold.
        EXPECT_EQ(p.lvl.objects.room, 100);
        EXPECT_EQ(p.lvl.enemyOfs, 0xC13A); // the enemies stay
        // The records are still 70 bytes: the note gives the room at the new place.
        EXPECT_EQ(p.room->moveNote(p.lvl, ListKind::Objects), c.note);
    }
}

TEST(LevelRoom, WithoutAPartThatHoldsItTheRefusalNamesTheLargestFreePart) {
    struct Case {
        const char* name;
        std::vector<ByteRange> marks;
        int bytes;
        std::string refusal;
    };
    // The header is mentioned only where it decides: 120 bytes would fit the part of 125, but 129
    // don't. For 290 bytes the part of 128 is too small either way.
    const Case cases[] = {
        {"parts too small",
         {{0x1E1BB, 0x1E1C4}, {0x1F000, 0x1F03F}, {0x1FF00, 0x1FF7F}},
         290,
         "no room: 290 bytes needed, 80 in place, largest free part of the bank "
         "0x1E010-0x2000F is 128 bytes at 0x1FF00"},
        {"none marked",
         {},
         290,
         "no room: 290 bytes needed, 70 in place, no free part in the bank 0x1E010-0x2000F"},
        {"a part as large as the records alone",
         {{0x1FF00, 0x1FF7C}},
         120,
         "no room: 120 bytes needed, 70 in place, largest free part of the bank "
         "0x1E010-0x2000F is 125 bytes at 0x1FF00, and a move takes 129 with the header"},
        {"marks in another bank",
         {{0x20100, 0x201FF}},
         71,
         "no room: 71 bytes needed, 70 in place, no free part in the bank 0x1E010-0x2000F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plain3 p{FreeMarks(c.marks)};
        // Kept to show that a refused edit leaves no trace, neither some of the records nor a
        // changed address.
        const LevelState before = p.lvl;
        EXPECT_FALSE(p.room->canGrow(p.lvl, ListKind::Objects, c.bytes));
        EXPECT_EQ(p.room->refusal(p.lvl, ListKind::Objects, c.bytes), c.refusal);
        // An edit asked through the rule is refused whole.
        std::vector<level::LevelObject> many(static_cast<size_t>((c.bytes - 70) / 3 + 1));
        // At 3 bytes a record the count goes just past the limit: for 120 bytes it is 17 records,
        // 70 + 51 = 121.
        EXPECT_FALSE(level::appendRecords(p.lvl, many, &*p.room));
        EXPECT_EQ(p.lvl, before);
    }
}

TEST(LevelRoom, ObjectSet7sEnemiesGrowOnlyInPlaceAndAListNoPointerReachesNeverMoves) {
    TestImage image;
    image.setPointers(1, {kMushroom});
    // Enemies 0xC043-0xC050 (4 records, room 13); free: 3 bytes after them, and a part.
    const FreeMarks marks({{0xC051, 0xC053}, {0xC2AF, 0xC3FF}, {0x24200, 0x242FF}});
    LevelState lvl = levelAt(image.file(), kMushroom);
    ASSERT_EQ(lvl.enemyOfs, 0xC043);
    // The address names 0xC043, where the level's enemies were read, and not the 0xC100 of its map
    // pointer.
    const LevelRoom room(SpaceMap(image.known(), marks), {0x240A5, 0xC043, 7});
    // 13 bytes and the 3 free ones after them make exactly 16.
    EXPECT_TRUE(room.canGrow(lvl, ListKind::Enemies, 16));
    EXPECT_FALSE(room.canGrow(lvl, ListKind::Enemies, 19));
    // The part at 0xC2AF is large enough for 19 bytes and in the same bank, but a list at a fixed
    // place has no target.
    EXPECT_EQ(room.moveTarget(lvl, ListKind::Enemies, 19), std::nullopt);
    EXPECT_EQ(room.refusal(lvl, ListKind::Enemies, 19),
              "no room: 19 bytes needed, 16 in place; object set 7 reads its enemies at "
              "0xC043, so they never move");
    EXPECT_EQ(room.moveTarget(lvl, ListKind::Objects, 200), 0x24200); // its objects may move

    // The 3 bytes behind the list allow 73. For 74 the part at 0x1F000 would be large enough, but
    // a move has to rewrite the pointers to the list, and none is known.
    Plain3 unreached(FreeMarks({{0x1E1BB, 0x1E1BD}, {0x1F000, 0x1F0FF}}), false);
    EXPECT_TRUE(unreached.room->canGrow(unreached.lvl, ListKind::Objects, 73));
    EXPECT_FALSE(unreached.room->canGrow(unreached.lvl, ListKind::Objects, 74));
    EXPECT_EQ(unreached.room->refusal(unreached.lvl, ListKind::Objects, 74),
              "no room: 74 bytes needed, 73 in place; no known pointer reaches this list, so "
              "it can't move");
}

} // namespace
} // namespace smb3::space

#include <gtest/gtest.h>

#include <vector>

#include "level/record_groups.h"
#include "rom/offsets.h"
#include "space/level_room.h"
#include "space/list_moves.h"
#include "space_fixture.h"
#include "support/image_bytes.h"

namespace smb3::space {
namespace {

using fixture::fourByteTable;
using fixture::kHills1;
using fixture::kHills2;
using fixture::kPlain3;
using fixture::kUnderground2;
using fixture::levelAt;
using fixture::mapPointer;
using fixture::nextAreaOf;
using fixture::TestImage;
using level::LevelState;
using test::bytesAt;
using Refs = std::vector<Referrer>;

// File offset of the first byte of a pointer block: the world's count byte.
int32_t blockOf(int world) {
    return rom::offsetTables().pointerCountOfs[static_cast<size_t>(world)];
}
// Pointer i of n: after the count byte, n row bytes, n column bytes, then the enemy
// words and the object words.
int32_t enemyWordOfs(int world, int n, int i) {
    return blockOf(world) + 1 + 2 * n + 2 * i;
}
int32_t objectWordOfs(int world, int n, int i) {
    return blockOf(world) + 1 + 4 * n + 2 * i;
}

int word(const std::vector<uint8_t>& image, int32_t ofs) {
    return image[static_cast<size_t>(ofs)] + 256 * image[static_cast<size_t>(ofs + 1)];
}

// The level grown by the rule over `image` with `marks`; each record given added.
LevelState grown(const TestImage& image, const level::LevelAddress& at, const FreeMarks& marks,
                 const std::vector<level::LevelObject>& objects,
                 const std::vector<level::Enemy>& enemies) {
    LevelState lvl = levelAt(image.file(), at);
    const LevelRoom room(SpaceMap(image.known(), marks), at);
    if (!objects.empty()) {
        EXPECT_TRUE(level::appendRecords(lvl, objects, &room));
    }
    if (!enemies.empty()) {
        EXPECT_TRUE(level::appendRecords(lvl, enemies, &room));
    }
    return lvl;
}

std::vector<uint8_t> applied(const TestImage& image, const LevelWrites& writes) {
    rom::RomFile after = image.file();
    after.apply(writes.patch);
    return after.bytes();
}

TEST(ListMoves, EveryKnownPointerToAMovedListPointsAtItsNewPlaceAndNothingElseIsWritten) {
    // Underground 2 (objects 0x1A060-0x1A087, set 14) from two worlds and as Plain 3's
    // next area; three objects added move it to the free part at 0x1B000.
    TestImage image;
    image.setPointers(1, {kPlain3});
    image.setPointers(2, {kUnderground2});
    image.setPointers(5, {kHills1, kUnderground2});
    const std::vector<level::LevelObject> added = {
        {5, 0, 1, 0x07, 0, false}, {5, 0, 2, 0x07, 0, false}, {6, 1, 3, 0x10, 0, false}};
    const LevelState lvl = grown(image, kUnderground2, FreeMarks({{0x1B000, 0x1B0FF}}), added, {});
    ASSERT_EQ(lvl.headerOfs, 0x1B000);
    const LevelWrites writes = levelWrites(image.file(), fourByteTable(), lvl, kUnderground2);
    EXPECT_EQ(writes.text(), "Objects moved 0x1A060 \u2192 0x1B000; rewrote world 2 pointer 0, "
                             "world 5 pointer 1, next area of 0x1E16C");
    const std::vector<uint8_t>& before = image.bytes();
    const std::vector<uint8_t> after = applied(image, writes);

    // The header and the nine records as they were, the three added, the end byte.
    std::vector<uint8_t> list = bytesAt(before, 0x1A060, 39);
    list.insert(list.end(), {0x05, 0x01, 0x07, 0x05, 0x02, 0x07, 0x26, 0x03, 0x10, 0xFF});
    EXPECT_EQ(bytesAt(after, 0x1B000, 49), list);
    EXPECT_EQ(bytesAt(after, 0x1A060, 40), bytesAt(before, 0x1A060, 40)); // the old bytes stay
    // 0x1B000 is CPU 0xAFF0 in set 14's bank (0x10000 + 0x10 on).
    EXPECT_EQ(word(after, objectWordOfs(2, 1, 0)), 0xAFF0);
    EXPECT_EQ(word(after, objectWordOfs(5, 2, 1)), 0xAFF0);
    EXPECT_EQ(word(after, objectWordOfs(5, 2, 0)), word(before, objectWordOfs(5, 2, 0)));
    EXPECT_EQ(word(after, 0x1E16C), 0xAFF0); // Plain 3's next-area words
    ASSERT_NO_FATAL_FAILURE(
        test::assertUnchangedOutside(before, after,
                                     {{0x1B000, 0x1B031},
                                      {objectWordOfs(2, 1, 0), objectWordOfs(2, 1, 0) + 2},
                                      {objectWordOfs(5, 2, 1), objectWordOfs(5, 2, 1) + 2},
                                      {0x1E16C, 0x1E16E}}));

    const KnownLists known = findKnownLists(rom::RomFile::fromBytes(after), fourByteTable());
    ASSERT_NE(known.listAt(ListKind::Objects, 0x1B000), nullptr);
    EXPECT_EQ(known.listAt(ListKind::Objects, 0x1B000)->referrers,
              (Refs{mapPointer(2, 0), mapPointer(5, 1), nextAreaOf(0x1E16C)}));
    EXPECT_EQ(known.listAt(ListKind::Objects, 0x1A060), nullptr);
}

TEST(ListMoves, AnEnemyListSharedByTwoLevelsMovesForBothWithItsLeadByte) {
    TestImage image;
    image.setPointers(3, {kHills1, {kHills2.objectOfs, kHills1.enemyOfs, 3}});
    // Hills 1's enemies 0xC184-0xC19A (7 records) and one more, into 0xC2AF on.
    const LevelState lvl =
        grown(image, kHills1, FreeMarks({{0xC2AF, 0xC2FF}}), {}, {{0x72, 0x05, 0x06}});
    ASSERT_EQ(lvl.enemyOfs, 0xC2AF);
    const LevelWrites writes = levelWrites(image.file(), fourByteTable(), lvl, kHills1);
    EXPECT_EQ(writes.text(),
              "Enemies moved 0xC184 \u2192 0xC2AF; rewrote world 3 pointer 0, world 3 pointer 1");
    const std::vector<uint8_t>& before = image.bytes();
    const std::vector<uint8_t> after = applied(image, writes);
    std::vector<uint8_t> list = bytesAt(before, 0xC184, 22);
    list.insert(list.end(), {0x72, 0x05, 0x06, 0xFF});
    EXPECT_EQ(bytesAt(after, 0xC2AF, 26), list);
    EXPECT_EQ(word(after, enemyWordOfs(3, 2, 0)), 0xC29F);
    EXPECT_EQ(word(after, enemyWordOfs(3, 2, 1)), 0xC29F);
    ASSERT_NO_FATAL_FAILURE(
        test::assertUnchangedOutside(before, after,
                                     {{0xC2AF, 0xC2C9},
                                      {enemyWordOfs(3, 2, 0), enemyWordOfs(3, 2, 0) + 2},
                                      {enemyWordOfs(3, 2, 1), enemyWordOfs(3, 2, 1) + 2}}));
    worldmap::WorldMap world3;
    world3.curWorld = 3;
    worldmap::readMapPointers(world3, rom::RomFile::fromBytes(after));
    EXPECT_EQ(world3.pointers[0].objectOfs, kHills1.objectOfs);
    EXPECT_EQ(world3.pointers[1].objectOfs, kHills2.objectOfs);
    EXPECT_EQ(world3.pointers[1].enemyOfs, 0xC2AF);
}

TEST(ListMoves, ALevelWhoseNextAreaIsItselfPointsItsOwnHeaderAtItsNewPlaces) {
    TestImage image;
    image.setPointers(1, {kPlain3});
    image.setNextArea(kPlain3.objectOfs, kPlain3);
    const FreeMarks marks({{0x1F000, 0x1F0FF}, {0xC2AF, 0xC2FF}});
    const LevelState lvl =
        grown(image, kPlain3, marks, {{5, 0, 1, 0x07, 0, false}}, {{0x72, 0x05, 0x06}});
    ASSERT_EQ(lvl.headerOfs, 0x1F000);
    ASSERT_EQ(lvl.enemyOfs, 0xC2AF);
    const LevelWrites writes = levelWrites(image.file(), fourByteTable(), lvl, kPlain3);
    EXPECT_EQ(writes.text(),
              "Objects moved 0x1E16C \u2192 0x1F000; rewrote world 1 pointer 0, next area of "
              "0x1F000. Enemies moved 0xC13A \u2192 0xC2AF; rewrote world 1 pointer 0, next "
              "area of 0x1F000");
    const std::vector<uint8_t>& before = image.bytes();
    const std::vector<uint8_t> after = applied(image, writes);
    // Objects at CPU 0xAFF0 of set 1's bank, enemies at 0xC29F.
    std::vector<uint8_t> header = {0xF0, 0xAF, 0x9F, 0xC2};
    const std::vector<uint8_t> rest = bytesAt(before, 0x1E16C + 4, 5);
    header.insert(header.end(), rest.begin(), rest.end());
    EXPECT_EQ(bytesAt(after, 0x1F000, 9), header);
    EXPECT_EQ(std::vector(writes.header.begin(), writes.header.end()), header);
    EXPECT_EQ(bytesAt(after, 0x1E16C, 79), bytesAt(before, 0x1E16C, 79)); // the old level
    const KnownLists known = findKnownLists(rom::RomFile::fromBytes(after), fourByteTable());
    ASSERT_EQ(known.levels.size(), 1u); // itself as its next area: one level
    EXPECT_EQ(known.levels[0].objectOfs, 0x1F000);
    EXPECT_EQ(known.levels[0].referrers, (Refs{mapPointer(1, 0), nextAreaOf(0x1F000)}));
}

TEST(ListMoves, ANextAreaTheEditsPointedElsewhereKeepsTheirValue) {
    // Plain 3 is its own next area in the image; the edits point its next-area objects
    // at Hills 1 (set 3, CPU 0xA000) and leave the enemy word at its own enemies.
    TestImage image;
    image.setPointers(1, {kPlain3});
    image.setNextArea(kPlain3.objectOfs, kPlain3);
    const FreeMarks marks({{0x1F000, 0x1F0FF}, {0xC2AF, 0xC2FF}});
    LevelState lvl =
        grown(image, kPlain3, marks, {{5, 0, 1, 0x07, 0, false}}, {{0x72, 0x05, 0x06}});
    lvl.header[0] = 0x00;
    lvl.header[1] = 0xA0;
    lvl.header[6] = static_cast<uint8_t>((lvl.header[6] & 0xF0) | 3);
    const LevelWrites writes = levelWrites(image.file(), fourByteTable(), lvl, kPlain3);
    EXPECT_EQ(writes.text(), "Objects moved 0x1E16C \u2192 0x1F000; rewrote world 1 pointer 0. "
                             "Enemies moved 0xC13A \u2192 0xC2AF; rewrote world 1 pointer 0, "
                             "next area of 0x1F000");
    const std::vector<uint8_t> after = applied(image, writes);
    // The objects word as the edits set it; the enemy word at the enemies' new place.
    EXPECT_EQ(bytesAt(after, 0x1F000, 4), (std::vector<uint8_t>{0x00, 0xA0, 0x9F, 0xC2}));
    EXPECT_EQ(after[0x1F000 + 6] & 0x0F, 3);
}

TEST(ListMoves, ALevelThatDidNotMoveWritesItsRecordsAndAHeaderOnlyWhereItDiffers) {
    TestImage image;
    image.setPointers(1, {kPlain3});
    LevelState lvl = levelAt(image.file(), kPlain3);
    lvl.objects[0].column = 0x33;
    LevelWrites writes = levelWrites(image.file(), fourByteTable(), lvl, kPlain3);
    EXPECT_TRUE(writes.moves.empty());
    EXPECT_EQ(writes.text(), "");
    EXPECT_EQ(writes.patch.writes(), level::levelRecordWrites(lvl).writes());
    lvl.header[5] ^= 1;
    writes = levelWrites(image.file(), fourByteTable(), lvl, kPlain3);
    ASSERT_EQ(writes.patch.writes().size(), level::levelRecordWrites(lvl).writes().size() + 9);
    EXPECT_EQ(writes.patch.writes()[5], (std::pair<int64_t, uint8_t>{0x1E16C + 5, lvl.header[5]}));
}

TEST(ListMoves, TheWorldInMemoryPointsAtTheNewPlacesAsTheImageDoes) {
    const std::vector<ListMove> moves = {{ListKind::Objects, 0x1A060, 0x1B000, {}},
                                         {ListKind::Enemies, 0xC2A4, 0xC2AF, {}}};
    worldmap::WorldMap map;
    map.curWorld = 2;
    map.pointers.push({0xC2A4, 0x1A060, 0, 14, 0x10, 0}); // both lists
    map.pointers.push({0xC100, 0x1A060, 0, 1, 0x20, 0});  // set 1 reads 0x1A060 in no list
    map.pointers.push({0xC2A4, 0x240A5, 0, 7, 0x30, 0});  // set 7 reads its enemies at 0xC043
    map.pointers.push({0xC2A4, 0x20010, 0, 3, 0x40, 0});
    ASSERT_TRUE(pointAtMoves(map, moves));
    EXPECT_EQ(map.pointers[0].objectOfs, 0x1B000);
    EXPECT_EQ(map.pointers[0].enemyOfs, 0xC2AF);
    EXPECT_EQ(map.pointers[1].objectOfs, 0x1A060);
    EXPECT_EQ(map.pointers[2].enemyOfs, 0xC2A4);
    EXPECT_EQ(map.pointers[3].enemyOfs, 0xC2AF);
    EXPECT_EQ(map.pointers[3].objectOfs, 0x20010);
    worldmap::WorldMap nine = map;
    nine.curWorld = 9; // its pointers lead to worlds
    nine.pointers[0] = {0xC2A4, 0x1A060, 0, 14, 0x10, 0};
    EXPECT_FALSE(pointAtMoves(nine, moves));
    EXPECT_EQ(nine.pointers[0].objectOfs, 0x1A060);
}

} // namespace
} // namespace smb3::space

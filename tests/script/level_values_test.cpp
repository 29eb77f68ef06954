// Levels read from an image as values and put back with Save's writes.
#include <gtest/gtest.h>

#include "level/level_data.h"
#include "script_fixture.h"
#include "support/image_bytes.h"

namespace smb3::script::test {
namespace {

using level::Enemy;
using level::LevelObject;

// A short level written byte by byte over the demo's world 1 pointer 0 (object set 1):
// two objects, the second of a kind with a length byte, and one enemy.
const std::vector<uint8_t> kHeader = {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x00};
// A record's first byte holds the bank in its top three bits and the row in the low five, so 0x14
// is bank 0, row 20. The second byte is the column and the third the type.
const std::vector<uint8_t> kObjects = {0x14, 0x03, 0x00,       // bank 0 row 20, x 3, type 00
                                       0x0E, 0x1E, 0xC2, 0x05, // bank 0 row 14, x 30, C2, length 5
                                       0xFF};
// Behind the lead byte an enemy is type, column, row: 0x72 at column 0x0E = 14 and row 0x17 = 23.
const std::vector<uint8_t> kEnemies = {0x01, 0x72, 0x0E, 0x17, 0xFF}; // lead byte, Goomba

// The base constructor has already written the plain demo image, so the file is written again
// after the change. The tests compare both memory and disk with original, which therefore has to
// match the file. The 9 header bytes from 0x1E010 put the first object at 0x1E019.
struct HandWrittenLevel : ScriptFixture {
    HandWrittenLevel() {
        std::vector<uint8_t> image = original;
        std::copy(kHeader.begin(), kHeader.end(), image.begin() + 0x1E010);
        std::copy(kObjects.begin(), kObjects.end(), image.begin() + 0x1E019);
        std::copy(kEnemies.begin(), kEnemies.end(), image.begin() + 0xC100);
        original = image;
        smb3::test::writeFile(path, image);
    }
};

TEST(ScriptLevels, ReadTheRecordsTheImageHoldsAsValues) {
    HandWrittenLevel f;
    Image image = f.open();
    // The level is named by its header offset, enemy offset and object set. The set can't be left
    // out, as it decides which object types have a length byte.
    const auto lvl = image.levelAt({0x1E010, 0xC100, 1});
    ASSERT_TRUE(lvl.ok()) << lvl.failure().message;
    EXPECT_EQ(std::vector<uint8_t>(lvl->header.begin(), lvl->header.end()), kHeader);
    const std::vector<LevelObject> objects = {{20, 0, 3, 0x00, 0, false},
                                              {14, 0, 30, 0xC2, 5, true}};
    EXPECT_EQ(lvl->objects, objects);
    EXPECT_EQ(lvl->enemies, (std::vector<Enemy>{{0x72, 14, 23}}));
    // The room is what each list takes in place, end byte included: 3 + 4 + 1 = 8 bytes for the
    // objects and 3 + 1 = 4 for the enemy, whose lead byte isn't counted.
    EXPECT_EQ(lvl->room, (ListRoom{8, 4}));
    // The same level behind its map pointer.
    const auto pointed = image.level(1, 0);
    ASSERT_TRUE(pointed.ok());
    EXPECT_EQ(*pointed, *lvl);
}

TEST(ScriptLevels, PutWritesTheRecordsAsSaveDoesEnemiesInColumnOrder) {
    HandWrittenLevel f;
    Image image = f.open();
    auto lvl = image.levelAt({0x1E010, 0xC100, 1});
    lvl->header[4] = 0x02;
    // Two 3-byte objects in place of the two: one byte of the list's 8 stays as it was.
    lvl->objects = {{26, 1, 0x40, 0x10, 0, false}, {2, 0, 0x41, 0x11, 0, false}};
    ASSERT_FALSE(image.put(*lvl).has_value());
    std::vector<uint8_t> expected = f.original;
    expected[0x1E014] = 0x02;
    // Row 26 in bank 1 packs to 0x20 + 0x1A = 0x3A, and row 2 in bank 0 to 0x02. These 7 bytes
    // fill 0x1E019 to 0x1E01F, so 0x1E020 keeps the old end byte FF.
    const std::vector<uint8_t> records = {0x3A, 0x40, 0x10, 0x02, 0x41, 0x11, 0xFF};
    std::copy(records.begin(), records.end(), expected.begin() + 0x1E019);
    EXPECT_EQ(image.bytes().bytes(), expected);
    EXPECT_TRUE(image.modified());
    EXPECT_EQ(f.onDisk(), f.original); // nothing is written before save
}

TEST(ScriptLevels, PutSortsTheEnemiesByColumnAsSaveDoes) {
    ScriptFixture f;
    Image image = f.open();
    auto lvl = image.level(1, 0); // 12 enemies from 0xC101, the first in column 14
    ASSERT_TRUE(lvl.ok());
    // No column is higher than 0xFF, so the first enemy has to move to the end of the list. The
    // value is accepted although FF also ends a list, as it stands inside a record and not at its
    // start.
    lvl->enemies[0].column = 0xFF;
    ASSERT_FALSE(image.put(*lvl).has_value());
    const std::vector<uint8_t>& after = image.bytes().bytes();
    // The other 11 enemies move down by one 3-byte record, 33 bytes from 0xC104 to 0xC101, and the
    // changed one lands behind them at 0xC101 + 33 = 0xC122.
    EXPECT_EQ(smb3::test::bytesAt(after, 0xC101, 33), smb3::test::bytesAt(f.original, 0xC104, 33));
    EXPECT_EQ(smb3::test::bytesAt(after, 0xC122, 3), (std::vector<uint8_t>{0x72, 0xFF, 0x17}));
    // The 12 records take 36 bytes, from 0xC101 up to but not including 0xC125, so the end byte
    // there has to stay. A fatal failure inside a helper leaves only the helper; the macro makes
    // it end the test as well.
    ASSERT_NO_FATAL_FAILURE(
        smb3::test::assertUnchangedOutside(f.original, after, {{0xC101, 0xC125}}));
}

struct RoomCase {
    const char* what;
    int extraObjects;
    int extraEnemies;
    const char* message;
};

// The lists fill their room exactly, so one 3-byte record more is too much: 8 + 3 = 11 bytes of
// objects or 4 + 3 = 7 of enemies. With no free part in the bank to take the list, put has to
// refuse, and the message opens with the list at fault.
TEST(ScriptLevels, PutRefusesWholeAListThatTakesMoreThanItsRoom) {
    const RoomCase cases[] = {
        {"an object more", 1, 0,
         "objects: No room for 3 objects in the list of the level at 0x1E010 (11 bytes needed, 8 "
         "in place, no free part in the bank 0x1E010-0x2000F). Delete records first, or mark "
         "free bytes in its bank (Free space)."},
        {"an enemy more", 0, 1,
         "enemies: No room for 2 enemies in the list of the level at 0x1E010 (7 bytes needed, 4 "
         "in place, no free part in the bank 0xC010-0xE00F). Delete records first, or mark "
         "free bytes in its bank (Free space)."},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.what);
        HandWrittenLevel f;
        Image image = f.open();
        auto lvl = image.levelAt({0x1E010, 0xC100, 1});
        lvl->header[4] = 0x02; // would be written too, if the lists had room
        // A count of 0 inserts nothing, so the same two lines serve both cases.
        lvl->objects.insert(lvl->objects.end(), c.extraObjects, LevelObject{1, 0, 2, 0x00});
        lvl->enemies.insert(lvl->enemies.end(), c.extraEnemies, Enemy{0x72, 1, 1});
        const Refusal refusal = image.put(*lvl);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->kind, FailureKind::Room);
        EXPECT_EQ(refusal->message, c.message);
        // The header change was valid by itself, so its absence here shows that a refused put
        // leaves nothing behind.
        EXPECT_EQ(image.bytes().bytes(), f.original);
    }
}

TEST(ScriptLevels, PutNamesTheFirstRecordFieldAtFault) {
    // Each object replaces the second one, which is why the messages name objects[1]. In the third
    // case row 31 in bank 7 packs to 7 x 32 + 31 = 255, the byte FF, at the start of a record,
    // where it would be read as the end of the list.
    const struct {
        LevelObject object;
        const char* message;
    } cases[] = {
        {{14, 0, 30, 0xC2, 0, false},
         "objects[1].length: missing: objects of bank 0 type 0xC2 in object set 1 have a length "
         "byte"},
        {{20, 0, 3, 0x00, 7, true},
         "objects[1].length: objects of bank 0 type 0x00 in object set 1 have no length byte"},
        {{31, 7, 3, 0x00, 0, false},
         "objects[1].y: 0x1F in bank 7 makes the byte FF, which would end the list there"},
        {{20, 8, 3, 0x00, 0, false}, "objects[1].bank: 8 is not between 0 and 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        HandWrittenLevel f;
        Image image = f.open();
        auto lvl = image.levelAt({0x1E010, 0xC100, 1});
        lvl->objects[1] = c.object;
        const Refusal refusal = image.put(*lvl);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->kind, FailureKind::Value);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(image.bytes().bytes(), f.original);
    }
}

// The two refusals differ in kind: a pointer that exists but leads to no level gives Level, and a
// pointer number out of range gives Value. World 1 numbers its 8 pointers from 0 to 7, so 8 is the
// first one beyond.
TEST(ScriptLevels, World9PointersAndSetsWithoutLevelsAreNoLevels) {
    ScriptFixture f;
    Image image = f.open();
    const auto world9 = image.level(9, 0);
    ASSERT_FALSE(world9.ok());
    EXPECT_EQ(world9.failure().kind, FailureKind::Level);
    EXPECT_EQ(world9.failure().message, "pointer 0 of world 9 leads to no level: world 9's "
                                        "pointers lead to worlds, not levels");
    const auto beyond = image.level(1, 8);
    ASSERT_FALSE(beyond.ok());
    EXPECT_EQ(beyond.failure().kind, FailureKind::Value);
    EXPECT_EQ(beyond.failure().message, "world 1 has 8 map pointers, so no pointer 8");
}

} // namespace
} // namespace smb3::script::test

/*
 * Exports levels of the demo image as JSON text, edits that text by string replacement, imports it
 * and compares the image with the demo's bytes. An import answers with an empty string when it
 * worked and otherwise with a message that names the field at fault. The record strings near the
 * top must match both the exporter's exact spelling and the demo's data, because the edits look
 * for them literally.
 */
#include "game/object_sets.h"
#include "text_fixture.h"

namespace smb3::textio::test {
namespace {

using demo::test::demo;

// The first Plain level of the demo: header at 0x1E010, 86 objects (15 of 3 bytes
// before the first of 4), 12 enemies from 0x0C100.
const demo::DemoLevel& plain() {
    // A negative index would become a huge size_t here, so at() would throw instead of reading
    // outside the list.
    return demo().description.levels.at(
        static_cast<size_t>(demo().description.firstLevelOfSet(game::kPlainSet)));
}

const std::string kObject0 =
    "{\"bank\": \"0x0\", \"type\": \"0x00\", \"x\": \"0x03\", \"y\": \"0x14\"}";
const std::string kObject15Tail = "\"x\": \"0x30\", \"y\": \"0x18\", \"length\": \"0x02\"}";
// The comma and line break before the record belong to the string, so replacing it with nothing
// leaves a valid list.
const std::string kLastObject = ",\n    {\"bank\": \"0x0\", \"type\": \"0xF1\", \"x\": \"0x94\", "
                                "\"y\": \"0x10\"}";
const std::string kEnemy0 = "{\"type\": \"0x72\", \"x\": \"0x0E\", \"y\": \"0x17\"}";
// Starts with its comma too, so it can follow kLastObject directly. With no length it takes three
// bytes.
const std::string kNewObject = ",\n    {\"bank\": \"0x0\", \"type\": \"0x00\", \"x\": \"0x9E\", "
                               "\"y\": \"0x14\"}";

std::vector<uint8_t> imageWith(std::initializer_list<std::pair<int32_t, uint8_t>> bytes) {
    std::vector<uint8_t> image = demo().image;
    for (const auto& [ofs, value] : bytes)
        image[static_cast<size_t>(ofs)] = value;
    return image;
}

TEST(LevelText, ExportImportExportOfEveryLevelChangesNoByteAndGivesTheSameText) {
    TextFixture f;
    ASSERT_FALSE(demo().description.levels.empty());
    for (const demo::DemoLevel& l : demo().description.levels) {
        const std::string text = f.level(l);
        ASSERT_EQ(f.import(text), "") << l.name;
        EXPECT_TRUE(f.image() == demo().image) << l.name;
        EXPECT_EQ(f.level(l), text) << l.name;
    }
}

TEST(LevelText, WritesTheAddressHeaderAndOneRecordALine) {
    TextFixture f;
    ASSERT_EQ(plain().headerOfs, 0x1E010);
    const std::string text = f.level(plain());
    // With start position 0, rfind can match only at the beginning, so this tests for a prefix and
    // leaves the rest of headerText open.
    EXPECT_EQ(text.rfind("{\n  \"objectOffset\": \"0x1E010\",\n  \"enemyOffset\": \"0x0C100\",\n"
                         "  \"objectSet\": \"0x1\",\n  \"header\": [\"0xBE\", \"0xA0\", \"0xF2\", "
                         "\"0xC1\", \"0xA9\", \"0x00\", \"0x08\", \"0x01\", \"0x81\"],\n"
                         "  \"headerText\": \"graphic set 1 (Plain), ",
                         0),
              0u);
    EXPECT_NE(text.find("\"objects\": [\n    " + kObject0 + ",\n"), std::string::npos);
    EXPECT_NE(text.find("\"type\": \"0x62\", " + kObject15Tail), std::string::npos);
    EXPECT_NE(text.find("\"enemies\": [\n    " + kEnemy0 + ",\n"), std::string::npos);
}

TEST(LevelText, AnEditedRecordWritesOnlyItsByteAndShowsAsOneChangedLine) {
    const int32_t h = plain().headerOfs, e = plain().enemyOfs;
    struct Case {
        std::string from, to;
        int32_t fileOfs;
        uint8_t value;
    };
    // An object is stored after the 9 header bytes as y with bank, then x, type and, for some,
    // length. Object 15 follows 15 records of 3 bytes, so its length is at h + 9 + 45 + 3, which
    // is 0x1E049. The enemy records begin one byte after e, each as type, x and y.
    const Case cases[] = {
        {kObject0, replaced(kObject0, "0x03", "0x04"), h + 9 + 1, 0x04},
        {kObject0, replaced(kObject0, "0x14", "0x15"), h + 9, 0x15},
        {kObject15Tail, replaced(kObject15Tail, "0x02", "0x05"), h + 9 + 15 * 3 + 3, 0x05},
        {kEnemy0, replaced(kEnemy0, "0x72", "0x70"), e + 1, 0x70},
        {kEnemy0, replaced(kEnemy0, "0x17", "0x16"), e + 3, 0x16},
    };
    for (const Case& c : cases) {
        TextFixture f;
        const std::string before = f.level(plain());
        ASSERT_EQ(f.import(replaced(before, c.from, c.to)), "") << c.to;
        EXPECT_TRUE(f.image() == imageWith({{c.fileOfs, c.value}})) << c.to;
        EXPECT_EQ(changedLines(before, f.level(plain())).size(), 2u) << c.to;
    }
}

TEST(LevelText, AShorterListGetsItsEndByteEarlierAndKeepsTheBytesAfterIt) {
    TextFixture f;
    const std::string text = f.level(plain());
    ASSERT_EQ(f.import(replaced(text, kLastObject, "")), "");
    // The last object takes 3 bytes, so the end byte moves 3 back. The other two bytes of the old
    // record and the old end byte stay as they were.
    EXPECT_TRUE(f.image() == imageWith({{plain().objectEndOfs - 3, 0xFF}}));

    TextFixture g;
    // The position found in text holds for g as well, since text was exported before f's import
    // changed anything.
    const std::string noEnemies =
        g.level(plain()).substr(0, text.find("\"enemies\": [")) + "\"enemies\": []\n}\n";
    ASSERT_EQ(g.import(noEnemies), "");
    // An empty list has its end byte where the first enemy's type was; the byte at enemyOfs itself
    // is not touched.
    EXPECT_TRUE(g.image() == imageWith({{plain().enemyOfs + 1, 0xFF}}));
    EXPECT_EQ(g.level(plain()), noEnemies);
}

TEST(LevelText, ARecordMayTakeTheRoomAnotherLeft) {
    TextFixture f;
    // Three bytes go at the front and three come at the end, so the list keeps its length and the
    // end byte its place. The new record starts 3 bytes before that, with x as its second byte, at
    // objectEndOfs - 2.
    const std::string text = replaced(replaced(f.level(plain()), kObject0 + ",\n    ", ""),
                                      kLastObject, kLastObject + kNewObject);
    ASSERT_EQ(f.import(text), "");
    EXPECT_EQ(f.level(plain()), text);
    EXPECT_EQ(f.image()[static_cast<size_t>(plain().objectEndOfs)], 0xFF);
    EXPECT_EQ(f.image()[static_cast<size_t>(plain().objectEndOfs - 2)], 0x9E);
}

TEST(LevelText, RefusalsNameTheFirstOffendingFieldAndWriteNothing) {
    // Counts from the first object through the end byte. The demo's list fills this room, so one
    // more record can't fit; the enemy list likewise has 12 * 3 + 1 = 37 bytes.
    const int room = plain().objectEndOfs - plain().headerOfs - 9 + 1;
    const std::string lastEnemy = "{\"type\": \"0x41\", \"x\": \"0x9C\", \"y\": \"0x14\"}";
    struct Case {
        std::string from, to;
        std::string says;
    };
    // Bank and y share a byte: 7 << 5 is 0xE0, and with 0x1F it gives 0xFF, the end mark. The
    // largest offset for a header is 0x60010 - 9 = 0x60007. The bank of set 3 starts at 0xA000 +
    // 0x10 + 0x16000 = 0x20010, so changing the set alone puts the old offset outside.
    const Case cases[] = {
        {kLastObject, kLastObject + kNewObject,
         "objects[86]: doesn't fit: the object list has room for " + std::to_string(room) +
             " bytes, its end byte included"},
        {lastEnemy, lastEnemy + ", " + lastEnemy,
         "enemies[12]: doesn't fit: the enemy list has room for 37 bytes"},
        {kObject0, replaced(kObject0, "}", ", \"length\": \"0x01\"}"),
         "objects[0].length: objects of bank 0 type 0x00 in object set 1 have no length byte"},
        {kObject15Tail, replaced(kObject15Tail, ", \"length\": \"0x02\"", ""),
         "objects[15].length: missing: objects of bank 2 type 0x62"},
        {kObject0, "{\"bank\": \"0x7\", \"type\": \"0x00\", \"x\": \"0x03\", \"y\": \"0x1F\"}",
         "objects[0].y: 0x1F in bank 7 makes the byte FF"},
        {kObject0, replaced(kObject0, "0x14", "0x20"), "objects[0].y: 0x20 is not between"},
        {kObject0, replaced(kObject0, "\"x\"", "\"X\""), "objects[0].X: no such field here"},
        {kEnemy0, replaced(kEnemy0, "0x72", "0xFF"), "enemies[0].type: 0xFF would end the list"},
        {", \"0x81\"]", "]", "header: there must be 9 of them, not 8"},
        {"\"0xA9\", \"0x00\"", "\"0x1A9\", \"0x00\"", "header[4]: a byte is 0x00 to 0xFF"},
        {"\"objectOffset\": \"0x1E010\"", "\"objectOffset\": \"0x60010\"",
         "objectOffset 0x60010 is outside where a 9-byte level header fits in the image, "
         "0x0-0x60007"},
        // Set 1 (Plain) maps its objects from 0xA000 + 0x10 + 0x14000 on.
        {"\"objectOffset\": \"0x1E010\"", "\"objectOffset\": \"0x20010\"",
         "objectOffset 0x20010 is outside the bank of object set 1 (Plain), 0x1E010-0x2000F"},
        {"\"objectOffset\": \"0x1E010\"", "\"objectOffset\": \"0x1E00F\"",
         "objectOffset 0x1E00F is outside the bank of object set 1 (Plain), 0x1E010-0x2000F"},
        {"\"objectSet\": \"0x1\",", "\"objectSet\": \"0x3\",",
         "objectOffset 0x1E010 is outside the bank of object set 3 (Hills), 0x20010-0x2200F"},
        {"\"objectSet\": \"0x1\",", "\"objectSet\": \"0x1\", \"music\": 3,",
         "music: no such field here"},
    };
    for (const Case& c : cases) {
        TextFixture f;
        const std::string got = f.import(replaced(f.level(plain()), c.from, c.to));
        EXPECT_EQ(got.rfind(c.says, 0), 0u) << c.says << "\n  got: " << got;
        // A refused import must leave no partial edit behind, even when the fault is in a late
        // record.
        EXPECT_TRUE(f.image() == demo().image) << c.says;
    }
}

TEST(LevelText, ObjectSetSevenReadsItsEnemiesFromItsOwnPlace) {
    TextFixture f;
    const auto& d = demo().description;
    const demo::DemoLevel& house =
        d.levels.at(static_cast<size_t>(d.firstLevelOfSet(game::kMushroomSet)));
    const std::string text = f.level(house);
    EXPECT_NE(text.find("\"enemyOffset\": \"0x0C043\""), std::string::npos);
    // 0x0C100 is the enemy address of the Plain level, so the refusal comes from the object set
    // and not from an offset outside the image.
    const std::string got =
        f.import(replaced(text, "\"enemyOffset\": \"0x0C043\"", "\"enemyOffset\": \"0x0C100\""));
    EXPECT_EQ(got, "enemyOffset: levels of object set 7 read their enemies from 0x0C043");
}

TEST(LevelText, ExportRefusesAnAddressOutsideTheImageOrAnUnknownSet) {
    TextFixture f;
    auto file = f.open();
    // The image is 0x60010 bytes long. A header at 0x60008 would need the bytes up to 0x60010, one
    // past the last, and an enemy block at 0x60010 would start just past the end.
    const struct {
        level::LevelAddress at;
        const char* says;
    } cases[] = {
        {{0x60008, 0xC100, 1},
         "the level header at 0x60008 lies outside the image (393,232 bytes)"},
        // The header's end would pass the largest int.
        {{0x7FFFFFFF, 0xC100, 1},
         "the level header at 0x7FFFFFFF lies outside the image (393,232 bytes)"},
        {{0x7FFFFFF8, 0xC100, 1},
         "the level header at 0x7FFFFFF8 lies outside the image (393,232 bytes)"},
        {{0x1E010, 0x60010, 1},
         "the enemy block at 0x60010 lies outside the image (393,232 bytes)"},
        {{0x1E010, 0xC100, 16}, "object set 16 is not one of 0 to 15"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(exportLevel(file, c.at, f.fourByteTable, error)) << c.says;
        EXPECT_EQ(error, c.says);
    }
}

} // namespace
} // namespace smb3::textio::test

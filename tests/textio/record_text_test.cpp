/*
 * Checks the JSON text that copied objects and enemies are written as, the reading of pasted text
 * back into records, and the moving of records to a chosen block. Objects are read for a given
 * object set with a table that tells which types have a length byte, so whether a length must be
 * there depends on both. A failed read gives no value and leaves the reason in the error string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textio/record_text.h"

using namespace smb3;
using namespace smb3::textio;

namespace {

level::FourByteTable tableWithC2() {
    // The braces set all entries to false, so in these tests just one set, bank and type asks for
    // a length.
    level::FourByteTable t{};
    t[1][0][0xC2] = true; // bank 0 type C2 has a length byte in object set 1
    return t;
}

} // namespace

TEST(CopiedText, IsTheExportFormOneRecordALine) {
    // The fields are y, bank, x, type, length and whether there is a length byte: 14 comes out as
    // y 0x0E, and 0x1E as x. The first object has no length byte, so its text has no length field.
    const level::LevelObject objects[] = {{14, 0, 0x1E, 0x07, 0, false},
                                          {20, 0, 0x04, 0xC2, 3, true}};
    EXPECT_EQ(copiedObjectsText(1, objects),
              "{\"objectSet\": \"0x1\", \"objects\": [\n"
              "  {\"bank\": \"0x0\", \"type\": \"0x07\", \"x\": \"0x1E\", \"y\": \"0x0E\"},\n"
              "  {\"bank\": \"0x0\", \"type\": \"0xC2\", \"x\": \"0x04\", \"y\": \"0x14\", "
              "\"length\": \"0x03\"}\n"
              "]}\n");
    const level::Enemy enemies[] = {{0x72, 0x1F, 0x14}};
    EXPECT_EQ(copiedEnemiesText(enemies),
              "{\"enemies\": [\n  {\"type\": \"0x72\", \"x\": \"0x1F\", \"y\": \"0x14\"}\n]}\n");
}

TEST(PastedText, ReadsCopiesExportsAndHandWrittenText) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<level::LevelObject> objects;
    };
    // The export case passes with a header of one byte, so a paste doesn't hold the header to the
    // nine bytes an import asks for. Plain numbers are decimal: type 16 is 0x10.
    const Case cases[] = {
        {"a copy",
         "{\"objectSet\": \"0x1\", \"objects\": [\n"
         "  {\"bank\": \"0x0\", \"type\": \"0xC2\", \"x\": \"0x04\", \"y\": \"0x14\", "
         "\"length\": \"0x03\"}\n]}\n",
         {{20, 0, 4, 0xC2, 3, true}}},
        {"an export",
         "{\"objectOffset\": \"0x1E010\", \"enemyOffset\": \"0x0C100\", \"objectSet\": \"0x1\","
         " \"header\": [\"0x00\"], \"headerText\": \"x\", \"objects\": ["
         "{\"bank\": \"0x2\", \"type\": \"0x13\", \"x\": \"0x10\", \"y\": \"0x05\"}],"
         " \"enemies\": []}",
         {{5, 2, 16, 0x13, 0, false}}},
        {"by hand, no object set, plain numbers",
         "{\"objects\": [{\"bank\": 1, \"type\": 16, \"x\": 3, \"y\": 4}, "
         "{\"bank\": 0, \"type\": 7, \"x\": 9, \"y\": 2}]}",
         {{4, 1, 3, 0x10, 0, false}, {2, 0, 9, 0x07, 0, false}}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto got = readPastedObjects(c.text, 1, tableWithC2(), error);
        ASSERT_TRUE(got.has_value()) << c.name << ": " << error;
        EXPECT_EQ(*got, c.objects) << c.name;
    }
    std::string error;
    const auto enemies = readPastedEnemies(
        "{\"enemies\": [{\"type\": \"0x90\", \"x\": \"0x02\", \"y\": 7}]}", error);
    ASSERT_TRUE(enemies.has_value()) << error;
    EXPECT_EQ(*enemies, (std::vector<level::Enemy>{{0x90, 2, 7}}));
}

TEST(PastedText, RefusalsNameTheFirstOffendingField) {
    struct Case {
        const char* name;
        const char* text;
        bool enemies;
        const char* error;
    };
    // Two cases have an empty list as a second fault and fix which one is named: a wrong objectSet
    // and an unknown field both come before it.
    const Case cases[] = {
        {"no JSON", "hello", false, "line 1, column 1: "},
        {"another object set", "{\"objectSet\": \"0x3\", \"objects\": []}", false,
         "objectSet: the objects are of object set 3, this level's is object set 1"},
        {"no objects field", "{\"enemies\": []}", false, "objects: missing"},
        {"an empty list", "{\"objects\": []}", false, "objects: holds no record to paste"},
        {"a missing length byte",
         "{\"objects\": [{\"bank\": 0, \"type\": \"0xC2\", \"x\": 1, \"y\": 2}]}", false,
         "objects[0].length: missing: objects of bank 0 type 0xC2 in object set 1 have a length "
         "byte"},
        {"an unknown field", "{\"objects\": [], \"colour\": 3}", false,
         "colour: no such field here"},
        {"an enemy of type FF", "{\"enemies\": [{\"type\": \"0xFF\", \"x\": 1, \"y\": 2}]}", true,
         "enemies[0].type: 0xFF would end the list there"},
        {"an enemy without y", "{\"enemies\": [{\"type\": \"0x72\", \"x\": 1}]}", true,
         "enemies[0].y: missing"},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool read = c.enemies
                              ? readPastedEnemies(c.text, error).has_value()
                              : readPastedObjects(c.text, 1, tableWithC2(), error).has_value();
        EXPECT_FALSE(read) << c.name;
        // Cut to the length of the expected text, so a case may give just the start of a message,
        // as the one without JSON does.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.name << ": " << error;
    }
}

TEST(PastedText, RecordsLandWithTheirSmallestColumnAndRowOnTheBlock) {
    struct Case {
        const char* name;
        int column, row;
        bool placed;
        std::vector<level::Enemy> after;
    };
    // Enemies at (10, 8), (12, 5) and (11, 9): smallest column 10, smallest row 5.
    const Case cases[] = {
        {"inside", 0, 0, true, {{1, 0, 3}, {2, 2, 0}, {3, 1, 4}}},
        {"at the right edge", 253, 20, true, {{1, 253, 23}, {2, 255, 20}, {3, 254, 24}}},
        {"one column too far", 254, 20, false, {{1, 10, 8}, {2, 12, 5}, {3, 11, 9}}},
        {"one row too low", 0, 23, false, {{1, 10, 8}, {2, 12, 5}, {3, 11, 9}}},
    };
    for (const Case& c : cases) {
        // Built anew for each case because placing changes the list itself.
        std::vector<level::Enemy> records = {{1, 10, 8}, {2, 12, 5}, {3, 11, 9}};
        EXPECT_EQ(placeRecordsAt(records, c.column, c.row), c.placed) << c.name;
        // At the right edge, 253 + (12 - 10) = 255 still fits; from 254 the same record would land
        // on 256. A refusal must leave all the records where they were, not only the one that
        // doesn't fit.
        EXPECT_EQ(records, c.after) << c.name;
    }
}

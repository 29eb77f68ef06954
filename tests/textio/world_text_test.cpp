/*
 * Checks the text form of a world map from both sides: export must write a fixed layout, and
 * importing that text must reproduce the image byte for byte. The edit cases export a world from a
 * TextFixture, change one spot with replaced, import the result and compare the whole image with
 * the demo's, either with one byte changed or untouched after a refusal. The constants at the top
 * are pieces of world 1's export that the edits search for.
 */
#include "text_fixture.h"

namespace smb3::textio::test {
namespace {

using demo::test::demo;

// kRow1 is the second row of the first screen, layout[0][1]. The two records stop before their
// closing brace, so an edit inside them leaves the later fields as exported.
const std::string kRow1 = "\"B4 42 42 42 42 42 42 BB 42 42 42 42 84 85 86 B4\"";
const std::string kPointer0 = "{\"row\": \"0x02\", \"column\": \"0x04\", \"objectSet\": \"0x1\"";
const std::string kSprite0 = "{\"x\": \"0x0A0\", \"y\": \"0x40\", \"type\": \"0x03\"";

TEST(WorldText, ExportImportExportOfEveryWorldChangesNoByteAndGivesTheSameText) {
    // One fixture serves all nine worlds, so a byte changed by one import would still show in the
    // later comparisons.
    TextFixture f;
    for (int w = 1; w <= 9; ++w) {
        const std::string text = f.world(w);
        ASSERT_EQ(f.import(text), "") << "world " << w;
        EXPECT_TRUE(f.image() == demo().image) << "world " << w;
        EXPECT_EQ(f.world(w), text) << "world " << w;
    }
}

TEST(WorldText, WritesNumbersInHexAndOneRecordALine) {
    TextFixture f;
    const std::string text = f.world(1);
    EXPECT_EQ(text.rfind("{\n  \"world\": 1,\n  \"screens\": 1,\n  \"layout\": [\n    [\n      "
                         "\"B4 B4 B4 B4 B4 BB BB B4",
                         0),
              0u);
    EXPECT_NE(text.find("\n    " + kPointer0 +
                        ", \"objectSetName\": \"Plain\", \"objectOffset\": \"0x1E010\", "
                        "\"enemyOffset\": \"0x0C100\"},\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n    " + kSprite0 +
                        ", \"typeName\": \"Hammer brother\", \"item\": \"0x03\", \"itemName\": "
                        "\"Leaf\"},\n"),
              std::string::npos);
    EXPECT_NE(f.world(9).find("\"sprites\": []\n}\n"), std::string::npos);
}

TEST(WorldText, AnEditedFieldWritesOnlyItsByteAndShowsAsOneChangedLine) {
    const demo::DemoWorld& w1 = demo().description.worlds[0];
    const demo::DemoWorld& w2 = demo().description.worlds[1];
    const int n = static_cast<int>(w1.pointers.size());
    const std::string w2Screen1Row2 = "\"05 45 44 43 43 43 43 43 69 45 06 45 44 43 43 B4\"";
    struct Case {
        int world;
        std::string from, to;
        int32_t fileOfs;
        uint8_t value;
    };
    // A screen is 9 rows of 16 bytes, so screen 1, row 2, byte 1 lies at 144 + 32 + 1 = 177. A
    // pointer block has one leading byte, then n bytes of row and set, n columns, 2n further bytes
    // and the object words, low byte first; hence 1 + n for the first column and 1 + 4n for the
    // first object word.
    const Case cases[] = {
        {1, kRow1, "\"B5" + kRow1.substr(3), w1.layoutOfs + 16, 0xB5},
        {2, w2Screen1Row2, replaced(w2Screen1Row2, "05 45", "05 46"), w2.layoutOfs + 144 + 32 + 1,
         0x46},
        {1, kPointer0, replaced(kPointer0, "\"0x04\"", "\"0x05\""), w1.pointerBlockOfs + 1 + n,
         0x05},
        // row FE is kept as nibble 0: the record byte becomes 0x01 (object set 1)
        {1, kPointer0, replaced(kPointer0, "\"0x02\"", "\"0xFE\""), w1.pointerBlockOfs + 1, 0x01},
        {1, "\"objectOffset\": \"0x1E010\", \"enemyOffset\": \"0x0C100\"",
         "\"objectOffset\": \"0x1E012\", \"enemyOffset\": \"0x0C100\"",
         w1.pointerBlockOfs + 1 + 4 * n, 0x02},
        {1, kSprite0, replaced(kSprite0, "0x0A0", "0x0B1"), w1.spriteTableOfs[2], 0xB1},
        {1, kSprite0, replaced(kSprite0, "0x40", "0x50"), w1.spriteTableOfs[0], 0x50},
    };
    for (const Case& c : cases) {
        TextFixture f;
        const std::string before = f.world(c.world);
        ASSERT_EQ(f.import(replaced(before, c.from, c.to)), "") << c.to;
        std::vector<uint8_t> expected = demo().image;
        expected[static_cast<size_t>(c.fileOfs)] = c.value;
        EXPECT_TRUE(f.image() == expected) << c.to;
        // changedLines gives an old and a new entry for a differing line, so 2 means that one line
        // changed.
        EXPECT_EQ(changedLines(before, f.world(c.world)).size(), 2u) << c.to;
    }
}

TEST(WorldText, RefusalsNameTheFirstOffendingFieldAndWriteNothing) {
    struct Case {
        int world;
        std::string from, to;
        std::string says;
    };
    const std::string lastPointer = ",\n    {\"row\": \"0x07\", \"column\": \"0x0D\"";
    // Cutting kRow1 at 45 keeps the quote, 15 two-digit bytes and the 14 spaces between them (1 +
    // 30 + 14), one byte short of a row. Leaving out the character at index 5 makes byte 1 a lone
    // "4". In the last case the stray comma is the 16th character of its line.
    const Case cases[] = {
        {1, "\"world\": 1,", "\"world\": 10,", "world: 10 is not between 1 and 9"},
        {1, "\"screens\": 1", "\"screens\": 2", "screens: world 1 of the image has 1, not 2"},
        {1, kRow1, "\"FF" + kRow1.substr(3), "layout[0][1]: tile 0 is FF"},
        {1, kRow1, kRow1.substr(0, 45) + "\"", "layout[0][1]: there must be 16 bytes, not 15"},
        {1, kRow1, "\"B4 4" + kRow1.substr(6), "layout[0][1]: byte 1 is no two-digit hex byte"},
        {1, kPointer0, replaced(kPointer0, "\"0x02\"", "\"0x20\""), "pointers[0].row: 0x20 is no"},
        {1, kPointer0, replaced(kPointer0, "\"0x04\"", "\"0xG4\""),
         "pointers[0].column: \"0xG4\" is no hex number"},
        {1, kPointer0, replaced(kPointer0, "\"column\"", "\"colum\""),
         "pointers[0].colum: no such field here"},
        {1, "\"objectOffset\": \"0x1E010\", \"enemyOffset\": \"0x0C100\"",
         "\"objectOffset\": \"0x10\", \"enemyOffset\": \"0x0C100\"",
         "pointers[0].objectOffset 0x10 is outside what an object pointer of object set 1 "
         "(Plain) reaches, 0x14010-0x2400F"},
        {1, lastPointer, ",\n    {\"row\": \"0x07\", \"colXmn\": \"0x0D\"", "pointers[7].colXmn"},
        {1, "\"item\": \"0x03\", \"itemName\": \"Leaf\"", "\"item\": \"0x103\"",
         "sprites[0].item: 0x103 is not between 0x0 and 0xFF"},
        {1, "\"sprites\": [\n    {",
         "\"sprites\": [\n    {\"x\": 0, \"y\": 0, \"type\": 0, "
         "\"item\": 0},\n    {",
         "sprites: there must be 9 of them, not 10"},
        {9, "\"sprites\": []", "\"sprites\": [{\"x\": 0, \"y\": 0, \"type\": 0, \"item\": 0}]",
         "sprites: there must be 0 of them, not 1"},
        {1, "\"pointers\": [", "\"pointers\": [,", "line 17, column 16: no value here"},
    };
    for (const Case& c : cases) {
        TextFixture f;
        // The expected text is compared as a prefix, so a case may leave out the end of a message.
        // The second import runs only when the check fails.
        EXPECT_EQ(f.import(replaced(f.world(c.world), c.from, c.to)).rfind(c.says, 0), 0u)
            << c.says << "\n  got: " << f.import(replaced(f.world(c.world), c.from, c.to));
        EXPECT_TRUE(f.image() == demo().image) << c.says;
    }
}

TEST(WorldText, NamesTheFirstOfTwoFaultsAndRefusesAFileOfNeitherKind) {
    TextFixture f;
    // The sprite is spoilt first but stands after the pointers in the text, so the fault named
    // follows the order of the text and not that of the edits.
    std::string text = replaced(f.world(1), kSprite0, replaced(kSprite0, "0x40", "0x400"));
    text = replaced(text, "\"column\": \"0x06\", \"objectSet\": \"0x3\"",
                    "\"column\": \"0x06\", \"objectSet\": \"0x30\"");
    EXPECT_EQ(f.import(text), "pointers[1].objectSet: 0x30 is not between 0x0 and 0xF");
    EXPECT_EQ(f.import("{\"name\": 1}").rfind("the file holds neither a world", 0), 0u);
    EXPECT_TRUE(f.image() == demo().image);
}

} // namespace
} // namespace smb3::textio::test

/*
 * Checks how an import treats the names that an export prints beside its numbers: the number
 * decides, and a name that disagrees with it yields a note, not a refusal. The tests edit an
 * exported world or level text with replaced and collect the notes through notesOf; where bytes
 * matter they also run TextFixture's import, which writes to the temporary image. The last test
 * bounds how much of a very long value a message repeats.
 */
#include "game/object_sets.h"
#include "text_fixture.h"

namespace smb3::textio::test {
namespace {

using demo::test::demo;

// The notes of an import of `text` into the fixture's image, which must be accepted.
std::vector<std::string> notesOf(TextFixture& f, const std::string& text) {
    auto file = f.open();
    std::string error;
    std::vector<std::string> notes;
    // The patch that importText returns is only tested for presence and then dropped, so the image
    // file stays as it was; writing takes TextFixture::import.
    EXPECT_TRUE(importText(text, file, f.fourByteTable, error, &notes)) << error;
    return notes;
}

const demo::DemoLevel& plainLevel() {
    return demo().description.levels.at(
        static_cast<size_t>(demo().description.firstLevelOfSet(game::kPlainSet)));
}

// These must match the export character for character, field order included, and occur once in
// world 1, since replaced checks both.
const std::string kPointer0Name = "\"objectSet\": \"0x1\", \"objectSetName\": \"Plain\", "
                                  "\"objectOffset\": \"0x1E010\"";
const std::string kSprite0Names = "\"typeName\": \"Hammer brother\", \"item\": \"0x03\", "
                                  "\"itemName\": \"Leaf\"";

TEST(ShownNames, AreNeverImportedAndEachThatDisagreesWithItsNumberIsNoted) {
    struct Case {
        std::string from, to, note;
    };
    const Case world[] = {
        {kPointer0Name, replaced(kPointer0Name, "\"Plain\"", "\"Fortress\""),
         "pointers[0].objectSetName: \"Fortress\" does not name objectSet 1 (\"Plain\"); names "
         "are only shown, never imported"},
        {kSprite0Names, replaced(kSprite0Names, "\"Hammer brother\"", "\"Boss\""),
         "sprites[0].typeName: \"Boss\" does not name type 0x03 (\"Hammer brother\"); names are "
         "only shown, never imported"},
        {kSprite0Names, replaced(kSprite0Names, "\"Leaf\"", "7"),
         "sprites[0].itemName: a value that is no text does not name item 0x03 (\"Leaf\"); names "
         "are only shown, never imported"},
    };
    for (const Case& c : world) {
        TextFixture f;
        const std::string text = replaced(f.world(1), c.from, c.to);
        // Comparing whole vectors also pins the count: one wrong name gives exactly one note.
        EXPECT_EQ(notesOf(f, text), std::vector<std::string>{c.note});
        EXPECT_EQ(f.import(text), "");
        // The number was left alone, so writing the accepted text puts back the same bytes.
        EXPECT_TRUE(f.image() == demo().image) << c.note;
    }
    TextFixture f;
    const std::string level = f.level(plainLevel());
    const std::string shownHeader = "\"headerText\": \"graphic set 1 (Plain)";
    // The replacement swallows " (Plain)" too, so the edited header begins "graphic set 2, level
    // palette 0".
    const std::string text = replaced(level, shownHeader, "\"headerText\": \"graphic set 2");
    const auto notes = notesOf(f, text);
    ASSERT_EQ(notes.size(), 1u);
    // rfind with position 0 can match at the start only, so this is a prefix test.
    EXPECT_EQ(notes[0].rfind("headerText: \"graphic set 2, level palette 0", 0), 0u) << notes[0];
    EXPECT_NE(notes[0].find("does not name the header (\"graphic set 1 (Plain), level palette 0"),
              std::string::npos)
        << notes[0];
    EXPECT_EQ(f.import(text), "");
    EXPECT_TRUE(f.image() == demo().image);
}

TEST(ShownNames, AnUnchangedExportAndAnEditedNumberWithItsNameGiveNoNote) {
    TextFixture f;
    for (int w = 1; w <= 9; ++w)
        EXPECT_EQ(notesOf(f, f.world(w)), std::vector<std::string>{}) << "world " << w;
    EXPECT_EQ(notesOf(f, f.level(plainLevel())), std::vector<std::string>{});
    // Number and name change together here. The offset moves too, because an object pointer's
    // reach depends on its object set: 0x2A010 lies past 0x2400F, the end of what set 1 reaches.
    const std::string edited = replaced(f.world(1), kPointer0Name,
                                        "\"objectSet\": \"0x2\", \"objectSetName\": \"Fortress\", "
                                        "\"objectOffset\": \"0x2A010\"");
    EXPECT_EQ(notesOf(f, edited), std::vector<std::string>{});
}

} // namespace
} // namespace smb3::textio::test

namespace smb3::textio::test {
namespace {

// A name, a field name or a number of a megabyte is quoted short in the fault and the
// note, so that neither becomes a megabyte line.
TEST(ShownNames, LongValuesAreQuotedAtMostSixtyCharactersLong) {
    TextFixture f;
    const std::string exported = f.level(plainLevel());
    const std::string longName = std::string(1000000, 'N');
    const std::string cut = std::string(60, 'N') + "\u2026";
    const auto noteOf = [&](const std::string& text) {
        const auto notes = notesOf(f, text);
        return notes.empty() ? std::string() : notes[0];
    };
    const std::string field = "\"headerText\": \"";
    const size_t name = exported.find(field);
    ASSERT_NE(name, std::string::npos);
    const size_t start = name + field.size();
    std::string renamed = exported;
    renamed.replace(start, exported.find('"', start) - start, longName);
    EXPECT_EQ(noteOf(renamed).rfind("headerText: \"" + cut + "\" does not name", 0), 0u)
        << noteOf(renamed).substr(0, 200);

    std::string unknownField = exported;
    // Position 1 is just behind the opening brace, so the unknown field is the first one in the
    // text.
    unknownField.insert(1, "\"" + longName + "\": 1, ");
    EXPECT_EQ(f.import(unknownField), cut + ": no such field here");
}

} // namespace
} // namespace smb3::textio::test

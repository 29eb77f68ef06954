/*
 * Follows writes to an image that failed the check on opening. Such an image opens, but the first
 * write asks the user; a refusal leaves the disk untouched and a consent holds for later writes to
 * that image. The same question guards the separate file of free marks, while an image that passes
 * the check is written without it. The last tests cover the note shown for world 9's pointers and
 * a settings file that can't be written on close.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "edit/edit_state.h"
#include "shell/editor_fixture.h"

using namespace smb3;
using namespace smb3::edit;
using test::EditorFixture;

namespace {

// The demo image without its iNES header's "NES" 0x1A: it fails the file check but
// holds everything where the editor reads it.
struct HeaderlessFixture : EditorFixture {
    // The base fixture has already written the good image, and this replaces it on disk before any
    // editor starts. Only a copy is changed: the size and all later bytes stay, so every offset
    // still holds.
    HeaderlessFixture() {
        std::vector<uint8_t> bytes = demo.image;
        for (size_t k = 0; k < 4; ++k)
            bytes[k] = 0;
        test::writeFile(romPath, bytes);
    }
};

} // namespace

TEST(UnexpectedImage, SaveAsksFirstCancelWritesNothingAndWriteIsAskedOnce) {
    HeaderlessFixture f;
    auto& e = f.start();
    const std::vector<uint8_t> before = f.image();
    e.keyDown(kKeyPadAdd, 0); // the first map square's tile
    e.save();
    ASSERT_EQ(f.host.writeQuestions.size(), 1u);
    EXPECT_EQ(f.host.writeQuestions[0],
              "Write to an unexpected image? | File '" + f.romPath +
                  "' does not look like a Super Mario Bros. 3 image: it has no iNES header "
                  "(\"NES\" 0x1A). Its bytes may not stand where the editor writes them. Write to "
                  "it anyway?");
    EXPECT_EQ(f.image(), before);
    // The refused edit stays in memory, so the user can save again.
    EXPECT_TRUE(e.modified());
    EXPECT_EQ(f.host.notes.back(), "Nothing was written to demo.nes");

    f.host.writeAnyway = true;
    e.save();
    EXPECT_NE(f.image(), before);
    EXPECT_FALSE(e.modified());
    e.keyDown(kKeyPadAdd, 0);
    e.save(); // the user said so for this image: not asked again
    // One question for the refused save and one for the accepted save. A refusal is not
    // remembered, a consent is.
    EXPECT_EQ(f.host.writeQuestions.size(), 2u);
    EXPECT_FALSE(e.modified());
}

TEST(UnexpectedImage, AFreeMarkIsAskedAsAWriteAndCancelLeavesNoFile) {
    HeaderlessFixture f;
    auto& e = f.start();
    const std::string freeFile = f.romPath + ".free.json";
    f.host.messages.clear(); // the warning on opening it
    // Marks go into a file beside the image, not into the image itself, yet they count as a write
    // to it and need the same consent.
    const space::FreeEditOutcome refused =
        e.editFreeMarks(space::FreeEdit::Mark, {{0x1F000, 0x1F0FF}});
    EXPECT_EQ(refused.result, space::FreeEditOutcome::Result::Refused);
    ASSERT_EQ(f.host.writeQuestions.size(), 1u);
    // rfind with position 0 can match only at the start, so this compares the opening of the
    // question and leaves its ending free.
    EXPECT_EQ(f.host.writeQuestions[0].rfind(
                  "Write to an unexpected image? | File '" + f.romPath + "' does not look like", 0),
              0u);
    EXPECT_FALSE(std::filesystem::exists(freeFile));
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.host.notes.back(), "Nothing was written to demo.nes");

    f.host.writeAnyway = true;
    EXPECT_EQ(e.editFreeMarks(space::FreeEdit::Mark, {{0x1F000, 0x1F0FF}}).result,
              space::FreeEditOutcome::Result::Done);
    EXPECT_EQ(f.host.writeQuestions.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(freeFile));
}

TEST(UnexpectedImage, TheGamesImageIsWrittenWithoutAQuestion) {
    EditorFixture f;
    auto& e = f.start();
    e.keyDown(kKeyPadAdd, 0);
    e.save();
    EXPECT_TRUE(f.host.writeQuestions.empty());
    EXPECT_FALSE(e.modified());
}

TEST(WorldNine, EnteringAPointerLoadsWhatItsOffsetsGiveAndTheStatusBarSaysWhy) {
    EditorFixture f;
    f.start();
    ASSERT_TRUE(f.enterPointer(9, 1)); // object set 1: the first that can be entered
    ASSERT_FALSE(f.host.notes.empty());
    EXPECT_EQ(f.host.notes.back(), "World 9's pointers lead to worlds, not levels: this is what "
                                   "the pointer's offsets hold, read as a level");
    f.editor->keyDown(kKeyEsc, 0);
    // Counted after leaving the first level, so that a note caused by entering the level of world
    // 1 would show up as a difference.
    const size_t notes = f.host.notes.size();
    ASSERT_TRUE(f.enterPointer(1, 0));
    EXPECT_EQ(f.host.notes.size(), notes); // a level of world 1: nothing to say
}

TEST(Settings, AFailedWriteOnCloseIsSaid) {
    EditorFixture f;
    test::writeFile(f.dir.file("not-a-folder"), {1});
    // A plain file stands where the folder should be, which makes the write fail with "Not a
    // directory" whatever rights the user has. The path must be set before start, which builds the
    // editor with it.
    f.settingsDir = f.dir.file("not-a-folder") + "/";
    auto& e = f.start();
    // Losing the settings is reported but does not keep the editor open.
    EXPECT_TRUE(e.close());
    ASSERT_FALSE(f.host.messages.empty());
    const auto& m = f.host.messages.back();
    EXPECT_EQ(m.title, "Can't write the settings!");
    EXPECT_EQ(m.text.rfind("The settings could not be written to '" + f.settingsDir +
                               "Tarnek.ini': creating a temporary file beside it failed: Not a "
                               "directory. The settings file was left as it was",
                           0),
              0u)
        << m.text;
}

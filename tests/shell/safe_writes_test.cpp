/*
 * Checks that a save which cannot be completed, or which would overwrite another program's change,
 * leaves the image file alone and tells the user once. The first test makes the file operations
 * fail at one step after another. The next three change the file after the editor has read it, so
 * that the editor's idea of the old bytes no longer matches the disk. The last shows the other
 * side: after a successful save the editor compares against the bytes it wrote itself.
 */
#include <gtest/gtest.h>

#include "shell/editor_fixture.h"
#include "support/documented_offsets.h"
#include "support/failing_file_ops.h"

using namespace smb3;
using test::EditorFixture;
using Step = test::FailingFileOps::Step;

TEST(SafeWrites, ASaveThatFailsAtAnyStepLeavesTheImageAsItWasWithOneMessage) {
    for (const Step step : {Step::CreateTemporary, Step::Write, Step::SetPermissions, Step::Flush,
                            Step::Close, Step::Rename}) {
        EditorFixture f;
        auto& e = f.start();
        const auto before = f.image();
        // Cleared so that the single message counted below can only come from the save.
        f.host.messages.clear();
        e.setFileOps(std::make_shared<test::FailingFileOps>(step, ENOSPC));
        // Flipping a bit makes the tile differ whatever its value, so the save has something to
        // write.
        e.world().tiles[0][0] ^= 1;
        e.save();
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0].title, "Can't write file!");
        EXPECT_NE(f.host.messages[0].text.find("No space left on device"), std::string::npos);
        EXPECT_EQ(f.image(), before);
    }
}

TEST(SafeWrites, SaveRefusesToOverwriteAWorldThatChangedOnDisk) {
    EditorFixture f;
    auto& e = f.start();
    auto changed = f.image();
    changed[test::kWorldLayoutOfs[1]] ^= 0x01; // another program edits the same square
    // The write has to follow start, when the editor already holds the old bytes. The two sides
    // flip different bits, so the old, the other program's and the editor's values can be told
    // apart.
    test::writeFile(f.romPath, changed);
    e.world().tiles[0][0] ^= 0x02;
    e.save();
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text,
              "File '" + f.romPath +
                  "' changed on disk since it was read: nothing was written. Reload to see what "
                  "it holds now. Save a copy as ... writes the edits to another file and keeps "
                  "them here.");
    ASSERT_EQ(f.host.choicesOffered.size(), 1u);
    EXPECT_EQ(f.host.choicesOffered[0], (std::vector<std::string>{"Save a copy as ...", "Reload"}));
    EXPECT_EQ(f.image(), changed);
}

// The edits of a refused Save go to another file whole; the image and the edits in
// the editor stay as they were.
TEST(SafeWrites, SaveACopyAsAfterARefusedSaveKeepsTheEditsAndTheImage) {
    EditorFixture f;
    auto& e = f.start();
    auto changed = f.image();
    changed[test::kWorldLayoutOfs[1]] ^= 0x01;
    test::writeFile(f.romPath, changed);
    e.world().tiles[0][0] ^= 0x02;
    const std::string copy = f.dir.file("copy.nes");
    // The answers are set before the save because the host is asked for them during that call.
    f.host.chosenFile = copy;
    f.host.choose = 0; // "Save a copy as ..."
    e.save();
    ASSERT_EQ(f.host.fileChoices.size(), 1u);
    EXPECT_EQ(f.host.fileChoices[0].title, "Save a copy as");
    EXPECT_TRUE(f.host.fileChoices[0].forSaving);
    EXPECT_EQ(f.image(), changed);
    // The world as edited: its layout over the other program's square.
    auto expected = changed;
    // The file already has bit 0x01 flipped, so this cancels it and leaves only the editor's flip:
    // a square of 0x44 is 0x45 on disk and 0x46 in the copy.
    expected[test::kWorldLayoutOfs[1]] ^= 0x01 ^ 0x02;
    EXPECT_EQ(test::readFile(copy), expected);
    // Writing a copy does not count as saving, so the edits are still pending for the image.
    EXPECT_TRUE(e.worldModified());
    ASSERT_FALSE(f.host.notes.empty());
    EXPECT_EQ(f.host.notes.back(),
              "Saved a copy with the edits to " + copy + "; demo.nes is as it was");

    // From the menu too; never over the image itself.
    f.host.chosenFile = f.romPath;
    // The command returns true even though the copy is refused; the refusal shows only in the
    // message.
    EXPECT_TRUE(e.menuCommand("savecopy"));
    EXPECT_EQ(f.host.messages.back().text,
              "'" + f.romPath + "' is the image itself: a copy goes to another file.");
    EXPECT_EQ(f.image(), changed);
}

TEST(SafeWrites, ALevelSaveAndTheHeaderDialogCheckWhatTheyRead) {
    EditorFixture f;
    auto& e = f.start();
    const auto& lv = f.demo.description.levels[f.demo.description.busiestLevel];
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    auto changed = f.image();
    changed[lv.headerOfs + 9 + 1] ^= 0x01; // the first object's column
    changed[lv.headerOfs + 5] ^= 0x01;     // a header byte
    test::writeFile(f.romPath, changed);

    e.level().objects[0].column ^= 0x02;
    e.save();
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_NE(f.host.messages[0].text.find("changed on disk"), std::string::npos);

    // The handler accepts the dialog as soon as it opens, so it must be set before the command.
    // Messages are not cleared in between, hence the total of 2 below.
    f.host.onDialog = [](window::DialogModel& d) { d.ok(); };
    e.menuCommand("movestart"); // the header dialog's OK
    ASSERT_EQ(f.host.messages.size(), 2u);
    EXPECT_NE(f.host.messages[1].text.find("changed on disk"), std::string::npos);
    EXPECT_EQ(f.image(), changed);
}

TEST(SafeWrites, AfterItsOwnSaveTheEditorExpectsWhatItWrote) {
    EditorFixture f;
    auto& e = f.start();
    e.world().tiles[0][0] ^= 0x01;
    e.save();
    // With v as the loaded tile, the first save writes v ^ 0x01 and the second v ^ 0x01 ^ 0x03 = v
    // ^ 0x02. The second passes only if the editor now expects the first one's bytes on disk.
    e.world().tiles[0][0] ^= 0x03;
    e.save();
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.image()[test::kWorldLayoutOfs[1]], f.demo.image[test::kWorldLayoutOfs[1]] ^ 0x02);
}

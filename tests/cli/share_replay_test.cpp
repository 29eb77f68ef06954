/*
 * Takes an edit out of the editor in two ways, to an emulator and into a patch file, and checks
 * the bytes that arrive. They are compared with what the editor's own Save writes and with the
 * untouched demo image. Unsaved edits take different paths: the emulator gets them without a save,
 * while the patch export asks about them first.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "patch/patch_format.h"
#include "replay_fixture.h"
#include "support/fake_emulator.h"
#include "support/scoped_env.h"
#include "support/temp_file.h"

using namespace smb3;

namespace {

// The replay fixture with a copy of the unedited image beside it, and temporary copies
// made in its folder.
struct ShareReplay : test::ReplayFixture {
    std::string original = dir.file("original.nes");
    test::VariableFor temp{"TMPDIR", dir.path()};

    ShareReplay() { test::writeFile(original, demoImage); }
};

} // namespace

TEST(ShareReplay, TheEmulatorCommandSetInItsDialogStartsOnTheImageAsShown) {
    ShareReplay f;
    const std::string emu = test::writeFakeEmulator(f.dir.path(), "emu");
    // keypad + changes the tile under the map cursor: an edit Save has not written yet
    ASSERT_EQ(f.run("menu emulatorcmd\ndialog set Command " + emu +
                    " --rom %f\ndialog ok\nkey 107\nmenu testemu\n"),
              0)
        << f.err;
    // (the end of the script asks about the edit, as Quit does)
    EXPECT_EQ(f.out.rfind("dialog: Emulator command\nquestion: ", 0), 0u) << f.out;
    // The emulator is a program of its own, so its argument file is waited for before copy.nes is
    // read.
    const auto args = test::waitForLines(f.dir.file("args.txt"));
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], "--rom");
    EXPECT_TRUE(test::readFile(f.rom) == f.demoImage);
    const auto copy = test::readFile(f.dir.file("copy.nes"));
    EXPECT_FALSE(copy == f.demoImage);
    // What Save writes for the same edit is the copy, byte for byte.
    ASSERT_EQ(f.run("key 107\nmenu MSave\n"), 0) << f.err;
    EXPECT_TRUE(test::readFile(f.rom) == copy);
}

TEST(ShareReplay, ExportPatchIsDrivenLikeTheOtherDialogs) {
    ShareReplay f;
    const std::string patchPath = f.dir.file("hack.ips");
    // Saving first keeps the question about unsaved edits away. The refused .txt name leaves the
    // dialog open, so the second name goes into the same one.
    ASSERT_EQ(f.run("key 107\nmenu MSave\nmenu exportpatch\ndialog set Original " + f.original +
                    "\ndialog set Patch " + f.dir.file("hack.txt") +
                    "\ndialog ok\ndialog set Patch " + patchPath + "\ndialog ok\n"),
              0)
        << f.err;
    // The 14 bytes are one changed byte in IPS form: 5 for PATCH, 3 for the offset, 2 for the
    // length, 1 of data and 3 for EOF.
    EXPECT_EQ(f.out, "dialog: Export patch\n"
                     "message: Can't export the patch! | The patch's name '" +
                         f.dir.file("hack.txt") +
                         "' must end in .ips or .bps, which picks the format.\n"
                         "message: Export patch | The patch was written to '" +
                         patchPath + "' (14 bytes).\n");
    const auto applied = patch::applyPatch(f.demoImage, test::readFile(patchPath), nullptr);
    ASSERT_TRUE(applied);
    EXPECT_TRUE(*applied == test::readFile(f.rom));
}

TEST(ShareReplay, ExportPatchAsksAboutUnsavedEditsFirst) {
    ShareReplay f;
    const std::string patchPath = f.dir.file("hack.bps");
    // Answers are given ahead of the menu line that asks. After cancel no dialog opens; save
    // writes the edit and then goes on to the dialog.
    ASSERT_EQ(f.run("key 107\nanswer cancel\nmenu exportpatch\nanswer save\nmenu exportpatch\n"
                    "dialog set Original " +
                    f.original + "\ndialog set Patch " + patchPath + "\ndialog ok\n"),
              0)
        << f.err;
    const std::string question = "question: Unsaved edits | Save changes to World 1?\n";
    EXPECT_EQ(f.out.rfind(question + "answer: cancel\n" + question + "answer: save\n" +
                              "dialog: Export patch\nmessage: Export patch | ",
                          0),
              0u)
        << f.out;
    const auto saved = test::readFile(f.rom);
    EXPECT_FALSE(saved == f.demoImage);
    // An optional without a value equals no vector, so a patch that can't be applied fails here
    // too.
    EXPECT_EQ(patch::applyPatch(f.demoImage, test::readFile(patchPath), nullptr), saved);
}

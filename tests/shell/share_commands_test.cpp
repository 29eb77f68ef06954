/*
 * Runs the menu commands that test the image in an emulator and export a patch, and checks the
 * files, processes and messages that result. An EditorFixture supplies an editor on a demo image
 * and a host that records messages, notes and file choices; a test answers a dialog by setting the
 * host's onDialog before it calls the menu command. The emulators are small programs that leave
 * what they were given in files beside themselves. They run on their own, so a test waits for
 * those files before it compares anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "edit/edit_state.h"
#include "launch/process_start.h"
#include "patch/patch_format.h"
#include "shell/editor_fixture.h"
#include "shell/profile_file.h"
#include "support/dialog_driver.h"
#include "support/fake_emulator.h"
#include "support/scoped_env.h"

using namespace smb3;
using test::EditorFixture;
using test::typeText;
using test::VariableFor;

namespace {

// Sets the emulator command through its dialog.
void setEmulatorCommand(EditorFixture& f, const std::string& command) {
    // The answer is set first because the dialog opens and closes inside menuCommand.
    f.host.onDialog = [command](window::DialogModel& d) {
        typeText(d, "Command", command);
        d.ok();
    };
    f.editor->menuCommand("emulatorcmd");
    // Without this a later dialog of the same test would be answered with this command too.
    f.host.onDialog = nullptr;
}

std::string emulatorDir(EditorFixture& f) {
    const std::string dir = f.dir.file("emu");
    std::filesystem::create_directory(dir);
    return dir;
}

// An emulator that writes its process id to "pid" beside itself and the path it was
// given to "args.txt", then waits for a file "go" there (at most about 20 s) when
// `waits`.
std::string writeWaitingEmulator(const std::string& dir, bool waits) {
    const std::string path = dir + "/emu";
    // The stream is a temporary, closed at the end of this statement; a script still open for
    // writing could not be started. The script finds its folder by cutting its own name off $0. It
    // writes each file under a .tmp name and moves it into place, so a test that sees the file
    // sees it whole. The wait also ends when the folder is gone, so a script does not linger after
    // its test.
    std::ofstream(path)
        << "#!/bin/sh\n"
           "here=\"${0%/*}\"\n"
           "echo $$ > \"$here/pid.tmp\"; /bin/mv \"$here/pid.tmp\" \"$here/pid\"\n"
           "echo \"$1\" > \"$here/args.tmp\"; /bin/mv \"$here/args.tmp\" "
           "\"$here/args.txt\"\n"
        << (waits ? "i=0\n"
                    "while [ -d \"$here\" ] && [ ! -f \"$here/go\" ] && [ $i -lt 400 ]; do "
                    "sleep 0.05; "
                    "i=$((i+1)); done\n"
                  : "");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// The folders and files under `dir` whose names begin with "smb3edit-test-".
std::vector<std::string> copiesIn(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        // The prefix is compared with the path relative to `dir`, so a matching folder brings its
        // contents along: "name" and "name/demo.nes" are both listed.
        const std::string relative = std::filesystem::relative(entry.path(), dir).string();
        if (relative.starts_with("smb3edit-test-"))
            found.push_back(relative);
    }
    // Directory order is unspecified; sorting puts a folder before the files in it, as the tests
    // expect.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

// An emulator that still runs keeps its copy only while it may not have read it yet.
TEST(TestInEmulator, KeepsOneCopyPerImageAndRemovesItAtTheEndOnceTheEmulatorReadIt) {
    struct Case {
        const char* name;
        bool emulatorRuns;
        int readTimeMs;
        bool kept;
    };
    // The first case has a long read time as well, which shows that the copy of an ended emulator
    // goes without waiting for it. A read time of 0 has passed at once, and 10 s is meant to
    // outlast the test.
    for (const Case c : {Case{"the emulator ended", false, 10000, false},
                         Case{"the emulator runs and had the time to read it", true, 0, false},
                         Case{"the emulator was started just now", true, 10000, true}}) {
        SCOPED_TRACE(c.name);
        const bool emulatorRuns = c.emulatorRuns;
        EditorFixture f;
        auto& e = f.start();
        e.setCopyReadTime(std::chrono::milliseconds(c.readTimeMs));
        // Copies are made under TMPDIR, so this puts them where copiesIn looks.
        const VariableFor temp("TMPDIR", f.dir.path());
        const std::string dir = emulatorDir(f);
        setEmulatorCommand(f, writeWaitingEmulator(dir, emulatorRuns));
        std::vector<std::string> copies;
        for (const uint8_t tile : {0x50, 0x51}) {
            // The first run's file would otherwise satisfy the wait below at once, with the old
            // path.
            std::filesystem::remove(dir + "/args.txt");
            e.world().tiles[0][0] = tile;
            e.menuCommand("testemu");
            const auto args = test::waitForLines(dir + "/args.txt");
            ASSERT_EQ(args.size(), 1u);
            copies.push_back(args[0]);
            // The tile at row 0, column 0 is the byte at layoutOfs, so it tells the two runs'
            // copies apart: 0x50 in the first, 0x51 in the second.
            EXPECT_EQ(test::readFile(
                          args[0])[static_cast<size_t>(f.demo.description.worlds[0].layoutOfs)],
                      tile);
        }
        // The second run replaced the first one's copy.
        EXPECT_EQ(copies[0], copies[1]);
        const std::string folder = std::filesystem::path(copies[0]).parent_path().string();
        const std::string name = std::filesystem::path(folder).filename().string();
        EXPECT_EQ(copiesIn(f.dir.path()), (std::vector<std::string>{name, name + "/demo.nes"}));
        // The script writes "pid" before "args.txt", so by now the file names the second run's
        // process.
        const auto pid = test::waitForLines(dir + "/pid");
        ASSERT_EQ(pid.size(), 1u);
        // Waits at most 2000 times 10 ms, about 20 s. If the process still ran when the editor
        // quits, its copy would be kept, as in the third case.
        if (!emulatorRuns)
            for (int i = 0; i < 2000 && launch::stillRuns(std::stoi(pid[0])); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_FALSE(f.host.notes.empty());
        EXPECT_EQ(f.host.notes.back(),
                  "Started emu on " + copies[0] + " (removed when the editor quits)");
        // Destroying the editor is how it quits, and that is when the copy is removed or left.
        f.editor.reset();
        EXPECT_EQ(copiesIn(f.dir.path()), c.kept
                                              ? (std::vector<std::string>{name, name + "/demo.nes"})
                                              : std::vector<std::string>{});
        // Lets the waiting scripts end. It has to come after the check above, which needs them
        // running.
        test::writeFile(dir + "/go", {});
    }
}

TEST(TestInEmulator, StartsTheCommandOnACopyWithTheUnsavedEditsAndLeavesTheImageAlone) {
    EditorFixture f;
    auto& e = f.start();
    const VariableFor temp("TMPDIR", f.dir.path());
    const std::string dir = emulatorDir(f);
    // The quotes keep the space inside the program's name, and %f marks where the copy's path goes
    // among the arguments. The commands without %f in the other tests get the path too.
    setEmulatorCommand(f, "'" + test::writeFakeEmulator(dir, "my emu") + "' --rom %f -v");
    e.world().tiles[0][0] = 0x50; // an edit not saved
    e.menuCommand("testemu");
    const auto args = test::waitForLines(dir + "/args.txt");
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0], "--rom");
    const std::filesystem::path copy(args[1]);
    EXPECT_EQ(copy.filename(), "demo.nes");
    EXPECT_EQ(copy.parent_path().parent_path(), f.dir.path()); // a fresh folder of its own
    EXPECT_EQ(args[2], "-v");
    // The expected copy is the demo image with one byte changed, so a stray change anywhere else
    // in it fails as well.
    std::vector<uint8_t> expected = f.demo.image;
    expected[static_cast<size_t>(f.demo.description.worlds[0].layoutOfs)] = 0x50;
    EXPECT_TRUE(test::readFile(dir + "/copy.nes") == expected);
    EXPECT_TRUE(f.image() == f.demo.image);
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(TestInEmulator, ACopyOfALevelHoldsItsEditsWhileTheLevelOnScreenStaysUnsorted) {
    EditorFixture f;
    auto& e = f.start();
    const VariableFor temp("TMPDIR", f.dir.path());
    ASSERT_TRUE(f.enterLevel(f.demo.description.busiestLevel));
    const std::string dir = emulatorDir(f);
    setEmulatorCommand(f, test::writeFakeEmulator(dir, "emu"));
    const auto& lvl =
        f.demo.description.levels[static_cast<size_t>(f.demo.description.busiestLevel)];
    e.level().objects[0].column = 0x77;
    // The enemy with the highest column belongs at the end of the list in the file. The copy must
    // have it there, while the level being edited keeps it at index 0.
    e.level().enemies[0].column = 0xFF; // Save would sort this enemy to the end
    e.menuCommand("testemu");
    ASSERT_EQ(test::waitForLines(dir + "/args.txt").size(), 1u);
    const auto copy = test::readFile(dir + "/copy.nes");
    ASSERT_EQ(copy.size(), f.demo.image.size());
    // The objects start 9 bytes after the header's offset, and the enemies 1 byte after theirs, 3
    // bytes each. In both the column is a record's second byte. With 12 enemies the last one's
    // column is at enemyOfs + 1 + 33 + 1.
    EXPECT_EQ(copy[static_cast<size_t>(lvl.headerOfs + 9 + 1)], 0x77);
    EXPECT_EQ(copy[static_cast<size_t>(lvl.enemyOfs + 1 + 3 * (lvl.enemyCount - 1) + 1)], 0xFF);
    EXPECT_EQ(e.level().enemies[0].column, 0xFF);
    EXPECT_TRUE(f.image() == f.demo.image);
}

TEST(TestInEmulator, ACopyAndAPatchHoldAMovedListAndItsPointersAsSaveWritesThem) {
    EditorFixture f;
    // Marks 512 bytes, 0x1F000 to 0x1F1FF, as free. The moved list is expected at the first of
    // them.
    const std::string marks = R"({"free": [{"from": "0x1F000", "to": "0x1F1FF"}]})";
    test::writeFile(f.romPath + ".free.json", std::vector<uint8_t>(marks.begin(), marks.end()));
    auto& e = f.start();
    const VariableFor temp("TMPDIR", f.dir.path());
    ASSERT_TRUE(f.enterPointer(1, 0));
    e.level().objectSelection.select(0);
    e.keyDown(edit::kKeyInsert, 0); // a copy that does not fit in place: the list moves
    ASSERT_EQ(f.value("lvlHdrOfs"), 0x1F000);
    const std::string dir = emulatorDir(f);
    setEmulatorCommand(f, test::writeFakeEmulator(dir, "emu"));
    e.menuCommand("testemu");
    ASSERT_EQ(test::waitForLines(dir + "/args.txt").size(), 1u);
    EXPECT_TRUE(f.image() == f.demo.image);
    // Saving comes after the test run, so the copy was made from unsaved edits and is now compared
    // with what Save writes for the same edits.
    e.save();
    EXPECT_TRUE(test::readFile(dir + "/copy.nes") == f.image());
    // Rules out that the copy and the saved image agree just because neither has changed.
    EXPECT_FALSE(f.image() == f.demo.image);

    const std::string original = f.dir.file("original.nes");
    const std::string patchPath = f.dir.file("hack.bps");
    test::writeFile(original, f.demo.image);
    f.host.onDialog = [&](window::DialogModel& d) {
        typeText(d, "Original", original);
        typeText(d, "Patch", patchPath);
        d.ok();
    };
    e.menuCommand("exportpatch");
    // Applying the patch to the untouched demo image must give the saved image, with the moved
    // list and the changed pointers.
    const auto applied = patch::applyPatch(f.demo.image, test::readFile(patchPath), nullptr);
    ASSERT_TRUE(applied);
    EXPECT_TRUE(*applied == f.image());
}

TEST(TestInEmulator, LooksOnThePathThenInTheGamesFolderByDefault) {
    const VariableFor path("PATH", "/opt/emu/bin:/bin");
    EditorFixture f;
    f.start();
    // The games folder is added at the end, so the folders on the PATH come first.
    EXPECT_EQ(f.editor->emulatorSearchPath(), "/opt/emu/bin:/bin:/usr/games");
}

// The tests below give the editor their own folders: an emulator installed on the
// machine (in /usr/games, say) is not found.
TEST(TestInEmulator, WithoutACommandStartsTheFirstKnownEmulatorOnThePath) {
    EditorFixture f;
    f.start();
    const VariableFor temp("TMPDIR", f.dir.path());
    // nestopia comes before mednafen, whatever the order of the folders
    const std::string first = emulatorDir(f), second = f.dir.file("second");
    std::filesystem::create_directory(second);
    // The preferred emulator sits in the later folder. A search folder by folder would start
    // mednafen; a search name by name starts nestopia.
    test::writeFakeEmulator(first, "mednafen");
    test::writeFakeEmulator(second, "nestopia");
    f.editor->setEmulatorSearchPath(first + ":" + second);
    f.editor->menuCommand("testemu");
    const auto args = test::waitForLines(second + "/args.txt");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(std::filesystem::path(args[0]).filename(), "demo.nes");
    EXPECT_FALSE(std::filesystem::exists(first + "/args.txt"));
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(TestInEmulator, ACommandThatCantStartIsNamedWithHowToSetOne) {
    EditorFixture f;
    f.start();
    const VariableFor temp("TMPDIR", f.dir.path());
    const std::string dir = emulatorDir(f);
    f.editor->setEmulatorSearchPath(dir);
    const std::string garbage = dir + "/garbage";
    // With the execute permission set below, the file is found and may be run, but the system
    // refuses its contents with ENOEXEC, which reads "Exec format error".
    test::writeFile(garbage, {'x'});
    std::filesystem::permissions(garbage, std::filesystem::perms::owner_all);
    // `says` is how the message begins; advice on setting a command follows it. In the last case
    // the command is quoted up to 60 characters and an ellipsis, while the program's path after it
    // stays whole.
    const struct {
        std::string command;
        std::string says;
    } cases[] = {
        {"", "No emulator command is set, and none of fceux, nestopia and mednafen is on the "
             "PATH."},
        {"fceux --fast", "The emulator command \"fceux --fast\" can't be started: 'fceux' was not "
                         "found on the PATH."},
        {garbage, "The emulator command \"" + garbage + "\": '" + garbage +
                      "' can't be started (Exec format error)."},
        // A long command is quoted short.
        {garbage + " " + std::string(80, 'a'),
         "The emulator command \"" + (garbage + " " + std::string(80, 'a')).substr(0, 60) +
             "\u2026\": '" + garbage + "' can't be started (Exec format error)."},
    };
    for (const auto& c : cases) {
        setEmulatorCommand(f, c.command);
        // Each case then finds its own message at index 0.
        f.host.messages.clear();
        f.editor->menuCommand("testemu");
        ASSERT_EQ(f.host.messages.size(), 1u) << c.command;
        EXPECT_EQ(f.host.messages[0].title, "Can't start the emulator!");
        // rfind with position 0 can match at the start alone, so this tests for a prefix.
        EXPECT_EQ(f.host.messages[0].text.rfind(c.says, 0), 0u) << f.host.messages[0].text;
        EXPECT_NE(f.host.messages[0].text.find("Options > Emulator command ..."),
                  std::string::npos);
        EXPECT_NE(f.host.messages[0].text.find("apt-get install fceux"), std::string::npos);
    }
}

TEST(EmulatorCommand, IsKeptInTheSettingsAtOnceAndShownNextTime) {
    EditorFixture f;
    f.start();
    setEmulatorCommand(f, "fceux --nogui %f");
    // Read while the editor still runs, so the command must have been written when the dialog
    // closed, not when the editor quits.
    EXPECT_EQ(shell::readProfileString(f.settingsDir + "Tarnek.ini", "Options", "Emulator"),
              "fceux --nogui %f");
    // A cancelled dialog must leave the kept command alone; the second editor below would
    // otherwise show "other".
    f.host.onDialog = [](window::DialogModel& d) {
        typeText(d, "Command", "other");
        d.cancel();
    };
    f.editor->menuCommand("emulatorcmd");
    EditorFixture g;
    // Set before start, so that the second editor works with the first one's settings file.
    g.settingsDir = f.settingsDir;
    g.start();
    std::string shown;
    g.host.onDialog = [&shown](window::DialogModel& d) { shown = d.find("Command")->text; };
    g.editor->menuCommand("emulatorcmd");
    EXPECT_EQ(g.host.dialogTitles.back(), "Emulator command");
    EXPECT_EQ(shown, "fceux --nogui %f");
}

TEST(ExportPatch, WritesThePatchOfTheImageAsSavedAgainstTheOriginal) {
    for (const char* ending : {".ips", ".bps"}) {
        EditorFixture f;
        auto& e = f.start();
        const std::string original = f.dir.file("original.nes");
        test::writeFile(original, f.demo.image);
        e.world().tiles[2][3] = 0x51;
        e.save();
        // This edit stays in memory, so a patch made from the editor's state instead of the saved
        // image would fail the last comparison.
        e.world().tiles[2][4] = 0x52; // not saved: not in the patch
        const std::string patchPath = f.dir.file(std::string("hack") + ending);
        f.host.onDialog = [&](window::DialogModel& d) {
            typeText(d, "Original", original);
            typeText(d, "Patch", patchPath);
            d.ok();
        };
        e.menuCommand("exportpatch");
        ASSERT_EQ(f.host.messages.size(), 1u) << ending;
        EXPECT_EQ(f.host.messages[0].title, "Export patch");
        EXPECT_NE(f.host.messages[0].text.find("'" + patchPath + "'"), std::string::npos);
        // applyPatch gets bytes and no file name, so the format has to be plain from the patch
        // itself, for either ending.
        const auto applied = patch::applyPatch(f.demo.image, test::readFile(patchPath), nullptr);
        ASSERT_TRUE(applied) << ending;
        EXPECT_TRUE(*applied == f.image()) << ending;
    }
}

TEST(ExportPatch, RefusalsAreMessagesThatKeepTheDialogOpenAndWriteNothing) {
    EditorFixture f;
    f.start();
    const std::string original = f.dir.file("original.nes");
    test::writeFile(original, f.demo.image);
    // The last case names an existing file as the patch; its ending refuses it before anything
    // could be written there.
    const struct {
        std::string original, patch;
        std::string says;
    } cases[] = {
        {f.dir.file("none.nes"), f.dir.file("p.ips"), "does not exist"},
        {"", f.dir.file("p.ips"), "No original image is given."},
        {original, f.dir.file("p.txt"), "must end in .ips or .bps"},
        {original, f.dir.file("no/such/folder/p.bps"), "Nothing was written to"},
        {f.romPath, original, "must end in .ips or .bps"},
    };
    for (const auto& c : cases) {
        f.host.messages.clear();
        bool stayedOpen = false;
        f.host.onDialog = [&](window::DialogModel& d) {
            typeText(d, "Original", c.original);
            typeText(d, "Patch", c.patch);
            d.ok();
            // Asked inside the callback, straight after OK, because the dialog is in reach just
            // while it runs.
            stayedOpen = !d.finished();
        };
        f.editor->menuCommand("exportpatch");
        EXPECT_TRUE(stayedOpen) << c.says;
        ASSERT_EQ(f.host.messages.size(), 1u) << c.says;
        EXPECT_EQ(f.host.messages[0].title, "Can't export the patch!");
        EXPECT_NE(f.host.messages[0].text.find(c.says), std::string::npos)
            << f.host.messages[0].text;
        // The last case's target existed beforehand, so its existence proves nothing; its bytes
        // are compared after the loop instead.
        EXPECT_FALSE(std::filesystem::exists(c.patch) && c.patch != original) << c.says;
    }
    EXPECT_TRUE(f.image() == f.demo.image);
    EXPECT_TRUE(test::readFile(original) == f.demo.image);
}

TEST(ExportPatch, NeverWritesThePatchOverTheImageOrTheOriginal) {
    EditorFixture f;
    f.start();
    // The original ends in .ips here, so the check of the ending lets it through and the refusal
    // has to come from the check against overwriting.
    const std::string original = f.dir.file("original.ips");
    test::writeFile(original, f.demo.image);
    const std::string link = f.dir.file("link.ips");
    // The link has another name but leads to the image, so comparing the paths as text would not
    // catch it.
    std::filesystem::create_symlink(f.romPath, link);
    for (const std::string& target : {original, link}) {
        f.host.messages.clear();
        f.host.onDialog = [&](window::DialogModel& d) {
            typeText(d, "Original", original);
            typeText(d, "Patch", target);
            d.ok();
        };
        f.editor->menuCommand("exportpatch");
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_NE(f.host.messages[0].text.find("never overwritten"), std::string::npos)
            << f.host.messages[0].text;
    }
    EXPECT_TRUE(f.image() == f.demo.image);
    EXPECT_TRUE(test::readFile(original) == f.demo.image);
}

TEST(ExportPatch, TheDotsButtonsAskForTheOriginalToReadAndThePatchToWrite) {
    EditorFixture f;
    f.start();
    std::string originalShown, patchShown;
    f.host.onDialog = [&](window::DialogModel& d) {
        // The host's answer to the next file choice, set before the button is pressed.
        f.host.chosenFile = "/roms/clean.nes";
        d.changed("OriginalBrowse");
        f.host.chosenFile = std::nullopt; // cancelled: the text stays
        d.changed("PatchBrowse");
        originalShown = d.find("Original")->text;
        patchShown = d.find("Patch")->text;
    };
    f.editor->menuCommand("exportpatch");
    ASSERT_EQ(f.host.fileChoices.size(), 2u);
    // The original is chosen as a file to open, the patch as a file to save.
    EXPECT_FALSE(f.host.fileChoices[0].forSaving);
    EXPECT_TRUE(f.host.fileChoices[1].forSaving);
    EXPECT_EQ(originalShown, "/roms/clean.nes");
    EXPECT_EQ(patchShown, f.dir.file("demo.ips")); // the first guess: beside the image
}

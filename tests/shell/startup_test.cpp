/*
 * Starts editors against a host that answers from preset values and records what it is asked and
 * told, then checks the result of startup, the messages and the files on disk. Tests that need the
 * input box set the host's answer first and start without a path; the others hand the path over.
 * Whatever start-up depends on, such as the settings file or replaced file operations, has to be
 * in place before startup runs, because that call reads the settings and opens the image. Several
 * tests use a second fixture, with its own host and folders, for the opposite case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/editor_fixture.h"
#include "shell/profile_file.h"
#include "shell/settings.h"
#include "support/failing_file_ops.h"

using namespace smb3;
using test::EditorFixture;

namespace {

// Replaces the fixture's editor with a new one and starts it without a path, so the name has to
// come from the host's input box. A nullopt answer stands for a cancelled box, an empty string for
// one confirmed with nothing in it. The host stays the same between calls, so its recorded
// messages add up.
bool startWithAnswer(EditorFixture& f, std::optional<std::string> answer) {
    f.host.answer = std::move(answer);
    f.editor = std::make_unique<shell::Editor>(f.host, f.settingsDir);
    return f.editor->startup(std::nullopt);
}

} // namespace

TEST(StartUp, WithoutSettingsProposesTheDefaultNameAndShowsWorldOne) {
    EditorFixture f;
    ASSERT_TRUE(startWithAnswer(f, f.romPath));
    EXPECT_EQ(f.host.proposed, "smario3.nes");
    EXPECT_EQ(f.editor->caption(), "Super Mario Bros 3 editor -- World 1");
    EXPECT_EQ(f.editor->mode(), 0);
    // With no settings file to read, the options hold these defaults.
    EXPECT_EQ(f.value("viewMapSprites"), 0);
    EXPECT_EQ(f.value("viewBg"), 0);
    EXPECT_EQ(f.value("countHeader"), 1);
    EXPECT_EQ(f.value("progressValue"), 1000000);
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(StartUp, AGivenPathSkipsTheInputBoxAndAnEmptyAnswerEndsSilently) {
    EditorFixture f;
    f.start();
    EXPECT_EQ(f.host.inputBoxes, 0);
    EditorFixture g;
    EXPECT_FALSE(startWithAnswer(g, std::string()));
    EXPECT_FALSE(startWithAnswer(g, std::nullopt));
    EXPECT_TRUE(g.host.messages.empty());
    // A start that ended at the input box must not leave a settings file behind.
    EXPECT_FALSE(std::filesystem::exists(g.settingsDir + "Tarnek.ini"));
}

TEST(StartUp, RefusesMissingEmptyAndFolderPathsNamingWhatIsWrong) {
    EditorFixture f;
    const std::string missing = f.dir.file("nothing.nes");
    const std::string empty = f.dir.file("empty.nes");
    test::writeFile(empty, {});
    const std::pair<std::string, std::string> cases[] = {
        {missing, "File '" + missing + "' does not exist."},
        {empty, "File '" + empty + "' is empty."},
        {f.dir.path(), "File '" + f.dir.path() + "' is a folder."},
    };
    for (const auto& [path, text] : cases) {
        // The host outlives the editor of each case; without this the count of one below would
        // include the message of the case before.
        f.host.messages.clear();
        EXPECT_FALSE(startWithAnswer(f, path)) << path;
        ASSERT_EQ(f.host.messages.size(), 1u) << path;
        EXPECT_EQ(f.host.messages[0].title, "Can't open file!");
        EXPECT_EQ(f.host.messages[0].text, text);
        EXPECT_EQ(f.host.messages[0].icon, shell::MessageIcon::Critical);
    }
    // Refusing a path must have no effect on disk: the check may not create the missing file, nor
    // remove or fill the empty one.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(std::filesystem::exists(empty));
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
}

TEST(StartUp, AnImageGivenThatCantBeUsedIsReportedAndThenAskedFor) {
    EditorFixture f;
    f.host.answer = f.romPath;
    f.editor = std::make_unique<shell::Editor>(f.host, f.settingsDir);
    // The bad path costs one message, then the input box takes over and its answer becomes the
    // open image.
    ASSERT_TRUE(f.editor->startup(f.dir.file("nothing.nes")));
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "File '" + f.dir.file("nothing.nes") + "' does not exist.");
    EXPECT_EQ(f.host.inputBoxes, 1);
    EXPECT_EQ(f.editor->romFileName(), f.romPath);

    EditorFixture g;
    g.host.answer = std::nullopt; // cancelled: the program ends
    g.editor = std::make_unique<shell::Editor>(g.host, g.settingsDir);
    EXPECT_FALSE(g.editor->startup(g.dir.file("nothing.nes")));
    EXPECT_EQ(g.host.inputBoxes, 1);
}

TEST(StartUp, AnImageThatCantBeWrittenOpensReadOnlyAndEveryWriteRefuses) {
    EditorFixture f;
    f.editor = std::make_unique<shell::Editor>(f.host, f.settingsDir);
    // Has to come before startup, which opens the image. Opening for writing then fails with
    // EACCES, whose system text is the "Permission denied" expected in the message, while reading
    // still works.
    f.editor->setFileOps(
        std::make_shared<test::FailingFileOps>(test::FailingFileOps::Step::OpenForWriting, EACCES));
    ASSERT_TRUE(f.editor->startup(f.romPath));
    EXPECT_TRUE(f.editor->readOnly());
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text,
              "File '" + f.romPath + "' can't be written: Permission denied (opened read-only).");
    const auto before = f.image();
    // Flipping the lowest bit gives a different tile whatever the old one was, so save has a real
    // change to write.
    f.editor->world().tiles[0][0] ^= 1;
    f.editor->save();
    // The first message came from opening; save adds the second.
    ASSERT_EQ(f.host.messages.size(), 2u);
    EXPECT_EQ(f.host.messages[1].title, "Can't write file!");
    EXPECT_EQ(f.host.messages[1].text,
              "File '" + f.romPath + "' is open read-only: nothing was written.");
    EXPECT_EQ(f.image(), before);
}

// Read-only from the moment it opens: the caption and the status bar say so in every
// view, a writable image's say nothing of it.
TEST(StartUp, AReadOnlyImageIsMarkedInTheCaptionAndTheStatusBar) {
    EditorFixture f;
    f.editor = std::make_unique<shell::Editor>(f.host, f.settingsDir);
    f.editor->setFileOps(
        std::make_shared<test::FailingFileOps>(test::FailingFileOps::Step::OpenForWriting, EACCES));
    ASSERT_TRUE(f.editor->startup(f.romPath));
    shell::Editor& e = *f.editor;
    EXPECT_EQ(e.caption(), "Super Mario Bros 3 editor -- World 1 (read-only)");
    EXPECT_EQ(e.status().readOnly, "Read-only");
    // The mark has to survive each rebuild of the caption, so the test goes from the map into a
    // level, back out and on to the next world.
    ASSERT_TRUE(f.enterPointer(1, 0));
    EXPECT_EQ(e.caption(), "Super Mario Bros 3 editor -- World 1-1 (read-only)");
    e.keyDown(edit::kKeyEsc, 0);
    e.keyDown(edit::kKeyPageDown, 0);
    EXPECT_EQ(e.caption(), "Super Mario Bros 3 editor -- World 2 (read-only)");
    EXPECT_EQ(e.status().readOnly, "Read-only");

    EditorFixture g;
    EXPECT_EQ(g.start().caption(), "Super Mario Bros 3 editor -- World 1");
    EXPECT_EQ(g.editor->status().readOnly, "");
}

TEST(StartUp, AnImageThatDoesNotLookLikeTheGamesGivesOneWarningAndOpens) {
    EditorFixture f;
    auto bytes = f.demo.image;
    // The header stays intact and the length alone is wrong, so the warning names the size.
    bytes.resize(100);
    test::writeFile(f.romPath, bytes);
    ASSERT_TRUE(f.start().romFileName() == f.romPath);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].title, "Unexpected image");
    EXPECT_EQ(f.host.messages[0].text, "File '" + f.romPath +
                                           "' does not look like a Super Mario Bros. 3 image: it "
                                           "is 100 bytes long, not 393,232.");
    EXPECT_EQ(f.host.messages[0].icon, shell::MessageIcon::Exclamation);
}

TEST(StartUp, ReadsTheSettingsAndCloseWritesThemWhileQuitDoesNot) {
    EditorFixture f;
    const std::string ini = f.settingsDir + "Tarnek.ini";
    // 12 lies beyond the last world: start-up brings it down to 9, and close writes that 9 back.
    shell::writeProfileString(ini, "Options", "StartMapNumber", "12");
    // A value other than 0 counts as on: 2 is read as 1 in viewMapSprites, and close writes it in
    // the form -1.
    shell::writeProfileString(ini, "Options", "ViewMapSprites", "2");
    shell::writeProfileString(ini, "Load", "Filename", "other.nes");
    ASSERT_TRUE(startWithAnswer(f, f.romPath));
    EXPECT_EQ(f.host.proposed, "other.nes");
    EXPECT_EQ(f.value("curWorld"), 9);
    EXPECT_EQ(f.value("viewMapSprites"), 1);
    EXPECT_TRUE(f.item("viewmapsprites").checked);

    const auto before = test::readFile(ini);
    // Quit raises the request and leaves the settings file byte for byte as it was, even though
    // the open image differs from the stored file name.
    f.editor->menuCommand("Quit");
    EXPECT_TRUE(f.editor->quitRequested());
    EXPECT_EQ(test::readFile(ini), before);

    f.editor->close();
    // The stored name is now the image that was really opened, not the other.nes that was merely
    // proposed.
    EXPECT_EQ(shell::readProfileString(ini, "Load", "Filename"), f.romPath);
    EXPECT_EQ(shell::readProfileString(ini, "Options", "StartMapNumber"), "9");
    EXPECT_EQ(shell::readProfileString(ini, "Options", "ViewMapSprites"), "-1");
    EXPECT_EQ(shell::readProfileString(ini, "Options", "ViewLevelBackg"), "0");
}

TEST(StartUp, TheMainWindowStartsWithItsLabelTexts) {
    EditorFixture f;
    // No startup call here: the texts must already stand after construction, before an image is
    // open.
    shell::Editor e(f.host, f.settingsDir);
    EXPECT_EQ(e.caption(), "Super Mario Bros 3 editor");
    EXPECT_EQ(e.panel()[0], "Map pointer #01");
    EXPECT_EQ(e.panel()[1], "X: 00     Y:00");
    EXPECT_EQ(e.panel()[2], "Object type: 00");
    EXPECT_EQ(e.panel()[3], "Nothing");
}

// Start-up moves the parts of tables it made for itself into the editor; tables shared by
// many editors of one process stay whole for the next one.
TEST(StartUp, TablesSharedByManyEditorsStayWholeForTheNextOne) {
    EditorFixture f;
    const shell::Editor& own = f.start();
    const auto shared = std::make_shared<const shell::ConstantTables>(shell::buildConstantTables());
    // The second round is the one that matters: had the first editor moved anything out of the
    // shared tables, this one would draw or name things differently.
    for (int i = 0; i < 2; ++i) {
        shell::Editor e(f.host, f.settingsDir, shared);
        ASSERT_TRUE(e.startup(f.romPath));
        EXPECT_TRUE(e.view() == own.view()) << "editor " << i << " drew the first world otherwise";
        EXPECT_EQ(e.tables().enemyNames, own.tables().enemyNames) << "editor " << i;
    }
    EXPECT_EQ(shared->tables.enemyNames, own.tables().enemyNames);
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/editor_fixture.h"
#include "shell/profile_file.h"
#include "shell/settings.h"

using namespace smb3;
using test::EditorFixture;

namespace {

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
    EXPECT_FALSE(std::filesystem::exists(g.settingsDir + "Tarnek.ini"));
}

TEST(StartUp, RefusesMissingEmptyAndUnopenablePathsWithoutCreatingOrDeletingFiles) {
    EditorFixture f;
    const std::string missing = f.dir.file("nothing.nes");
    const std::string empty = f.dir.file("empty.nes");
    test::writeFile(empty, {});
    for (const std::string& path : {missing, empty, f.dir.path()}) {
        f.host.messages.clear();
        EXPECT_FALSE(startWithAnswer(f, path)) << path;
        ASSERT_EQ(f.host.messages.size(), 1u) << path;
        EXPECT_EQ(f.host.messages[0].title, "Can't open file!");
        EXPECT_EQ(f.host.messages[0].text,
                  "File '" + path + "' is either empty or can't be found.");
        EXPECT_EQ(f.host.messages[0].icon, shell::MessageIcon::Critical);
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(std::filesystem::exists(empty));
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
}

TEST(StartUp, ReadsTheSettingsAndCloseWritesThemWhileQuitDoesNot) {
    EditorFixture f;
    const std::string ini = f.settingsDir + "Tarnek.ini";
    shell::writeini(ini, "Options", "StartMapNumber", "12");
    shell::writeini(ini, "Options", "ViewMapSprites", "2");
    shell::writeini(ini, "Load", "Filename", "other.nes");
    ASSERT_TRUE(startWithAnswer(f, f.romPath));
    EXPECT_EQ(f.host.proposed, "other.nes");
    EXPECT_EQ(f.value("curWorld"), 9);
    EXPECT_EQ(f.value("viewMapSprites"), 1);
    EXPECT_TRUE(shell::findMenuItem(f.editor->menus(), "viewmapsprites")->checked);

    const auto before = test::readFile(ini);
    f.editor->menuCommand("Quit");
    EXPECT_TRUE(f.editor->quitRequested());
    EXPECT_EQ(test::readFile(ini), before);

    f.editor->close();
    EXPECT_EQ(shell::readini(ini, "Load", "Filename"), f.romPath);
    EXPECT_EQ(shell::readini(ini, "Options", "StartMapNumber"), "9");
    EXPECT_EQ(shell::readini(ini, "Options", "ViewMapSprites"), "-1");
    EXPECT_EQ(shell::readini(ini, "Options", "ViewLevelBackg"), "0");
}

TEST(StartUp, TheMainWindowStartsWithItsLabelTexts) {
    EditorFixture f;
    shell::Editor e(f.host, f.settingsDir);
    EXPECT_EQ(e.caption(), "Super Mario Bros 3 editor");
    EXPECT_EQ(e.panel()[0], "Map pointer #01");
    EXPECT_EQ(e.panel()[1], "X: 00     Y:00");
    EXPECT_EQ(e.panel()[2], "Object type: 00");
    EXPECT_EQ(e.panel()[3], "Nothing");
}

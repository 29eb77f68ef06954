/*
 * Checks how the command that starts an emulator is found and put together: findProgram searches a
 * PATH, resolveEmulatorCommand splits a command into words and finds its program or explains why
 * not, and argumentsFor adds the image. The search path is handed in as a string, so the tests
 * mostly search folders of their own, filled with small scripts by PathFolders. Only the test of
 * the default search path changes the PATH variable itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "launch/emulator_command.h"
#include "support/scoped_env.h"
#include "support/temp_file.h"

using namespace smb3;
using launch::EmulatorCommand;
using Words = std::vector<std::string>;

namespace {

// Two folders to put on a PATH, with programs made on demand.
struct PathFolders {
    test::TempDir dir;
    // Built from dir, so dir has to be declared before them: members are initialised in the order
    // of their declaration.
    std::string first = dir.file("first"), second = dir.file("second");

    PathFolders() {
        std::filesystem::create_directory(first);
        std::filesystem::create_directory(second);
    }
    std::string path() const { return first + ":" + second; }
    // Makes a script in the folder and gives back its full path, the form findProgram is expected
    // to return.
    static std::string program(const std::string& folder, const std::string& name,
                               bool executable = true) {
        const std::string p = folder + "/" + name;
        std::ofstream(p) << "#!/bin/sh\n";
        // Without execute permission the file exists but must not count as a program.
        std::filesystem::permissions(p, executable ? std::filesystem::perms::owner_all
                                                   : std::filesystem::perms::owner_read);
        return p;
    }
};

} // namespace

TEST(FindProgram, TakesTheFirstExecutableFileOnThePathOrAPathAsGiven) {
    PathFolders f;
    PathFolders::program(f.first, "emu", false);
    // A folder usually has execute permission too, so the search must ask for a regular file and
    // go on to the second folder.
    std::filesystem::create_directory(f.first + "/dir");
    const std::string second = PathFolders::program(f.second, "emu");
    PathFolders::program(f.second, "dir");
    EXPECT_EQ(launch::findProgram("emu", f.path()), second);
    EXPECT_EQ(launch::findProgram("dir", f.path()), f.second + "/dir");
    EXPECT_EQ(launch::findProgram("missing", f.path()), std::nullopt);
    // A name with a slash is not searched for: it is found though the path is empty, and the next
    // one is refused although an executable emu exists further along the PATH.
    EXPECT_EQ(launch::findProgram(second, ""), second);
    EXPECT_EQ(launch::findProgram(f.first + "/emu", f.path()), std::nullopt);
    EXPECT_EQ(launch::findProgram("", f.path()), std::nullopt);
}

TEST(FindProgram, AnEmptyEntryOfThePathIsTheCurrentFolder) {
    PathFolders f;
    PathFolders::program(f.first, "emu");
    // The current folder belongs to the whole process; it is kept here and put back at the end, so
    // later tests don't run in this one's folder.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(f.first);
    // An empty entry can be the whole path, or stand at its start, at its end or between two
    // colons; each gives the program as "./emu".
    for (const std::string& path :
         Words{"", ":", f.second + ":", ":" + f.second, f.second + "::/no"})
        EXPECT_EQ(launch::findProgram("emu", path), "./emu") << '"' << path << '"';
    // No empty entry here, so the emu in the current folder is not found.
    EXPECT_EQ(launch::findProgram("emu", f.second), std::nullopt);
    std::filesystem::current_path(before);
}

TEST(ResolveEmulatorCommand, WithoutACommandTakesTheFirstKnownEmulatorOnThePath) {
    PathFolders f;
    std::string error;
    EXPECT_FALSE(launch::resolveEmulatorCommand("", f.path(), &error));
    EXPECT_EQ(error, "No emulator command is set, and none of fceux, nestopia and mednafen is "
                     "on the PATH.");
    const std::string mednafen = PathFolders::program(f.first, "mednafen");
    // A command of blanks alone counts as none.
    auto found = launch::resolveEmulatorCommand("  ", f.path(), &error);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->programPath, mednafen);
    // Nestopia lies in the second folder and mednafen in the first, yet nestopia wins: the order
    // of the known emulators comes before the order of the folders.
    const std::string nestopia = PathFolders::program(f.second, "nestopia");
    found = launch::resolveEmulatorCommand("", f.path(), &error);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->programPath, nestopia);
    EXPECT_EQ(found->words, Words{"nestopia"});
}

TEST(WithGamesFolder, LooksInTheGamesFolderAfterThePath) {
    const struct {
        std::string path;
        std::string games;
        std::string searched;
    } cases[] = {
        {"/a:/b", "/g", "/a:/b:/g"},
        {"/a", "/usr/games", "/a:/usr/games"},
        {"", "/g", "/g"}, // no empty entry, which would stand for the current folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(launch::withGamesFolder(c.path, c.games), c.searched) << c.path;
    // Without a second argument the games folder is /usr/games.
    EXPECT_EQ(launch::withGamesFolder("/a"), "/a:/usr/games");
}

TEST(DefaultEmulatorSearchPath, IsTheEnvironmentsPathThenTheGamesFolder) {
    test::VariableFor path("PATH", "/opt/emu/bin:/bin");
    EXPECT_EQ(launch::defaultEmulatorSearchPath(), "/opt/emu/bin:/bin:/usr/games");
    unsetenv("PATH"); // given back when `path` goes
    // With no PATH in the environment a fixed list of the usual folders takes its place, and the
    // games folder still comes last.
    EXPECT_EQ(launch::defaultEmulatorSearchPath(), "/usr/local/bin:/usr/bin:/bin:/usr/games");
}

TEST(ResolveEmulatorCommand, FindsAnEmulatorInTheGamesFolderWhenThePathHasNone) {
    PathFolders f; // `first` stands for the PATH, `second` for the games folder
    const std::string searched = launch::withGamesFolder(f.first, f.second);
    const std::string fceux = PathFolders::program(f.second, "fceux");
    std::string error;
    auto found = launch::resolveEmulatorCommand("", searched, &error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->programPath, fceux);
    // A command that names its program is searched for along the same path, and its options stay
    // in the words.
    found = launch::resolveEmulatorCommand("fceux --fast", searched, &error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->programPath, fceux);
    EXPECT_EQ(found->words, (Words{"fceux", "--fast"}));
    // One on the PATH comes first.
    const std::string onPath = PathFolders::program(f.first, "fceux");
    found = launch::resolveEmulatorCommand("", searched, &error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->programPath, onPath);
}

TEST(ResolveEmulatorCommand, NamesACommandThatCantBeStarted) {
    PathFolders f;
    // Three kinds of fault: a bare name not on the PATH, a path that is no executable file, and a
    // quote left open. Command and program are each cut to 60 characters before the ellipsis; in
    // the last case "emu '" is 5 of them, which leaves 55 of the x.
    const struct {
        std::string command;
        std::string says;
    } cases[] = {
        {"fceu -x", "The emulator command \"fceu -x\" can't be started: 'fceu' was not found on "
                    "the PATH."},
        {"/no/such/emu", "The emulator command \"/no/such/emu\" can't be started: "
                         "'/no/such/emu' is no executable file."},
        {"emu 'x", "The emulator command \"emu 'x\" can't be used: the command has a ' that is "
                   "never closed."},
        // A long command is quoted short, as is its program.
        {std::string(70, 'e') + " -x", "The emulator command \"" + std::string(60, 'e') +
                                           "\u2026\" can't be started: '" + std::string(60, 'e') +
                                           "\u2026' was not found on the PATH."},
        {"emu '" + std::string(100, 'x'), "The emulator command \"emu '" + std::string(55, 'x') +
                                              "\u2026\" can't be used: the command has a ' that "
                                              "is never closed."},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(launch::resolveEmulatorCommand(c.command, f.path(), &error));
        EXPECT_EQ(error, c.says);
    }
    const std::string emu = PathFolders::program(f.second, "emu");
    // The error text is optional, so null is passed; the quotes hold "a b" together as one word
    // and are dropped.
    const auto found = launch::resolveEmulatorCommand("emu -f 'a b'", f.path(), nullptr);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->programPath, emu);
    EXPECT_EQ(found->words, (Words{"emu", "-f", "a b"}));
}

TEST(ArgumentsFor, PutsTheImageWherePercentFStandsOrLast) {
    // Each %f after the first word is replaced, also inside a longer word; when there is none, the
    // image goes last. The first word is the program's name and is left alone, so {"%f"} still
    // gets the image added. The blank in the image's path does not split it.
    const struct {
        Words words;
        Words arguments;
    } cases[] = {
        {{"fceux"}, {"fceux", "/t/a b.nes"}},
        {{"emu", "-f", "1"}, {"emu", "-f", "1", "/t/a b.nes"}},
        {{"emu", "%f", "-f"}, {"emu", "/t/a b.nes", "-f"}},
        {{"emu", "--rom=%f", "--save=%f.sav"},
         {"emu", "--rom=/t/a b.nes", "--save=/t/a b.nes.sav"}},
        {{"%f"}, {"%f", "/t/a b.nes"}},
    };
    // The first argument is the word as typed, not the program path /bin/emu that was found for
    // it.
    for (const auto& c : cases)
        EXPECT_EQ(launch::argumentsFor(EmulatorCommand{"/bin/emu", c.words}, "/t/a b.nes"),
                  c.arguments);
}

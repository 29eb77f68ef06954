#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "launch/process_start.h"
#include "support/fake_emulator.h"
#include "support/temp_file.h"

using namespace smb3;

TEST(StartDetached, StartsTheProgramWithItsArgumentsAndLeavesNoChildBehind) {
    test::TempDir dir;
    const std::string emu = test::writeFakeEmulator(dir.path(), "emu");
    test::writeFile(dir.file("game.nes"), {1, 2, 3});
    std::string error;
    ASSERT_TRUE(
        launch::startDetached(emu, {"emu", "-x", "two words", dir.file("game.nes")}, &error))
        << error;
    // Neither the program nor the process that started it is a child left to reap.
    errno = 0;
    // A running child would give 0 here and an ended, unreaped one its process id. Only a process
    // without children gets -1 with ECHILD.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    const auto args = test::waitForLines(dir.file("args.txt"));
    // "two words" has to arrive as one argument. The leading "emu" is argv[0], so it isn't in the
    // list.
    EXPECT_EQ(args, (std::vector<std::string>{"-x", "two words", dir.file("game.nes")}));
    EXPECT_EQ(test::readFile(dir.file("copy.nes")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(StartDetached, SaysWhyAProgramCantBeStarted) {
    test::TempDir dir;
    std::ofstream(dir.file("garbage")) << "no program";
    // Without the execute bit the start would fail for lack of permission, whatever the file
    // contains.
    std::filesystem::permissions(dir.file("garbage"), std::filesystem::perms::owner_all);
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {dir.file("missing"), "No such file or directory"},
        {dir.file("garbage"), "Exec format error"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(launch::startDetached(c.path, {"x"}, &error)) << c.path;
        EXPECT_EQ(error, "'" + c.path + "' can't be started (" + c.says + ").");
    }
}

TEST(StartDetached, ReturnsWhileTheProgramStillRuns) {
    // The program waits until the test lets it go (at most about 20 s), then says how it
    // ended; were it waited for, it could only end by giving up.
    test::TempDir dir;
    const std::string program = dir.file("waiter");
    // The temporary stream closes the file at the end of this statement, before the program is
    // started. The script's last step is a rename, so "ended" never appears half written.
    std::ofstream(program)
        << "#!/bin/sh\n"
           "cd \"$(dirname \"$0\")\"\n"
           "i=0\n"
           "while [ ! -f go ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n"
           "if [ -f go ]; then echo released > ended.tmp; else echo gave up "
           "> ended.tmp; fi\n"
           "mv ended.tmp ended\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    std::string error;
    ASSERT_TRUE(launch::startDetached(program, {"waiter"}, &error)) << error;
    test::writeFile(dir.file("go"), {});
    EXPECT_EQ(test::waitForLines(dir.file("ended")), std::vector<std::string>{"released"});
}

TEST(StartDetached, GivesTheIdOfTheProgramItStarted) {
    // The program writes its id and waits until the test lets it go or its folder goes
    // (at most about 20 s).
    test::TempDir dir;
    const std::string program = dir.file("waiter");
    std::ofstream(program)
        << "#!/bin/sh\n"
           "cd \"$(dirname \"$0\")\"\n"
           "echo $$ > pid.tmp; mv pid.tmp pid\n"
           "i=0\n"
           "while [ -f pid ] && [ ! -f go ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); "
           "done\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    std::string error;
    pid_t started = 0;
    ASSERT_TRUE(launch::startDetached(program, {"waiter"}, &error, &started)) << error;
    const auto written = test::waitForLines(dir.file("pid"));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(std::to_string(started), written[0]);
    EXPECT_EQ(kill(started, 0), 0); // it still runs
    test::writeFile(dir.file("go"), {});
}

TEST(StillRuns, IsTrueForARunningProcessOnlyAndFalseForOneThatEndedUnreaped) {
    EXPECT_TRUE(launch::stillRuns(getpid()));
    EXPECT_TRUE(launch::stillRuns(1)); // another user's: kill gives EPERM, or root's
    EXPECT_FALSE(launch::stillRuns(0));
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    siginfo_t info{};
    // Waits for it to end but leaves it unreaped.
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(launch::stillRuns(child));
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_FALSE(launch::stillRuns(child));
}

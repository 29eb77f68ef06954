/*
 * Checks how the editor's options travel between an ini file and a Settings value: reading numbers
 * from text, clamping, the exact text written, and the folder that holds the file. The tests of
 * reading write the ini text by hand and look at what readSettings returns; the tests of writing
 * go through writeSettings or writeProfileString and look at single values or at the raw text. A
 * test that touches files works in a temporary folder of its own. The last test makes one step of
 * a write fail and compares the file's bytes before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/profile_file.h"
#include "shell/settings.h"
#include "support/failing_file_ops.h"
#include "support/scoped_env.h"
#include "support/temp_file.h"

using namespace smb3;
using namespace smb3::shell;

TEST(LeadingNumber, ReadsTheLeadingDecimalNumberAndSaturates) {
    struct Case {
        const char* text;
        long long value;
    };
    // Text after the number is ignored, and text without a number reads as 0, so a damaged value
    // still gives a number. Too many digits stop at the limit; the lower one is -LLONG_MAX, so it
    // can be negated without overflow.
    const Case cases[] = {{"12", 12},
                          {" 3", 3},
                          {"-1", -1},
                          {"7abc", 7},
                          {"abc", 0},
                          {"", 0},
                          {"+4", 4},
                          {"99999999999999999999999", LLONG_MAX},
                          {"-99999999999999999999999", -LLONG_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
    // The space stands where a minus sign would be, and leadingNumber skips it when the text is
    // read back.
    EXPECT_EQ(formatNumber(1), " 1");
    EXPECT_EQ(formatNumber(-1), "-1");
    EXPECT_EQ(formatNumber(0), " 0");
}

TEST(Settings, ClampsTheStartWorldAndReadsOptionsAsNonZero) {
    test::TempDir dir;
    const auto file = dir.file("Tarnek.ini");
    struct Case {
        const char* world;
        int expected;
    };
    // 12 comes down to the last world, 9; 0 comes up to 1, and so do "x" and the empty text, which
    // read as 0.
    for (const Case c : {Case{"0", 1}, Case{"12", 9}, Case{"x", 1}, Case{" 5", 5}, Case{"", 1}}) {
        // Opening the stream truncates the file, so a case sees no lines of the one before.
        std::ofstream(file) << "[Options]\nStartMapNumber=" << c.world << "\nViewMapSprites=2\n";
        const Settings s = readSettings(file);
        EXPECT_EQ(s.startMapNumber, c.expected) << c.world;
        EXPECT_TRUE(s.viewMapSprites);
        EXPECT_FALSE(s.viewLevelBackg);
        EXPECT_EQ(s.lastFileName, "smario3.nes");
    }
}

TEST(Settings, ClampsTheZoomToOneToFourWhateverItsSize) {
    test::TempDir dir;
    const auto file = dir.file("Tarnek.ini");
    struct Case {
        const char* zoom;
        int expected;
    };
    // The clamp has to come before the value is narrowed to int: 4294967298 is 2^32 + 2 and would
    // turn into a valid zoom of 2, and -2147483649 would wrap to a large positive number and give
    // 4 instead of 1.
    const Case cases[] = {
        {"3", 3},          {"0", 1},          {"5", 4},           {"", 1},
        {"2147483648", 4}, {"4294967298", 4}, {"-2147483649", 1}, {"99999999999999999999", 4},
    };
    for (const Case& c : cases) {
        std::ofstream(file) << "[Options]\nZoom=" << c.zoom << "\n";
        EXPECT_EQ(readSettings(file).zoom, c.expected) << c.zoom;
    }
}

TEST(Settings, WritesTheFourKeysInTheirFormatsAndKeepsOtherLines) {
    test::TempDir dir;
    // The folder "sub" does not exist yet, so the first write has to create it.
    const auto file = dir.path() + "/sub/Tarnek.ini";
    EXPECT_TRUE(writeProfileString(file, "Other", "Keep", "me"));
    Settings s;
    s.lastFileName = "/roms/a.nes";
    s.startMapNumber = 4;
    s.viewMapSprites = true;
    writeSettings(file, s);
    EXPECT_EQ(readProfileString(file, "Other", "Keep"), "me");
    EXPECT_EQ(readProfileString(file, "Load", "Filename"), "/roms/a.nes");
    EXPECT_EQ(readProfileString(file, "Options", "ViewMapSprites"), "-1");
    EXPECT_EQ(readProfileString(file, "Options", "ViewLevelBackg"), "0");
    // readProfileString drops the space after the equals sign, so the number format can be seen in
    // the raw text alone.
    const auto text = test::readFile(file);
    const std::string content(text.begin(), text.end());
    EXPECT_NE(content.find("StartMapNumber= 4"), std::string::npos);
    EXPECT_NE(content.find("ViewLevelBackg= 0"), std::string::npos);
}

TEST(Settings, KeepsTheWindowSizeInPixelsWhenOneIsSet) {
    struct Case {
        const char* width;
        const char* height;
        int widthRead, heightRead;
    };
    // 0 stands for no size: negative numbers and text without a number end there. 9999999 is cut
    // to 100000.
    const Case cases[] = {
        {"1200", "800", 1200, 800}, {" 640", "480x", 640, 480},  {"-5", "0", 0, 0}, {"", "", 0, 0},
        {"abc", "300", 0, 300},     {"9999999", "7", 100000, 7},
    };
    test::TempDir dir;
    const auto file = dir.file("Tarnek.ini");
    for (const Case& c : cases) {
        std::ofstream(file) << "[Options]\nWindowWidth=" << c.width << "\nWindowHeight=" << c.height
                            << "\n";
        const Settings s = readSettings(file);
        EXPECT_EQ(s.windowWidth, c.widthRead) << c.width;
        EXPECT_EQ(s.windowHeight, c.heightRead) << c.height;
    }
    // Written after the zoom's options when one is kept, in the numbers' format.
    Settings s;
    s.windowWidth = 1300;
    s.windowHeight = 700;
    const std::string written = dir.file("written.ini");
    writeSettings(written, s);
    const auto text = test::readFile(written);
    const std::string content(text.begin(), text.end());
    EXPECT_NE(content.find("AskUnsaved=-1\nWindowWidth= 1300\nWindowHeight= 700\n"),
              std::string::npos)
        << content;
    EXPECT_EQ(readSettings(written).windowWidth, 1300);
    // Default settings hold no window size, and the width then reads back as empty text.
    const std::string fresh = dir.file("fresh.ini");
    writeSettings(fresh, Settings{});
    EXPECT_EQ(readProfileString(fresh, "Options", "WindowWidth"), "");
}

TEST(ProfileFile, FirstMatchingSectionAndKeyWinAndMissingReadsEmpty) {
    test::TempDir dir;
    const auto file = dir.file("p.ini");
    std::ofstream(file) << "[A]\nk=1\nk=2\n[B]\nk=3\n[a]\nk=4\n";
    // Names match whatever their case, so [a] is a second section A, and its k=4 is hidden behind
    // the first one's k=1.
    EXPECT_EQ(readProfileString(file, "A", "k"), "1");
    EXPECT_EQ(readProfileString(file, "B", "K"), "3");
    EXPECT_EQ(readProfileString(file, "C", "k"), "");
    EXPECT_EQ(readProfileString(dir.file("none.ini"), "A", "k"), "");
    writeProfileString(file, "A", "k", "9");
    EXPECT_EQ(readProfileString(file, "A", "k"), "9");
    EXPECT_EQ(readProfileString(file, "B", "k"), "3");
}

TEST(SettingsDirectory, FollowsXdgConfigHomeThenHome) {
    const test::VariableFor xdg("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(settingsFolder(), "/tmp/cfg/");
    // With the variable gone the same call falls back to HOME, which must be set, since a
    // std::string can't be made from a null pointer. Both results end in a slash, ready for a file
    // name.
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settingsFolder(), std::string(std::getenv("HOME")) + "/.config/");
}

TEST(Settings, AWriteThatFailsLeavesTheOldFileWholeAndNoTemporaryFile) {
    test::TempDir dir;
    const auto file = dir.file("Tarnek.ini");
    ASSERT_TRUE(writeProfileString(file, "Load", "Filename", "old.nes"));
    const auto before = test::readFile(file);
    for (const auto step : {test::FailingFileOps::Step::Write, test::FailingFileOps::Step::Flush,
                            test::FailingFileOps::Step::Rename}) {
        test::FailingFileOps ops(step, ENOSPC);
        EXPECT_FALSE(writeiniAll(file, {{"Load", "Filename", "new.nes"}}, ops));
        EXPECT_EQ(test::readFile(file), before);
        // One entry means that Tarnek.ini is alone in the folder: whichever step failed, the
        // half-made new file is gone.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

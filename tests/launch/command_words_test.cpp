/*
 * Splits command lines into words and compares them with what a shell's quoting rules give, but
 * with variables, ~ and wildcards left as typed. Unclosed quotes must fail with a message.
 */
#include <gtest/gtest.h>

#include "launch/command_words.h"

using namespace smb3::launch;
using Words = std::vector<std::string>;

TEST(SplitCommandWords, SplitsAsAShellWouldWithoutExpandingAnything) {
    // An empty command gives no words, while a pair of quotes gives an empty word. Inside double
    // quotes a backslash escapes $, quote and backslash but stays before x.
    const struct {
        const char* command;
        Words words;
    } cases[] = {
        {"fceux", {"fceux"}},
        {"  fceux   --fullscreen 1\t%f  ", {"fceux", "--fullscreen", "1", "%f"}},
        {"", {}},
        {"   ", {}},
        {"'/opt/my emu/run' %f", {"/opt/my emu/run", "%f"}},
        {"emu \"a b\" 'c d'", {"emu", "a b", "c d"}},
        {"emu --rom=\"my file\".nes", {"emu", "--rom=my file.nes"}},
        {"emu '' \"\"", {"emu", "", ""}},
        {"emu 'it\"s' \"it's\"", {"emu", "it\"s", "it's"}},
        {"emu a\\ b \\'q\\'", {"emu", "a b", "'q'"}},
        {"emu \"\\$HOME \\\" \\\\ \\x\"", {"emu", "$HOME \" \\ \\x"}},
        {"emu 'no \\escape'", {"emu", "no \\escape"}},
        {"emu $HOME ~ *.nes", {"emu", "$HOME", "~", "*.nes"}},
        {"emu a\\\nb end\\", {"emu", "ab", "end\\"}},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto words = splitCommandWords(c.command, &error);
        // Stops the test here on failure, since the next line dereferences the result.
        ASSERT_TRUE(words) << c.command << ": " << error;
        EXPECT_EQ(*words, c.words) << c.command;
    }
}

TEST(SplitCommandWords, RefusesAQuoteThatIsNeverClosed) {
    // In the last command the second quote is escaped, so it doesn't close the first.
    for (const char* command : {"emu 'a b", "emu \"a b", "emu \"a\\\""}) {
        std::string error;
        EXPECT_FALSE(splitCommandWords(command, &error)) << command;
        EXPECT_NE(error.find("never closed"), std::string::npos) << error;
    }
}

/*
 * Checks commandLineFault, which takes the words of a command line and returns a message about the
 * first one it cannot accept, or an empty string when there is none.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/command_line.h"

namespace smb3::ui {
namespace {

TEST(CommandLine, NamesTheFirstFaultAndPassesOverQtsOwnOptions) {
    struct Case {
        std::vector<std::string_view> words;
        std::string fault;
    };
    // Quoted words are cut to 60 characters before the ellipsis. The two dashes count, so the long
    // option keeps 58 of its 70 x's and the plain word keeps 60.
    const std::string longWord(70, 'x');
    const std::string longOption = "--" + longWord;
    const Case cases[] = {
        {{}, ""},
        {{"hack.nes"}, ""},
        {{"-"}, ""}, // a file named "-"
        {{"--frob"}, "unknown option '--frob'"},
        {{"hack.nes", "-x"}, "unknown option '-x'"},
        {{"a.nes", "b.nes"}, "extra argument 'b.nes'"},
        {{"-platform", "offscreen", "hack.nes"}, ""},
        {{"--platform", "offscreen", "-style=fusion", "-reverse", "hack.nes"}, ""},
        {{"-style", "fusion", "a.nes", "b.nes"}, "extra argument 'b.nes'"},
        {{"-reverse=1"}, "unknown option '-reverse=1'"},
        {{longOption}, "unknown option '--" + std::string(58, 'x') + "\u2026'"},
        {{longWord, longWord}, "extra argument '" + std::string(60, 'x') + "\u2026'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.empty() ? "(none)" : std::string(c.words.front()));
        EXPECT_EQ(commandLineFault(c.words), c.fault);
    }
}

} // namespace
} // namespace smb3::ui

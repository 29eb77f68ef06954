/*
 * Turns the command line into one call of a command function and its result into the exit status.
 * main answers the options that stand alone and looks the first word up in the usage table.
 * runCommand then answers a request for help, parses the remaining words against that command's
 * description and calls the function of the same name from kCommandFunctions. Parsing comes before
 * the call, so a command function starts with arguments that parseArguments has accepted. A wrong
 * command line ends in usageError, whose status differs from that of a command that ran and was
 * refused.
 */
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/messages.h"
#include "cli/replay.h"
#include "rom/rom_file.h"
#include "rom/short_text.h"
#include "script/share_files.h"
#include "usage/help_text.h"

namespace smb3::cli {

int makeDemo(const Arguments& args) {
    // Whole or not at all, as every other output: a file already there is replaced.
    if (const auto refusal = script::makeDemo(args.word(0)))
        return refuse("make-demo", *refusal);
    return kExitOk;
}

int replay(const Arguments& args) {
    // A script file is read whole before the replay starts; without a second word, or with "-",
    // standard input is read while the replay runs.
    if (args.count() == 2 && args.word(1) != "-") {
        // A folder opens as a stream but gives no lines: it must not pass for an empty script.
        rom::RomError error;
        const auto text = rom::RomFile::open(args.word(1), &error);
        if (!text)
            return refuse("replay", "can't use the script: " + error.text);
        std::istringstream script(std::string(text->bytes().begin(), text->bytes().end()));
        return runReplay(args.word(0), script, std::cout, std::cerr);
    }
    return runReplay(args.word(0), std::cin, std::cout, std::cerr);
}

namespace {

using CommandFunction = int (*)(const Arguments&);

// runCommand compares these names exactly with those of the usage table, so a command needs an
// entry in both. "help" is left out because runCommand handles it before any arguments are parsed.
constexpr std::pair<std::string_view, CommandFunction> kCommandFunctions[] = {
    {"make-demo", makeDemo}, {"info", info},           {"render", render},
    {"replay", replay},      {"patch", makePatchFile}, {"apply", applyPatchFile},
    {"export", exportJson},  {"import", importJson},   {"space", spaceMap},
    {"free", freeMarks},
};

// smb3cli help [COMMAND]
int help(const std::vector<std::string>& words) {
    if (words.empty()) {
        std::cout << usage::programHelp();
        return kExitOk;
    }
    if (words.size() > 1)
        return usageError("help", "extra argument '" + rom::shortened(words[1]) + "'");
    const usage::Command* command = usage::findCommand(words[0]);
    if (!command)
        return usageError("help", "unknown command '" + rom::shortened(words[0]) + "'");
    std::cout << usage::commandHelp(*command);
    return kExitOk;
}

int runCommand(const usage::Command& command, const std::vector<std::string>& words) {
    // Tested before parsing, so that help is given even when the other words would not parse.
    if (asksForHelp(words)) {
        std::cout << usage::commandHelp(command);
        return kExitOk;
    }
    if (command.name == "help")
        return help(words);
    std::string fault;
    const auto args = parseArguments(command, words, fault);
    if (!args)
        return usageError(command.name, fault);
    for (const auto& [name, function] : kCommandFunctions)
        if (name == command.name)
            return function(*args);
    // Reached when the usage table knows a command that kCommandFunctions lacks.
    return usageError(command.name, "is not built into this smb3cli");
}

} // namespace

} // namespace smb3::cli

int main(int argc, char** argv) {
    using namespace smb3;
    // The program's own name is left out, so all[0] is the first word after it.
    const std::vector<std::string> all(argv + 1, argv + argc);
    if (all.empty())
        return cli::usageError("", "no command given (smb3cli --help lists them)");
    const std::string& first = all[0];
    // These options take no further words: `smb3cli --version info` ends with kExitUsage instead
    // of dropping "info".
    const bool programOption = first == "--help" || first == "-h" || first == "--version";
    if (programOption && all.size() > 1)
        return cli::usageError("",
                               "extra argument '" + rom::shortened(all[1]) + "' after " + first);
    if (first == "--help" || first == "-h") {
        std::cout << usage::programHelp();
        return cli::kExitOk;
    }
    if (first == "--version") {
        std::cout << usage::versionLine("smb3cli") << "\n";
        return cli::kExitOk;
    }
    const usage::Command* command = usage::findCommand(first);
    // The leading dash decides only the wording; `-x` and `x` both end with kExitUsage.
    if (!command)
        return cli::usageError("",
                               (first.starts_with("-") ? "unknown option '" : "unknown command '") +
                                   rom::shortened(first) + "' (smb3cli --help lists the commands)");
    return cli::runCommand(*command, std::vector<std::string>(all.begin() + 1, all.end()));
}

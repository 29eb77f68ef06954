#pragma once

#include <span>
#include <string_view>

namespace smb3::usage {

// An option of a command: "--world" taking the value "N", or a flag (no value).
struct Option {
    std::string_view name;
    std::string_view value; // empty for a flag
    std::string_view meaning;
    std::string_view choices = {}; // every value it takes, when they are few ("1 2 3")
};

// One command of smb3cli as its help, its man page, its bash completion and its
// argument check all see it. `forms` are the usage lines after "smb3cli NAME";
// `arguments` names the words that are no options, the optional ones last.
struct Command {
    std::string_view name;
    std::span<const std::string_view> forms;
    std::string_view summary; // a short line for the list of commands
    std::string_view description;
    std::span<const std::string_view> arguments;
    int requiredArguments;
    std::span<const Option> options;
    std::string_view actions = {}; // the words the second argument takes ("add remove")
};

// The commands of smb3cli in the order the help lists them.
std::span<const Command> commands();
// The command of that name, or nullptr.
const Command* findCommand(std::string_view name);
// The option of that name of a command, or nullptr.
const Option* findOption(const Command& command, std::string_view name);

// What the exit status of smb3cli means.
struct ExitStatus {
    int code;
    std::string_view meaning;
};
std::span<const ExitStatus> exitStatuses();

// smb3edit: its usage lines and what it does, for its --help and its man page.
struct EditorUsage {
    std::span<const std::string_view> forms; // after "smb3edit"
    std::string_view description;
    std::span<const Option> options;
};
const EditorUsage& editorUsage();

} // namespace smb3::usage

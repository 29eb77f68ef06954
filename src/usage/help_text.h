#pragma once

#include <string>
#include <string_view>

#include "usage/command_table.h"

namespace smb3::usage {

// "smb3cli 1.2.3": what --version prints for that program.
std::string versionLine(std::string_view program);

// What smb3cli --help prints: every command's usage, what each does, the exit status.
std::string programHelp();
// What smb3cli COMMAND --help prints: its usage, what it does, its options.
std::string commandHelp(const Command& command);
// What smb3edit --help prints.
std::string editorHelp();

// `text` broken into lines of at most `width` characters at blanks, each after
// `indent` blanks.
std::string wrapped(std::string_view text, int indent, int width = 79);

} // namespace smb3::usage

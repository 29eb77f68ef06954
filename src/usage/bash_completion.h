#pragma once

#include <string>

namespace smb3::usage {

// A bash completion script for smb3cli (commands, their options, the values of the
// options that take few, file names elsewhere), made from the command table.
std::string cliBashCompletion();

} // namespace smb3::usage

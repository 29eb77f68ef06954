#pragma once

#include <string>
#include <string_view>

#include "script/failure.h"

namespace smb3::cli {

// Prints "smb3cli COMMAND: TEXT" on the error stream, as every message of smb3cli.
void say(std::string_view command, const std::string& text);
// Says why and returns 1, the exit status of a refused or failed operation.
int refuse(std::string_view command, const std::string& why);

// Says why a call of the scripting interface refused and returns 1; a refusal of the
// file check ends with how to force it.
int refuse(std::string_view command, const script::Failure& failure);

} // namespace smb3::cli

#pragma once

#include <string>
#include <string_view>

#include "script/failure.h"

namespace smb3::cli {

// The exit status of smb3cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // refused or failed, with a message
inline constexpr int kExitUsage = 2;  // the command line is wrong

// Prints "smb3cli COMMAND: TEXT" on the error stream, as every message of smb3cli.
void say(std::string_view command, const std::string& text);
// Says why and returns kExitFailed.
int refuse(std::string_view command, const std::string& why);
// Says what is wrong with the command line and returns kExitUsage.
int usageError(std::string_view command, const std::string& text);

// Says why a call of the scripting interface refused and returns kExitFailed; a
// refusal of the file check ends with how to force it.
int refuse(std::string_view command, const script::Failure& failure);

} // namespace smb3::cli

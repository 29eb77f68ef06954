/*
 * Writes smb3cli's messages on standard error and hands back the exit status, so that a command
 * can report and leave in one return statement.
 */
#include "cli/messages.h"

#include <iostream>

#include "cli/image_check.h"

namespace smb3::cli {

void say(std::string_view command, const std::string& text) {
    std::cerr << "smb3cli " << command << ": " << text << "\n";
}

int refuse(std::string_view command, const std::string& why) {
    say(command, why);
    return kExitFailed;
}

int usageError(std::string_view command, const std::string& text) {
    // An empty command gives "smb3cli: TEXT", with no blank before the colon.
    std::cerr << "smb3cli" << (command.empty() ? "" : " ") << command << ": " << text << "\n";
    return kExitUsage;
}

int refuse(std::string_view command, const script::Failure& failure) {
    // passesFileCheck is called here for its message; its result is dropped, as the status is
    // kExitFailed either way.
    if (failure.forceLifts)
        passesFileCheck(command, failure.message, ImageUse::Read, false);
    else
        say(command, failure.message);
    return kExitFailed;
}

} // namespace smb3::cli

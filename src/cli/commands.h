/*
 * Entry points of the subcommands: each takes the words after the command's name and returns the
 * exit status of the process, and main picks one by name.
 */
#pragma once

#include <string>
#include <vector>

namespace smb3::cli {

int makeDemo(const std::vector<std::string>& args);
int info(const std::vector<std::string>& args);
int render(const std::vector<std::string>& args);
int replay(const std::vector<std::string>& args);
int makePatchFile(const std::vector<std::string>& args);  // patch
int applyPatchFile(const std::vector<std::string>& args); // apply
int exportJson(const std::vector<std::string>& args);     // export
int importJson(const std::vector<std::string>& args);     // import

} // namespace smb3::cli

#pragma once

#include "cli/arguments.h"
#include "cli/messages.h"

namespace smb3::cli {

// The commands of smb3cli, each given its words as its entry in the command table
// sorted them. Each returns the exit status (kExitOk, kExitFailed, kExitUsage).
int makeDemo(const Arguments& args);
int info(const Arguments& args);
int render(const Arguments& args);
int replay(const Arguments& args);
int makePatchFile(const Arguments& args);  // patch
int applyPatchFile(const Arguments& args); // apply
int exportJson(const Arguments& args);     // export
int importJson(const Arguments& args);     // import
int spaceMap(const Arguments& args);       // space
int freeMarks(const Arguments& args);      // free

} // namespace smb3::cli

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace smb3::launch {

// Starts a program and returns without waiting for it: `programPath` is executed
// directly (no shell) with `arguments` (the first being its name) in a session of its
// own, standard input from /dev/null, and is handed to the system to reap, so no
// zombie stays. False with a sentence in `error` when it could not be started; else
// `started` (when given) takes the program's process id, which is not the editor's
// child: stillRuns tells whether it still runs.
bool startDetached(const std::string& programPath, const std::vector<std::string>& arguments,
                   std::string* error, pid_t* started = nullptr);

// Whether process `pid` runs: it exists (perhaps another user's) and has not ended. A
// process that ended but was not reaped yet (where the process that took it over does
// not reap) has ended.
bool stillRuns(pid_t pid);

} // namespace smb3::launch

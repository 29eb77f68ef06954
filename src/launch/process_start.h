#pragma once

#include <string>
#include <vector>

namespace smb3::launch {

// Starts a program and returns without waiting for it: `programPath` is executed
// directly (no shell) with `arguments` (the first being its name) in a session of its
// own, standard input from /dev/null, and is handed to the system to reap, so no
// zombie stays. False with a sentence in `error` when it could not be started.
bool startDetached(const std::string& programPath, const std::vector<std::string>& arguments,
                   std::string* error);

} // namespace smb3::launch

#pragma once

#include <sys/types.h>

#include <string>

#include "rom/file_ops.h"

namespace smb3::rom {

// A fresh name beside `target` for the temporary file of one write:
// ".NAME.PID-RANDOM.tmp" in the same folder (so that the rename never crosses file
// systems), RANDOM being 16 hex digits no other writer guesses.
std::string temporaryName(const std::string& target);

// The process id in the name of a temporary file of `target` (the form above, or an
// older ".NAME.PID-TICKS.tmp"); 0 when the name is not one of them.
pid_t writerOf(const std::string& fileName, const std::string& target);

// Removes the temporary files of `target` left by a write that never finished (a
// killed save): those whose writer no longer runs, and those older than the process
// that now has the writer's id (the id was given to another process since).
void removeStaleTemporaries(const std::string& target, FileOps& ops);

} // namespace smb3::rom

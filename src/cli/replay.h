#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "shell/constant_tables.h"

namespace smb3::cli {

// The words of one script line, as the replay splits it: runs of characters between
// white space.
std::vector<std::string> scriptWords(const std::string& line);

// A headless session of the editor on `romPath`, driven by the commands of `script`
// (one a line). Prints what the commands ask for to `out`; returns the exit status
// (1 with a message on `err` for a bad command or a ROM refused at start-up).
// With `constants` ready made, start-up takes them instead of making its own (for
// processes that run many sessions).
int runReplay(const std::string& romPath, std::istream& script, std::ostream& out,
              std::ostream& err, std::shared_ptr<const shell::ConstantTables> constants = nullptr);

} // namespace smb3::cli

#pragma once

#include <iosfwd>
#include <string>

namespace smb3::cli {

// A headless session of the editor on `romPath`, driven by the commands of `script`
// (one a line). Prints what the commands ask for to `out`; returns the exit status
// (1 with a message on `err` for a bad command or a ROM refused at start-up).
int runReplay(const std::string& romPath, std::istream& script, std::ostream& out,
              std::ostream& err);

} // namespace smb3::cli

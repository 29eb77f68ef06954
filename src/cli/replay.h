#pragma once

#include <iosfwd>
#include <string>

#include <memory>

#include "shell/constant_tables.h"

namespace smb3::cli {

// A headless session of the editor on `romPath`, driven by the commands of `script`
// (one a line). Prints what the commands ask for to `out`; returns the exit status
// (1 with a message on `err` for a bad command or a ROM refused at start-up).
// With `constants` ready made, start-up takes them instead of making its own (for
// processes that run many sessions).
int runReplay(const std::string& romPath, std::istream& script, std::ostream& out,
              std::ostream& err, std::shared_ptr<const shell::ConstantTables> constants = nullptr);

} // namespace smb3::cli

#pragma once

#include <iosfwd>
#include <string>

#include "shell/editor_reuse.h"

namespace smb3::cli {

// A headless session of the editor on `romPath`, driven by the commands of `script`
// (one a line). Prints what the commands ask for to `out`; returns the exit status
// (1 with a message on `err` for a bad command or a ROM refused at start-up).
// With `reuse`, the session's editor starts from it and hands it on to it at the end
// (shell::Editor::handOver).
int runReplay(const std::string& romPath, std::istream& script, std::ostream& out,
              std::ostream& err, shell::EditorReuse* reuse = nullptr);

} // namespace smb3::cli

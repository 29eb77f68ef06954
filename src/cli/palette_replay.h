#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "shell/editor.h"

namespace smb3::cli {

// replay's `palette pick BANK TYPE` (Object Editing) or `palette pick TYPE` (Enemy
// Editing), hex without 0x; `palette length NN`; `palette none`. False with `error`
// set for a bad command.
bool paletteCommand(shell::Editor& editor, const std::vector<std::string>& w, std::string& error);

// `clipboard TEXT`: the words after the command, one blank between them, `\n` standing
// for a line break.
void clipboardCommand(shell::Host& host, const std::vector<std::string>& w);

// `print palette`, `print selection` and `print clipboard`; false for another name.
bool printPaletteParts(shell::Editor& editor, const std::string& what, std::ostream& out);

} // namespace smb3::cli

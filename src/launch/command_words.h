#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace smb3::launch {

// Splits a command line into words as a POSIX shell would, without running one:
// blanks separate words; 'single quotes' keep everything literally; "double quotes"
// keep blanks, a backslash in them escaping only $ ` " \ and a line feed; a backslash
// outside quotes keeps the next character; quoted parts next to each other make one
// word, and "" is an empty word. Nothing is expanded: no variables, globs or ~.
// nullopt with `error` set for a quote that is never closed.
std::optional<std::vector<std::string>> splitCommandWords(std::string_view command,
                                                          std::string* error);

} // namespace smb3::launch

#pragma once

#include <string>
#include <vector>

namespace smb3::textio {

// A JSON list of one item a line, indented by `indent` blanks ("[]" when empty), so
// that a diff of two exports shows one changed item as one changed line.
std::string jsonLines(const std::vector<std::string>& items, int indent);

} // namespace smb3::textio

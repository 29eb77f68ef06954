#pragma once

#include <string>
#include <string_view>

namespace smb3::fuzz {

// The replay script with the file of every command that writes one (`shot FILE`,
// `tool shot FILE`, `dialog shot [SURFACE] FILE`) replaced by a file of `folder`,
// keeping its picture format; every other line stays as it was. Lines are split
// into words as the replay splits them.
std::string confineWrites(std::string_view script, const std::string& folder);

} // namespace smb3::fuzz

#pragma once

#include <string>
#include <string_view>

namespace smb3::fuzz {

// The replay script with the file of every command that writes one (`shot FILE`,
// `tool shot FILE`, `dialog shot [SURFACE] FILE`) replaced by a file of `folder`,
// keeping its picture format, and the commands that would reach further (`file`,
// `menu emulatorcmd`, `menu exportpatch`) turned into comments; every other line stays
// as it was. Lines are split into words as the replay splits them. The emulator that
// "Test in emulator" looks up on the PATH is kept out by the target's own PATH.
std::string confineWrites(std::string_view script, const std::string& folder);

} // namespace smb3::fuzz

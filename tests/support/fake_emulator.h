#pragma once

#include <string>
#include <vector>

namespace smb3::test {

// A small shell script standing in for an emulator: it writes its arguments, one a
// line, to "args.txt" beside itself and copies each argument that names a file to
// "copy.nes" there. args.txt appears whole, after the copy. It needs no PATH.
// Returns the script's path.
std::string writeFakeEmulator(const std::string& dir, const std::string& name);

// The lines of `path` once it exists; empty when it has not appeared within 20 s.
std::vector<std::string> waitForLines(const std::string& path);

} // namespace smb3::test

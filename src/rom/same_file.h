#pragma once

#include <string>

namespace smb3::rom {

// True when both paths name one existing file (through links as well).
bool sameFile(const std::string& a, const std::string& b);

} // namespace smb3::rom

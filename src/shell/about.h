#pragma once

#include <string>

namespace smb3::shell {

constexpr const char* kVersionText = "Version 0.01, Build 24";

// The About box: the program's name, version and licence. The Qt window adds the Qt
// version it runs on.
std::string aboutTitle();
std::string aboutText();

} // namespace smb3::shell

#pragma once

#include <string>

#include "usage/version.h"

namespace smb3::shell {

// From the project's version in CMake, as smb3cli --version prints it.
constexpr const char* kVersionText = usage::kVersionAndBuild;

// The About box: the program's name, version and licence. The Qt window adds the Qt
// version it runs on.
std::string aboutTitle();
std::string aboutText();

} // namespace smb3::shell

#pragma once

#include <string>

namespace smb3::usage {

// The manual pages of smb3cli and smb3edit in roff (man(7)), made from the same
// tables as their --help.
std::string cliManPage();
std::string editorManPage();

} // namespace smb3::usage

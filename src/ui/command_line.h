#pragma once

#include <span>
#include <string>
#include <string_view>

namespace smb3::ui {

// What is wrong with smb3edit's command line (the words after the program's name),
// told before Qt starts so that a usage error needs no display: "unknown option
// '--frob'", "extra argument 'b.nes'"; empty when it names at most one image. Qt's own
// options (-platform NAME, -style=NAME, -reverse, ...) are passed over, as Qt takes
// them.
std::string commandLineFault(std::span<const std::string_view> words);

} // namespace smb3::ui

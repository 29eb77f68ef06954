#pragma once

#include <string>
#include <string_view>

namespace smb3::rom {

// A value quoted in a message: whole up to kQuotedCharacters characters (UTF-8 code
// points), else its first ones and "…", so that a pasted megabyte never makes a
// megabyte of message.
constexpr size_t kQuotedCharacters = 60;
std::string shortened(std::string_view text, size_t characters = kQuotedCharacters);

} // namespace smb3::rom

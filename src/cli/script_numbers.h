#pragma once

#include <string>

namespace smb3::cli {

// The numbers of a replay script line. A whole number in decimal, or in hex after 0x;
// false for any other word.
bool parseInt(const std::string& text, long long& value);

// A coordinate: a finite decimal number, fractions allowed. False, with the reason in
// `why`, for a word that is no number or one that is not finite (nan, inf).
bool parseCoordinate(const std::string& text, double& value, std::string& why);

} // namespace smb3::cli

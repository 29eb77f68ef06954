#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace smb3::rom {

// Upper-case hexadecimal without prefix, padded with zeros to at least `digits`.
std::string hexPadded(int64_t value, int digits);

// "0x" and upper-case hex digits, at least `digits` of them.
std::string hexText(int64_t value, int digits);

// Upper-case hexadecimal without prefix or padding.
std::string hex(int64_t value);

// Value of typed hexadecimal text. Every character takes a place; characters that
// are no hex digit count as 0. A term that would carry the total past 0x7FFFFFFF
// is skipped. Computed without overflowing.
int32_t hexValue(const std::string& text);

// The value of hex digit `c` (either case), -1 for any other character.
int hexDigit(char c);

// The value of `digits`, each a digit of `base` (10 or 16, hex in either case); nothing
// when the text is empty, longer than `maxDigits` (at most 15) or holds any other
// character, a sign included.
std::optional<int64_t> parseDigits(std::string_view digits, int base, size_t maxDigits);

// True when the text is "0x" or "0X" followed by at least one character.
bool hasHexPrefix(std::string_view text);

// A decimal number padded with leading zeros to `digits`.
std::string decimalPad(int value, int digits);

// A decimal number with its thousands set apart by commas: "7,509".
std::string groupedNumber(int64_t n);

} // namespace smb3::rom

#pragma once

#include <cstdint>
#include <string>

namespace smb3::rom {

// Upper-case hexadecimal without prefix, padded with zeros to at least `digits`.
std::string hexpad(int64_t value, int digits);

// Upper-case hexadecimal without prefix or padding.
std::string hex(int64_t value);

// Value of typed hexadecimal text. Every character takes a place; characters that
// are no hex digit count as 0. A term that would carry the total past 0x7FFFFFFF
// is skipped. Computed without overflowing.
int32_t hexval(const std::string& text);

// A decimal number padded with leading zeros to `digits`.
std::string decimalPad(int value, int digits);

} // namespace smb3::rom

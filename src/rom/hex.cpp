/*
 * Turns numbers into hex or decimal text and reads them back. hexText and hexPadded build on hex,
 * and hexValue on hexDigit. The two readers differ in strictness: parseDigits refuses text that
 * isn't entirely a number, while hexValue skips what it can't use and returns a result regardless.
 */
#include "rom/hex.h"

#include <charconv>
#include <cstddef>

namespace smb3::rom {

std::string hex(int64_t value) {
    if (value == 0)
        return "0";
    static const char* kDigits = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that the shift brings in zeros and the loop ends for negative values too: -1
    // gives sixteen F digits.
    uint64_t v = static_cast<uint64_t>(value);
    while (v) {
        out.insert(out.begin(), kDigits[v & 15]);
        v >>= 4;
    }
    return out;
}

std::string hexText(int64_t value, int digits) {
    return "0x" + hexPadded(value, digits);
}

std::string hexPadded(int64_t value, int digits) {
    std::string digitsText = hex(value);
    std::string pad;
    int64_t power = 16;
    bool beyondRange = false; // 16^k no longer fits: every value is below it
    for (int k = 1; k < digits; ++k) {
        // One zero for each place the value doesn't reach: 0x1F with 4 digits is below 256 and
        // 4096 but not 16, giving 001F. Longer numbers aren't cut.
        if (beyondRange || value < power)
            pad += '0';
        if (power > (INT64_MAX >> 4))
            beyondRange = true;
        else
            power *= 16;
    }
    return pad + digitsText;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<int64_t> parseDigits(std::string_view digits, int base, size_t maxDigits) {
    if (digits.empty() || digits.size() > maxDigits)
        return std::nullopt;
    uint64_t value = 0; // unsigned, so that from_chars takes no minus sign
    const char* end = digits.data() + digits.size();
    // Stopping short of the end means a stray character: "12G" in base 16 is refused, not read as
    // 12.
    const auto [stop, failure] = std::from_chars(digits.data(), end, value, base);
    if (failure != std::errc{} || stop != end)
        return std::nullopt;
    return static_cast<int64_t>(value);
}

bool hasHexPrefix(std::string_view text) {
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

int32_t hexValue(const std::string& text) {
    constexpr int64_t kMax = 0x7FFFFFFF;
    int64_t total = 0;
    const size_t len = text.size();
    for (size_t i = 0; i < len; ++i) {
        const int digit = hexDigit(text[i]); // -1 for no hex digit, which counts as 0
        if (digit <= 0)
            continue;
        const size_t place = len - 1 - i; // power of 16
        // 16^8 already exceeds the limit: such a term is always skipped.
        if (place >= 8)
            continue;
        const int64_t term = static_cast<int64_t>(digit) << (4 * place);
        // A term that would pass the limit is dropped and the smaller ones still count: "FFFFFFFF"
        // loses its first digit and gives 0x0FFFFFFF.
        if (total + term > kMax)
            continue;
        total += term;
    }
    return static_cast<int32_t>(total);
}

std::string decimalPad(int value, int digits) {
    std::string s = std::to_string(value);
    while (static_cast<int>(s.size()) < digits)
        s.insert(s.begin(), '0');
    return s;
}

std::string groupedNumber(int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Works from the right so that the positions still to come stay valid: 1234567 becomes
    // 1234,567, then 1,234,567.
    for (auto at = static_cast<ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return (n < 0 ? "-" : "") + digits;
}

} // namespace smb3::rom

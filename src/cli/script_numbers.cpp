/*
 * Turns the words of a replay script into numbers. The standard conversions stop at the first
 * character they can't use, so both functions compare the count they consumed with the word's
 * length.
 */
#include "cli/script_numbers.h"

#include <cmath>
#include <stdexcept>

#include "rom/short_text.h"

namespace smb3::cli {

bool parseInt(const std::string& text, long long& value) {
    try {
        size_t used = 0;
        // `value` is overwritten before the length check: "12x" leaves 12 in it and returns false.
        value = std::stoll(text, &used, 0);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

bool parseCoordinate(const std::string& text, double& value, std::string& why) {
    double v = 0;
    bool number = false;
    try {
        size_t used = 0;
        v = std::stod(text, &used);
        number = used == text.size();
    } catch (const std::out_of_range&) {
        number = true; // beyond a double: not finite
        v = HUGE_VAL;
    } catch (...) {
    }
    if (number && std::isfinite(v)) {
        value = v;
        return true;
    }
    why = "'" + rom::shortened(text) + (number ? "' is not a finite number" : "' is not a number");
    return false;
}

} // namespace smb3::cli

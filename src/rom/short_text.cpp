/*
 * Shortens UTF-8 text without splitting a character, by counting only bytes that begin one.
 */
#include "rom/short_text.h"

namespace smb3::rom {

std::string shortened(std::string_view text, size_t characters) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation)
            continue;
        // Reached only when another character follows, so text of exactly `characters` stays
        // whole.
        if (count == characters)
            return std::string(text.substr(0, i)) + "\u2026";
        ++count;
    }
    return std::string(text);
}

} // namespace smb3::rom

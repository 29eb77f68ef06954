/*
 * Joins finished JSON texts into a bracketed list; the caller has already quoted what needs
 * quotes.
 */
#include "textio/text_lists.h"

namespace smb3::textio {

std::string jsonLines(const std::vector<std::string>& items, int indent) {
    if (items.empty())
        return "[]";
    const std::string inner(static_cast<size_t>(indent) + 2, ' ');
    std::string out = "[\n";
    // The last item gets no comma, as JSON forbids one there.
    for (size_t i = 0; i < items.size(); ++i)
        out += inner + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    return out + std::string(static_cast<size_t>(indent), ' ') + "]";
}

} // namespace smb3::textio

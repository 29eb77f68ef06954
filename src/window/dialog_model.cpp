/*
 * Looks up a dialog's controls by name, fills them from layout tables and filters typed text.
 * Controls sit in a vector, so a pointer from find() may dangle once another control is added.
 */
#include "window/dialog_model.h"

#include <cctype>

namespace smb3::window {

Control* DialogModel::find(const std::string& name) {
    // With duplicate names the first one added wins.
    for (auto& c : m_controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

const Control* DialogModel::find(const std::string& name) const {
    return const_cast<DialogModel*>(this)->find(name);
}

std::optional<std::string> typedText(const Control& box, const std::string& typed) {
    if (box.maxLength > 0 && typed.size() > static_cast<size_t>(box.maxLength))
        return std::nullopt;
    if (!box.hexOnly)
        return typed;
    std::string text;
    for (const char c : typed) {
        // The cast matters because isxdigit is undefined for a negative char. "1f" becomes "1F",
        // while "1g" is refused whole.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

void DialogModel::addLayout(std::span<const LayoutRow> rows) {
    for (const LayoutRow& row : rows) {
        Control c;
        c.name = row.name;
        c.kind = row.kind;
        c.x = row.x, c.y = row.y, c.width = row.width, c.height = row.height;
        c.text = row.text;
        add(std::move(c));
    }
}

} // namespace smb3::window

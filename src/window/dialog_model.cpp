#include "window/dialog_model.h"

namespace smb3::window {

Control* DialogModel::find(const std::string& name) {
    for (auto& c : m_controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

const Control* DialogModel::find(const std::string& name) const {
    return const_cast<DialogModel*>(this)->find(name);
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

/*
 * Looks controls up by exact name, the first match winning and null meaning none; both overloads
 * share one search.
 */
#include "gfx/dialog_model.h"

namespace smb3::gfx {

Control* DialogModel::find(const std::string& name) {
    for (auto& c : m_controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

const Control* DialogModel::find(const std::string& name) const {
    return const_cast<DialogModel*>(this)->find(name);
}

} // namespace smb3::gfx

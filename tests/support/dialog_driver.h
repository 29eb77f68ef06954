#pragma once

#include <string>

#include "window/dialog_model.h"

namespace smb3::test {

// Drives a dialog model as a front end does: writes a control, then reports the change.
inline void setValue(window::DialogModel& d, const std::string& name, int value) {
    d.find(name)->value = value;
    d.changed(name);
}

inline void typeText(window::DialogModel& d, const std::string& name, const std::string& text) {
    d.find(name)->text = text;
    d.changed(name);
}

inline std::string textOf(const window::DialogModel& d, const std::string& name) {
    return d.find(name)->text;
}

} // namespace smb3::test

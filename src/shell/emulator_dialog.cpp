/*
 * Builds a small dialog around one text box holding a command, and on OK passes the typed text to
 * a callback that decides whether the dialog closes.
 */
#include "shell/emulator_dialog.h"

namespace smb3::shell {

namespace {

using window::ControlKind;

constexpr window::LayoutRow kLayout[] = {
    {"t0", ControlKind::Label, 8, 10, 72, 17, "Command :"},
    {"Command", ControlKind::TextBox, 80, 8, 329, 21, ""},
    {"t1", ControlKind::Label, 80, 36, 329, 34,
     "The image's path goes where %f stands, else last. Empty: the first of fceux, nestopia "
     "and mednafen on the PATH."},
    {"OK", ControlKind::Button, 240, 78, 73, 25, "OK"},
    {"Cancel", ControlKind::Button, 336, 78, 73, 25, "Cancel"},
};

} // namespace

EmulatorDialog::EmulatorDialog(const std::string& command, Accept onOk) : m_onOk(std::move(onOk)) {
    setSize(417, 111);
    addLayout(kLayout);
    control("Command").text = command;
}

// Without a callback the dialog just finishes; a callback returning false skips finish().
void EmulatorDialog::ok() {
    if (!m_onOk || m_onOk(control("Command").text))
        finish();
}

} // namespace smb3::shell

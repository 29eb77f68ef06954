#pragma once

#include <functional>
#include <string>

#include "window/dialog_model.h"

namespace smb3::shell {

// "Emulator command": one text box `Command` holding the command that "Test in
// emulator" starts, written as words the way a shell would take them.
class EmulatorDialog : public window::DialogModel {
public:
    // Keeps the typed command; false keeps the dialog open.
    using Accept = std::function<bool(const std::string& command)>;

    EmulatorDialog(const std::string& command, Accept onOk);

    std::string title() const override { return "Emulator command"; }
    void ok() override;

private:
    Accept m_onOk;
};

} // namespace smb3::shell

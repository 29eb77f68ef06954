#pragma once

#include "shell/host.h"
#include "window/dialog_model.h"

namespace smb3::fuzz {

// The editor's outside world in a fuzz target: message boxes are counted and
// dismissed, the input box takes its default, every dialog is opened (its model
// built and drawn) and closed by its close box at once.
class FuzzHost : public shell::Host {
public:
    void showMessage(const std::string&, const std::string&, shell::MessageIcon) override {
        ++messages;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string& defaultText) override {
        return defaultText;
    }
    void runDialog(window::DialogModel& dialog) override { dialog.closeBox(); }

    int messages = 0;
};

} // namespace smb3::fuzz

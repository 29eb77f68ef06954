#pragma once

#include <string>

#include "cli/messages.h"
#include "shell/host.h"

namespace smb3::cli {

// For the commands that only read: messages go to standard error as
// "smb3cli COMMAND: TEXT". Those commands run the file check themselves before the
// editor starts, so the start-up's warning about an unexpected image is not said again.
class QuietHost : public shell::Host {
public:
    explicit QuietHost(std::string command) : m_command(std::move(command)) {}

    void showMessage(const std::string& title, const std::string& text,
                     shell::MessageIcon) override {
        if (title != "Unexpected image")
            say(m_command, text);
    }
    // The image was given on the command line; when it can't be used, no other is
    // taken in its place.
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }

private:
    std::string m_command;
};

// A settings folder that holds no settings, so these commands ignore the user's.
constexpr const char* kNoSettingsDir = "/nonexistent-smb3cli-settings/";

} // namespace smb3::cli

#pragma once

#include <iostream>

#include "shell/host.h"

namespace smb3::cli {

// For the commands that only read: messages go to standard error.
class QuietHost : public shell::Host {
public:
    void showMessage(const std::string& title, const std::string& text,
                     shell::MessageIcon) override {
        std::cerr << title << ": " << text << "\n";
    }
    // The image was given on the command line; when it can't be used, no other is
    // taken in its place.
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
};

// A settings folder that holds no settings, so these commands ignore the user's.
constexpr const char* kNoSettingsDir = "/nonexistent-smb3cli-settings/";

} // namespace smb3::cli

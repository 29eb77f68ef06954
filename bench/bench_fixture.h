/*
 * Gives the benchmarks one editor running on a demo image in its own temporary folder, with a host
 * that answers without a user. The first call to get() builds the session and later calls return
 * the same one, so mode, selection and edits carry over between benchmarks.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "demo/demo_image.h"
#include "shell/editor.h"
#include "shell/host.h"

namespace smb3::bench {

class SilentHost : public shell::Host {
public:
    void showMessage(const std::string&, const std::string&, shell::MessageIcon) override {}
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string& d) override {
        return d;
    }
};

// An editor started on a fresh demo image, shared by the benchmarks of one run.
struct DemoSession {
    std::string dir;
    // Declared before editor, so it is destroyed after the editor that was given it.
    SilentHost host;
    std::unique_ptr<shell::Editor> editor;

    DemoSession() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "smb3bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        demo::writeDemoImage(dir + "/demo.nes");
        editor = std::make_unique<shell::Editor>(host, dir + "/settings/");
        editor->startup(dir + "/demo.nes");
    }
    ~DemoSession() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static DemoSession& get() {
        static DemoSession session;
        return session;
    }
};

} // namespace smb3::bench

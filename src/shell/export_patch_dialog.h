#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/host.h"
#include "window/dialog_model.h"

namespace smb3::shell {

// "Export patch": text boxes `Original` (the unedited image) and `Patch` (the file to
// write; ".ips" or ".bps" picks the format), each with a "..." button
// (`OriginalBrowse`, `PatchBrowse`) that asks for a file.
class ExportPatchDialog : public window::DialogModel {
public:
    // Writes the patch; false (after saying why) keeps the dialog open.
    using Accept = std::function<bool(const std::string& original, const std::string& patch)>;
    // Shows a file dialog; nullopt when the user cancels it.
    using ChooseFile = std::function<std::optional<std::string>(const Host::FileChoice&)>;

    ExportPatchDialog(const std::string& original, const std::string& patch, ChooseFile choose,
                      Accept onOk);

    std::string title() const override { return "Export patch"; }
    void changed(const std::string& name) override;
    void ok() override;

private:
    void browse(const std::string& box, Host::FileChoice choice);

    ChooseFile m_choose;
    Accept m_onOk;
};

} // namespace smb3::shell

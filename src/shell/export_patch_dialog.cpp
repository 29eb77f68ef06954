/*
 * Asks for an unedited image and a patch file, then hands both paths to a callback that does the
 * writing. The layout table creates the controls, and their names tie the steps together: the
 * constructor fills the two text boxes, a browse button replaces the text of its box, and ok()
 * reads both boxes. Showing the file dialog is left to the other function passed in.
 */
#include "shell/export_patch_dialog.h"

namespace smb3::shell {

namespace {

using window::ControlKind;

constexpr window::LayoutRow kLayout[] = {
    {"t0", ControlKind::Label, 8, 10, 64, 17, "Original :"},
    {"Original", ControlKind::TextBox, 72, 8, 305, 21, ""},
    {"OriginalBrowse", ControlKind::Button, 384, 7, 25, 23, "..."},
    {"t1", ControlKind::Label, 8, 42, 64, 17, "Patch :"},
    {"Patch", ControlKind::TextBox, 72, 40, 305, 21, ""},
    {"PatchBrowse", ControlKind::Button, 384, 39, 25, 23, "..."},
    {"t2", ControlKind::Label, 72, 66, 337, 17,
     "The unedited image, and the patch to write (.ips or .bps)."},
    {"OK", ControlKind::Button, 240, 92, 73, 25, "OK"},
    {"Cancel", ControlKind::Button, 336, 92, 73, 25, "Cancel"},
};

constexpr const char* kImageFilter = "NES images (*.nes);;All files (*)";
constexpr const char* kPatchFilter = "Patches (*.ips *.bps);;All files (*)";

} // namespace

ExportPatchDialog::ExportPatchDialog(const std::string& original, const std::string& patch,
                                     ChooseFile choose, Accept onOk)
    : m_choose(std::move(choose)), m_onOk(std::move(onOk)) {
    setSize(417, 125);
    addLayout(kLayout);
    control("Original").text = original;
    control("Patch").text = patch;
}

void ExportPatchDialog::changed(const std::string& name) {
    if (name == "OriginalBrowse")
        browse("Original", {"The unedited image", control("Original").text, kImageFilter, false});
    else if (name == "PatchBrowse")
        browse("Patch", {"The patch to write", control("Patch").text, kPatchFilter, true});
}

// Without a chooser the button does nothing, and a cancelled choice (nullopt) leaves the typed
// path as it was.
void ExportPatchDialog::browse(const std::string& box, Host::FileChoice choice) {
    if (!m_choose)
        return;
    if (const auto picked = m_choose(choice))
        control(box).text = *picked;
}

void ExportPatchDialog::ok() {
    // Neither text is checked here. With no callback the test short-circuits and OK just closes
    // the dialog.
    if (!m_onOk || m_onOk(control("Original").text, control("Patch").text))
        finish();
}

} // namespace smb3::shell

#include "edit/key_help.h"
#include "shell/about.h"
#include "shell/editor.h"

namespace smb3::shell {

std::string aboutTitle() {
    return std::string("About ") + kEditorTitle;
}

std::string aboutText() {
    return std::string(kEditorTitle) + "\n" + kVersionText +
           "\n\nAn editor for the levels and world maps of iNES images of Super Mario Bros. 3."
           "\n\nFree software under the MIT licence (see the LICENSE file).";
}

std::string Editor::keysWindowText() const {
    return edit::keysText(m_window.mode);
}

void Editor::showKeysWindow() {
    m_window.keysShown = true;
}

void Editor::closeKeysWindow() {
    m_window.keysShown = false;
}

void Editor::showAbout() {
    m_host.showAbout(aboutTitle(), aboutText());
}

} // namespace smb3::shell

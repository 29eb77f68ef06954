/*
 * Shows and hides the keys window through a flag, its text chosen by the current mode; About goes
 * through the host.
 */
#include "edit/key_help.h"
#include "shell/about.h"
#include "shell/editor.h"

namespace smb3::shell {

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

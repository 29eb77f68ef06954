/*
 * Builds the About box's title and text around the editor's name, each starting from a std::string
 * so that + joins text.
 */
#include "shell/about.h"

#include "shell/window_state.h"

namespace smb3::shell {

std::string aboutTitle() {
    return std::string("About ") + kEditorTitle;
}

std::string aboutText() {
    return std::string(kEditorTitle) + "\n" + kVersionText +
           "\n\nAn editor for the levels and world maps of iNES images of Super Mario Bros. 3."
           "\n\nFree software under the MIT licence (see the LICENSE file).";
}

} // namespace smb3::shell

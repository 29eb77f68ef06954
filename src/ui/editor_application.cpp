#include "ui/editor_application.h"

#include <cstdio>
#include <cstdlib>

#include <QFontDatabase>

namespace smb3::ui {

EditorApplication::EditorApplication(int& argc, char** argv)
    : m_application(argc, argv), m_fonts([] { QFontDatabase::families(); }) {}

int EditorApplication::leave(int status) {
    if (m_fonts.done())
        return status;
    // Tearing the application down would pull the font database from under the
    // thread; the settings are closed files by now and only the streams remain.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace smb3::ui

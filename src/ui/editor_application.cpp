/*
 * Starts Qt and loads the font families on a second thread, joined on destruction.
 */
#include "ui/editor_application.h"

#include <QFontDatabase>

namespace smb3::ui {

EditorApplication::EditorApplication(int& argc, char** argv)
    : m_application(argc, argv), m_fonts([] { QFontDatabase::families(); }) {}

EditorApplication::~EditorApplication() {
    m_fonts.join();
}

} // namespace smb3::ui

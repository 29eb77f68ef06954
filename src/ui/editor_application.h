#pragma once

#include <QApplication>

#include "ui/font_list_reader.h"

namespace smb3::ui {

// The Qt application of smb3edit. Reading the system's font list is the longest part
// of showing the first text, so it is read on a thread of its own (the font database
// may be used from any thread) while the editor checks its image and makes its tables.
class EditorApplication {
public:
    EditorApplication(int& argc, char** argv);
    EditorApplication(const EditorApplication&) = delete;
    EditorApplication& operator=(const EditorApplication&) = delete;

    // The exit status `status` for main to return. Nothing waits for the font list:
    // while it is still being read the process ends here at once, the application
    // left standing for that thread; whatever the editor writes is written by then.
    int leave(int status);

private:
    QApplication m_application;
    FontListReader m_fonts;
};

} // namespace smb3::ui

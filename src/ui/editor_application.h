#pragma once

#include <thread>

#include <QApplication>

namespace smb3::ui {

// The Qt application of smb3edit. Reading the system's font list is the longest part
// of showing the first text, so it is read on a thread of its own (the font database
// may be used from any thread) while the editor checks its image and makes its tables.
class EditorApplication {
public:
    EditorApplication(int& argc, char** argv);
    ~EditorApplication(); // waits for the font thread before the application goes
    EditorApplication(const EditorApplication&) = delete;
    EditorApplication& operator=(const EditorApplication&) = delete;

private:
    QApplication m_application;
    std::thread m_fonts;
};

} // namespace smb3::ui

#pragma once

#include <QStatusBar>

#include "shell/editor.h"

class QLabel;
class QTimer;

namespace smb3::ui {

// The status bar under the main window. At the right, always: the image's file name,
// "Read-only" for an image opened read-only, "Modified" while there are unsaved edits,
// the zoom and the tile or block under the mouse. At the left: the room of the level
// mode's list, how many of it are selected (while several are) and what a click places;
// a short note ("Saved World 3 to demo.nes") takes their place for a few seconds.
class StatusLine : public QStatusBar {
public:
    explicit StatusLine(QWidget* parent);

    void show(const shell::Editor::StatusTexts& texts);
    void note(const std::string& text); // shown for a few seconds

    QLabel* fileLabel() const { return m_file; }
    QLabel* readOnlyLabel() const { return m_readOnly; }
    QLabel* modifiedLabel() const { return m_modified; }
    QLabel* zoomLabel() const { return m_zoom; }
    QLabel* positionLabel() const { return m_position; }
    QLabel* roomLabel() const { return m_room; }
    QLabel* selectedLabel() const { return m_selected; }
    QLabel* placingLabel() const { return m_placing; }
    QLabel* noteLabel() const { return m_note; }

private:
    void showLeftSide();

    QLabel* m_file;
    QLabel* m_readOnly;
    QLabel* m_modified;
    QLabel* m_zoom;
    QLabel* m_position;
    QLabel* m_note;
    QLabel* m_room;
    QLabel* m_selected;
    QLabel* m_placing;
    QTimer* m_noteTime;
};

} // namespace smb3::ui

#pragma once

#include <QDialog>

#include "window/dialog_model.h"

namespace smb3::ui {

class ControlPanel;

// One of the editor's modal dialogs, built from its model's controls at zoom 1 in the
// font its layout is made for, whatever the main window's zoom: it fits the screen at
// every zoom. It closes as soon as the model says it is finished; the close box and Esc
// go to the model's closeBox(), which may keep it open. The model belongs to the
// caller.
class DialogWindow : public QDialog {
public:
    DialogWindow(window::DialogModel& model, QWidget* parent);

    ControlPanel* panel() const { return m_panel; }

    // The close box and Esc.
    void reject() override;

private:
    void afterEvent();

    window::DialogModel& m_model;
    ControlPanel* m_panel = nullptr;
};

} // namespace smb3::ui

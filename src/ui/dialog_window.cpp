/*
 * Binds a dialog model to a fixed-size window that shows its controls and ends when the model is
 * finished.
 */
#include "ui/dialog_window.h"

#include "ui/control_panel.h"

namespace smb3::ui {

DialogWindow::DialogWindow(window::DialogModel& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(QString::fromStdString(model.title()));
    m_panel = new ControlPanel(model, 1, this);
    m_panel->onEvent([this] { afterEvent(); });
    setFixedSize(m_panel->size());
}

void DialogWindow::afterEvent() {
    setWindowTitle(QString::fromStdString(m_model.title()));
    if (m_model.finished())
        done(QDialog::Accepted);
}

void DialogWindow::reject() {
    if (!m_model.finished())
        m_model.closeBox();
    m_panel->refresh();
    // A dialog finished through closeBox() ends as Rejected, one finished by a control as
    // Accepted.
    if (m_model.finished())
        QDialog::reject();
}

} // namespace smb3::ui

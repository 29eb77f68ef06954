#include "ui/status_line.h"

#include <QLabel>

namespace smb3::ui {

namespace {

constexpr int kNoteMs = 4000;

QLabel* addLabel(QStatusBar* bar) {
    auto* label = new QLabel(bar);
    bar->addPermanentWidget(label);
    return label;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent), m_file(addLabel(this)), m_readOnly(addLabel(this)),
      m_modified(addLabel(this)), m_zoom(addLabel(this)), m_position(addLabel(this)),
      m_room(addLabel(this)), m_selected(addLabel(this)), m_placing(addLabel(this)) {
    setSizeGripEnabled(false);
    // The room line grows with the free bytes of the bank: in a narrow window it is cut
    // rather than widening the window.
    m_room->setMinimumWidth(1);
}

void StatusLine::show(const shell::Editor::StatusTexts& texts) {
    m_file->setText(QString::fromStdString(texts.file));
    m_readOnly->setText(QString::fromStdString(texts.readOnly));
    m_modified->setText(QString::fromStdString(texts.modified));
    m_zoom->setText(QString::fromStdString(texts.zoom));
    m_position->setText(QString::fromStdString(texts.position));
    m_room->setText(QString::fromStdString(texts.room));
    m_selected->setText(QString::fromStdString(texts.selected));
    m_selected->setVisible(!texts.selected.empty());
    m_placing->setText(QString::fromStdString(texts.placing));
}

void StatusLine::note(const std::string& text) {
    showMessage(QString::fromStdString(text), kNoteMs);
}

} // namespace smb3::ui

#include "ui/status_line.h"

#include <QLabel>
#include <QTimer>

namespace smb3::ui {

namespace {

constexpr int kNoteMs = 4000;

// A label at the right that stays whatever else the bar shows.
QLabel* addLabel(QStatusBar* bar) {
    auto* label = new QLabel(bar);
    bar->addPermanentWidget(label);
    return label;
}

// A label at the left, which a note takes the place of. A long text is cut rather than
// widening the window.
QLabel* addLeftLabel(QStatusBar* bar) {
    auto* label = new QLabel(bar);
    label->setMinimumWidth(1);
    bar->addWidget(label);
    return label;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent), m_file(addLabel(this)), m_readOnly(addLabel(this)),
      m_modified(addLabel(this)), m_zoom(addLabel(this)), m_position(addLabel(this)),
      m_note(addLeftLabel(this)), m_room(addLeftLabel(this)), m_selected(addLeftLabel(this)),
      m_placing(addLeftLabel(this)), m_noteTime(new QTimer(this)) {
    setSizeGripEnabled(false);
    // The bar's texts never widen the window: a zoom back gives it its earlier size.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    m_note->hide();
    m_noteTime->setSingleShot(true);
    connect(m_noteTime, &QTimer::timeout, this, [this] { showLeftSide(); });
}

void StatusLine::show(const shell::Editor::StatusTexts& texts) {
    m_file->setText(QString::fromStdString(texts.file));
    m_readOnly->setText(QString::fromStdString(texts.readOnly));
    m_modified->setText(QString::fromStdString(texts.modified));
    m_zoom->setText(QString::fromStdString(texts.zoom));
    m_position->setText(QString::fromStdString(texts.position));
    m_room->setText(QString::fromStdString(texts.room));
    m_selected->setText(QString::fromStdString(texts.selected));
    m_placing->setText(QString::fromStdString(texts.placing));
    if (!m_noteTime->isActive())
        showLeftSide();
}

// The note covers the left side's labels, never the other way round.
void StatusLine::note(const std::string& text) {
    m_note->setText(QString::fromStdString(text));
    m_note->setToolTip(m_note->text()); // whole, where the bar cuts it
    m_room->hide();
    m_selected->hide();
    m_placing->hide();
    m_note->show();
    m_noteTime->start(kNoteMs);
}

void StatusLine::showLeftSide() {
    m_note->hide();
    m_room->show();
    m_selected->setVisible(!m_selected->text().isEmpty());
    m_placing->show();
}

} // namespace smb3::ui

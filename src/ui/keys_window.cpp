/*
 * Keeps one plain-text label in a scroll area and sizes the window to the text, up to a share of
 * the screen.
 */
#include "ui/keys_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace smb3::ui {

KeysWindow::KeysWindow(std::function<void()> onCloseBox, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_onCloseBox(std::move(onCloseBox)) {
    setWindowTitle("Keys");
    // The keys stay with the main window, where they act.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Neither the window nor its scroll area may take the focus from the editing keys.
    setFocusPolicy(Qt::NoFocus);
    m_text = new QLabel;
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setMargin(6);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_text);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

void KeysWindow::showText(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    // The main window calls this on refresh; leaving early on equal text keeps a size the user has
    // given the window.
    if (m_text->text() == shown)
        return;
    m_text->setText(shown);
    // Every line at once where the screen has room; else the text scrolls.
    const int frame = 2 * m_scroll->frameWidth();
    QSize wanted = m_text->sizeHint() + QSize(frame, frame);
    // Width and height are capped separately at nine tenths of the available area: 1000 pixels of
    // height allow a window of 900.
    if (const QScreen* where = screen())
        wanted = wanted.boundedTo(where->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

QString KeysWindow::text() const {
    return m_text->text();
}

void KeysWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_onCloseBox)
        m_onCloseBox();
}

} // namespace smb3::ui

#include "ui/keys_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace smb3::ui {

KeysWindow::KeysWindow(std::function<void()> onCloseBox, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_onCloseBox(std::move(onCloseBox)) {
    setWindowTitle("Keys");
    // The keys stay with the main window, where they act.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
}

void KeysWindow::showText(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (m_text->toPlainText() == shown)
        return;
    m_text->setPlainText(shown);
    // Every line at once where the screen has room; else the text scrolls.
    const QFontMetrics metrics(m_text->font());
    int width = 0;
    const QStringList lines = shown.split('\n');
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int margin =
        4 * (m_text->frameWidth() + static_cast<int>(m_text->document()->documentMargin()));
    QSize wanted(width + margin, static_cast<int>(lines.size()) * metrics.lineSpacing() + margin);
    if (const QScreen* where = screen())
        wanted = wanted.boundedTo(where->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

QString KeysWindow::text() const {
    return m_text->toPlainText();
}

void KeysWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_onCloseBox)
        m_onCloseBox();
}

} // namespace smb3::ui

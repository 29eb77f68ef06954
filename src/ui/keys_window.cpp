/*
 * Shows a text in a scrollable label and sizes the tool window to fit it. The caller passes the
 * text to showText, and when that reports a change calls placeBeside, which measures the label
 * through wantedSize and sets size and position.
 */
#include "ui/keys_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/tool_placement.h"

namespace smb3::ui {

KeysWindow::KeysWindow(std::function<void()> onCloseBox, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_onCloseBox(std::move(onCloseBox)) {
    setWindowTitle("Keys");
    // The keys stay with the main window, where they act.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_text = new QLabel;
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setMargin(6);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_scroll = new QScrollArea(this);
    // The scroll area takes ownership of the label, which was made without a parent.
    m_scroll->setWidget(m_text);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

bool KeysWindow::showText(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (m_text->text() == shown)
        return false;
    m_text->setText(shown);
    return true;
}

// The scroll area's frame lies on both sides, so a 300 by 400 label with a frame 1 wide wants 302
// by 402.
QSize KeysWindow::wantedSize() const {
    const int frame = 2 * m_scroll->frameWidth();
    return m_text->sizeHint() + QSize(frame, frame);
}

void KeysWindow::placeBeside(const QRect& mainFrame, const QScreen& where) {
    const QSize margins = frameMargins(*this);
    // Placement works on the outer frame, while resize takes the client area, so the margins are
    // added here and taken off again below.
    const QSize wanted = wantedSize() + margins;
    // Every line at once where the screen has room; else the text scrolls.
    const shell::ScreenRect placed =
        shell::placeBeside(screenRect(mainFrame), screenRect(where.availableGeometry()),
                           wanted.width(), wanted.height());
    resize(QSize(placed.width, placed.height) - margins);
    move(placed.left, placed.top); // the frame's position, for a window
}

QString KeysWindow::text() const {
    return m_text->text();
}

void KeysWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // An empty function would throw when called.
    if (m_onCloseBox)
        m_onCloseBox();
}

} // namespace smb3::ui

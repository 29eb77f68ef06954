#pragma once

#include <functional>
#include <string>

#include <QWidget>

class QLabel;
class QScreen;
class QScrollArea;

namespace smb3::ui {

// The non-modal "Keys" window of "&Keys ...": the keys and mouse actions of the
// editor's current mode, as the editor words them, in a fixed-width font so that
// the columns line up. It stays beside the main window without taking the keys; its
// close box runs `onCloseBox`.
class KeysWindow : public QWidget {
public:
    KeysWindow(std::function<void()> onCloseBox, QWidget* parent);

    // Shows the text; true when it changed, and with it the size the window wants.
    bool showText(const std::string& text);
    // The size the client area wants to show every line at once.
    QSize wantedSize() const;
    // Puts the window beside the frame `mainFrame` on the screen `where`, as large as
    // it wants within the screen's available area.
    void placeBeside(const QRect& mainFrame, const QScreen& where);
    QString text() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_text;
    QScrollArea* m_scroll;
    std::function<void()> m_onCloseBox;
};

} // namespace smb3::ui

#pragma once

#include <functional>
#include <string>

#include <QWidget>

class QLabel;
class QScrollArea;

namespace smb3::ui {

// The non-modal "Keys" window of "&Keys ...": the keys and mouse actions of the
// editor's current mode, as the editor words them, in a fixed-width font so that
// the columns line up. It stays beside the main window without taking the keys; its
// close box runs `onCloseBox`.
class KeysWindow : public QWidget {
public:
    KeysWindow(std::function<void()> onCloseBox, QWidget* parent);

    // Shows the text, and takes the size it needs when it changed.
    void showText(const std::string& text);
    QString text() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_text;
    QScrollArea* m_scroll;
    std::function<void()> m_onCloseBox;
};

} // namespace smb3::ui

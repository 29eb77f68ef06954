#pragma once

#include <functional>

#include <QWidget>

class QFormLayout;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace smb3::shell {
class Editor;
}

namespace smb3::ui {

// The non-modal "Object palette" tool window beside the main window: a filter box, the
// size and length boxes and the entries of the editor's palette (each object its
// picture with its bank and type beneath, its size and footprint as a tooltip; each
// enemy a row of its type and name, without the object boxes). A click on an entry, or
// Return on the one Tab and the arrow keys reached, chooses that kind and gives the
// keys back (`onKeysBack`); `onUse` runs after every change so that the main window
// shows it.
class ObjectPaletteWindow : public QWidget {
public:
    ObjectPaletteWindow(shell::Editor& editor, std::function<void()> onUse, QWidget* parent);
    void onKeysBack(std::function<void()> handler) { m_keysBack = std::move(handler); }

    // Shows the editor's entries and boxes again.
    void refresh();
    QListWidget* list() const { return m_list; }
    QLineEdit* filterBox() const { return m_filter; }
    QSpinBox* sizeBox() const { return m_size; }
    QSpinBox* lengthBox() const { return m_length; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void entryChosen(int row);
    void showAsEnemies(bool enemies);
    void fitWidestRow(bool enemies);

    shell::Editor& m_editor;
    std::function<void()> m_onUse;
    std::function<void()> m_keysBack;
    QFormLayout* m_form;
    QLineEdit* m_filter;
    QSpinBox* m_size;
    QSpinBox* m_length;
    QListWidget* m_list;
    bool m_refreshing = false;
};

} // namespace smb3::ui

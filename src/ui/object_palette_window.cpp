/*
 * Lists the kinds the editor can place and sends the user's choices back to it. The filter, size
 * and length boxes write to the editor and then run m_onUse, which must be callable since it is
 * called unchecked; refresh() goes the other way, reading the editor's state into the number boxes
 * and rebuilding the list. m_refreshing keeps that second direction from being taken for user
 * input. A click and Return both end in entryChosen(), which finds the kind by the bank and type
 * stored on the list item, not by its row.
 */
#include "ui/object_palette_window.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/editor.h"

namespace smb3::ui {

namespace {

constexpr int kIconPixels = 64;
constexpr int kBankRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 1;

// digits only sets the minimum width, 48 pixels for two; maximum is what bounds the value, so 255
// shows as ff.
QSpinBox* hexBox(int maximum, int digits, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(0, maximum);
    box->setDisplayIntegerBase(16);
    box->setMinimumWidth(digits * 24);
    return box;
}

// A surface of no width gives a null icon, so the entry shows its text alone. Otherwise the
// picture is fitted into the 64-pixel square with its proportions kept: 16 by 32 becomes 32 by 64.
QIcon pictureIcon(const gfx::Surface& s) {
    if (s.width() == 0)
        return {};
    QImage image(s.width(), s.height(), QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | s.pixel(x, y));
    return QIcon(QPixmap::fromImage(
        image.scaled(kIconPixels, kIconPixels, Qt::KeepAspectRatio, Qt::FastTransformation)));
}

} // namespace

ObjectPaletteWindow::ObjectPaletteWindow(shell::Editor& editor, std::function<void()> onUse,
                                         QWidget* parent)
    : QWidget(parent, Qt::Tool), m_editor(editor), m_onUse(std::move(onUse)),
      m_form(new QFormLayout), m_filter(new QLineEdit(this)), m_size(hexBox(15, 1, this)),
      m_length(hexBox(255, 2, this)), m_list(new QListWidget(this)) {
    setWindowTitle("Object palette");
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_form->addRow("Filter", m_filter);
    m_form->addRow("Size (types 10-FF)", m_size);
    m_form->addRow("Length (4-byte kinds)", m_length);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(m_list);
    m_list->setResizeMode(QListView::Adjust);
    // Tab reaches the entries and the arrow keys move in them; a click chooses one and
    // leaves the keys with the main window.
    m_list->setFocusPolicy(Qt::TabFocus);
    m_list->installEventFilter(this);
    showAsEnemies(false);
    resize(360, 480);
    // textEdited comes from the user's editing, not from setText, so this needs no m_refreshing
    // guard as the boxes below do.
    connect(m_filter, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_editor.setPaletteFilter(text.toStdString());
        refresh();
        m_onUse();
    });
    connect(m_size, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_refreshing) {
            m_editor.setPaletteSize(v);
            m_onUse();
        }
    });
    connect(m_length, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_refreshing) {
            m_editor.setPlaceLength(v);
            m_onUse();
        }
    });
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { entryChosen(m_list->row(item)); });
}

// Objects are pictures in a grid; enemies have none, and a row each shows their whole
// name. The size and length boxes are for objects only.
void ObjectPaletteWindow::showAsEnemies(bool enemies) {
    m_list->setViewMode(enemies ? QListView::ListMode : QListView::IconMode);
    m_list->setIconSize(enemies ? QSize() : QSize(kIconPixels, kIconPixels));
    m_list->setWordWrap(!enemies);
    // Icon mode would otherwise let the user drag the pictures about.
    m_list->setMovement(QListView::Static);
    m_form->setRowVisible(m_size, !enemies);
    m_form->setRowVisible(m_length, !enemies);
}

bool ObjectPaletteWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With no current row this passes -1, which entryChosen() ignores; the key is consumed
            // either way.
            entryChosen(m_list->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ObjectPaletteWindow::refresh() {
    const shell::ObjectPaletteState* p = m_editor.objectPalette();
    if (!p)
        return;
    // setValue emits valueChanged at once when the number differs, so the flag must be up before
    // the boxes are set.
    m_refreshing = true;
    m_size->setValue(p->sizeDigit);
    m_length->setValue(p->length);
    const int current = m_list->currentRow();
    m_list->clear();
    const levelview::PlaceKind& chosen = m_editor.levelView().placing;
    const auto entries = m_editor.paletteEntries();
    showAsEnemies(!entries.empty() && entries.front()->enemy);
    for (const levelview::PaletteEntry* e : entries) {
        auto* item =
            new QListWidgetItem(pictureIcon(e->picture), QString::fromStdString(e->label), m_list);
        item->setToolTip(QString::fromStdString(e->tip));
        item->setData(kBankRole, e->bank);
        item->setData(kTypeRole, e->type);
        if (chosen.active && chosen.bank == e->bank && chosen.type == e->type)
            item->setSelected(true);
    }
    // clear() lost the current row; it is restored by number, so after a filter cuts ten entries
    // to four, row 7 is dropped and row 2 may be another entry. NoUpdate keeps the selection made
    // above, which marks the chosen kind.
    if (current >= 0 && current < m_list->count())
        m_list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    fitWidestRow(!entries.empty() && entries.front()->enemy);
    m_refreshing = false;
}

// The enemies' rows are never cut: the list is at least as wide as its widest row and
// the scroll bar beside the rows. The pictures of the objects flow into any width.
void ObjectPaletteWindow::fitWidestRow(bool enemies) {
    int width = 0;
    if (enemies && m_list->count() > 0)
        width = m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() +
                m_list->verticalScrollBar()->sizeHint().width();
    m_list->setMinimumWidth(width);
    m_list->setHorizontalScrollBarPolicy(enemies ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void ObjectPaletteWindow::entryChosen(int row) {
    const QListWidgetItem* item = m_list->item(row);
    if (!item)
        return;
    // The item is read before m_onUse runs: a handler that leads to refresh() deletes the list's
    // items.
    m_editor.choosePlaceKind(item->data(kBankRole).toInt(), item->data(kTypeRole).toInt());
    m_onUse();
    if (m_keysBack)
        m_keysBack(); // Delete, Ctrl+Z, Esc act in the level again
}

void ObjectPaletteWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    m_editor.closeObjectPalette();
    m_onUse();
}

} // namespace smb3::ui

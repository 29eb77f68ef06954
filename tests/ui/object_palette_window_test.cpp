#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "ui/object_palette_window.h"
#include "ui/status_line.h"
#include "ui/view_widget.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

class ObjectPaletteWindowTest : public ActiveSessionTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ActiveSessionTest::SetUp());
        s.key(Qt::Key_P);
        s.key(Qt::Key_Space); // the level of world 1's first map pointer
        ASSERT_EQ(s.editor.mode(), 2);
    }
    StatusLine& status() { return *s.window->findChild<StatusLine*>(); }
};

TEST_F(ObjectPaletteWindowTest, CtrlKShowsTheEntriesAndAClickChoosesAKind) {
    // No room right of the main window: the palette goes to its left.
    const QRect area = s.window->screen()->availableGeometry();
    s.window->move(area.right() - s.window->frameGeometry().width(), area.top());
    s.key(Qt::Key_K, Qt::ControlModifier);
    ObjectPaletteWindow* palette = s.host.objectPaletteWindow();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(s.window->action("objpalette")->isChecked());
    // It opens beside the main window, on the screen.
    EXPECT_LT(palette->frameGeometry().left(), s.window->frameGeometry().left());
    EXPECT_FALSE(palette->frameGeometry().intersects(s.window->frameGeometry()));
    EXPECT_TRUE(s.window->screen()->availableGeometry().contains(palette->frameGeometry()));
    QListWidget* list = palette->list();
    const auto entries = s.editor.paletteEntries();
    ASSERT_EQ(list->count(), static_cast<int>(entries.size()));
    ASSERT_GT(list->count(), 20);
    EXPECT_EQ(list->item(0)->text().toStdString(), entries[0]->label);
    EXPECT_EQ(list->item(0)->toolTip().toStdString(), entries[0]->tip);
    EXPECT_FALSE(list->item(0)->icon().isNull());

    int row = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == "1 12")
            row = i;
    ASSERT_GE(row, 0);
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    EXPECT_TRUE(s.editor.levelView().placing.active);
    EXPECT_EQ(s.editor.levelView().placing.bank, 1);
    EXPECT_EQ(s.editor.levelView().placing.type, 0x12); // the size box says 2
    EXPECT_EQ(status().placingLabel()->text().toStdString(),
              "Click in the level to place bank 1 type 12 (Esc or right click stops)");

    QTest::keyClicks(palette->filterBox(), "c"); // typed, as a user types
    ASSERT_GT(list->count(), 0);
    EXPECT_LT(list->count(), static_cast<int>(entries.size()));
    for (int i = 0; i < list->count(); ++i)
        EXPECT_NE(list->item(i)->text().toStdString().substr(2).find('C'), std::string::npos)
            << list->item(i)->text().toStdString();
}

TEST_F(ObjectPaletteWindowTest, StatusBarShowsTheRoomAndTheViewATooltipOverARecord) {
    const level::LevelState& l = s.editor.level();
    const std::string room = "Objects: " + std::to_string(l.objects.size()) + " records, " +
                             std::to_string(s.value("lvlObjUsed")) + " of " +
                             std::to_string(l.objects.room) + " bytes, 0 free in the bank";
    EXPECT_EQ(status().roomLabel()->text().toStdString(), room);
    // Object 1 of the test's own placing, over the view's top-left block.
    const levelview::LevelView& v = s.editor.levelView();
    s.editor.level().objects[0] = {
        static_cast<uint8_t>(v.scrollY), 0, static_cast<uint8_t>(v.scrollX), 0x07, 0, false};
    QTest::mouseMove(s.window->view(), QPoint(4, 4));
    s.editor.mouseMove(0, 0, 4, 4);
    s.window->refresh();
    EXPECT_EQ(s.window->view()->toolTip().toStdString(), "Object 001: bank 0 type 07, 3 bytes");
}

// The shortcuts every user presses hold over the menu table's in the level modes.
TEST_F(ObjectPaletteWindowTest, CtrlCCtrlXAndCtrlVReachTheClipboardInALevel) {
    const long long count = s.value("lvlObjCount");
    s.key(Qt::Key_C, Qt::ControlModifier);
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.substr(0, 34), "{\"objectSet\": \"0x1\", \"objects\": [\n");
    s.key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(s.editor.mode(), 2); // Exit level keeps Esc only
    EXPECT_EQ(s.value("lvlObjCount"), count - 1);
    s.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s.value("lvlObjCount"), count);
    EXPECT_FALSE(s.window->action("viewmapsprites")->isChecked());
    EXPECT_TRUE(s.window->action("exitlevelM")->shortcut().isEmpty());
    EXPECT_EQ(s.window->action("cut")->shortcut().toString().toStdString(), "Ctrl+X");
}

// The keys to the widget with the focus, as a keyboard gives them.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
}

QListWidgetItem* itemNamed(QListWidget& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text() == text)
            return list.item(i);
    return nullptr;
}

// Clicks the palette's entry of that text, as a user would; false when there is none.
bool clickEntry(QListWidget& list, const QString& text) {
    QListWidgetItem* entry = itemNamed(list, text);
    if (!entry)
        return false;
    list.scrollToItem(entry);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(entry).center());
    return true;
}

// A placement without room is said in the status bar: the note shows whole, in front
// of the labels it covers for a while, and stays while the window shows other changes.
TEST_F(ObjectPaletteWindowTest, ARefusedPlacementsNoteIsVisibleInTheStatusBar) {
    s.key(Qt::Key_K, Qt::ControlModifier);
    ObjectPaletteWindow* palette = s.host.objectPaletteWindow();
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(clickEntry(*palette->list(), "1 12"));
    ASSERT_TRUE(s.editor.levelView().placing.active);
    QTest::mouseClick(s.window->view(), Qt::LeftButton, {}, QPoint(40, 40)); // the list is full
    QLabel* note = status().noteLabel();
    const std::string said = note->text().toStdString();
    EXPECT_EQ(said.rfind("No room: this object needs 3 bytes; the list has 0 free of its ", 0), 0u)
        << said;
    s.window->refresh(); // as after every event: the status bar's texts again
    EXPECT_EQ(note->text().toStdString(), said);
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(status().roomLabel()->isVisible());
    EXPECT_FALSE(status().placingLabel()->isVisible());
    EXPECT_GT(note->width(), 100);
    // Nothing at the right side of the bar covers it.
    for (QLabel* right : {status().fileLabel(), status().zoomLabel(), status().positionLabel()})
        EXPECT_FALSE(note->geometry().intersects(right->geometry()));
}

// After a click in the filter box the keys type there; a click on an entry gives them
// back to the main window, where Delete deletes and Esc stops placing.
TEST_F(ObjectPaletteWindowTest, AClickOnAnEntryGivesTheKeysBackToTheMainWindow) {
    s.key(Qt::Key_K, Qt::ControlModifier);
    ObjectPaletteWindow* palette = s.host.objectPaletteWindow();
    ASSERT_NE(palette, nullptr);
    palette->activateWindow();
    QTest::mouseClick(palette->filterBox(), Qt::LeftButton);
    ASSERT_TRUE(keysGoTo(*palette));
    typeKey(Qt::Key_1);
    EXPECT_EQ(palette->filterBox()->text().toStdString(), "1");
    ASSERT_TRUE(clickEntry(*palette->list(), "1 12"));
    EXPECT_TRUE(s.editor.levelView().placing.active);
    ASSERT_TRUE(keysGoTo(*s.window));
    const long long count = s.value("lvlObjCount");
    typeKey(Qt::Key_Delete);
    EXPECT_EQ(s.value("lvlObjCount"), count - 1);
    typeKey(Qt::Key_Escape);
    EXPECT_FALSE(s.editor.levelView().placing.active);
    EXPECT_EQ(s.editor.mode(), 2);
}

// Tab reaches the entries, the arrow keys move in them and Return chooses; the keys
// then act in the level, where Return places one mid-view.
TEST_F(ObjectPaletteWindowTest, TheEntriesAreReachedAndChosenFromTheKeyboard) {
    s.key(Qt::Key_K, Qt::ControlModifier);
    ObjectPaletteWindow* palette = s.host.objectPaletteWindow();
    ASSERT_NE(palette, nullptr);
    palette->activateWindow();
    palette->filterBox()->setFocus();
    ASSERT_TRUE(keysGoTo(*palette));
    for (int tab = 0; tab < 3 && QApplication::focusWidget() != palette->list(); ++tab)
        typeKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), palette->list());
    typeKey(Qt::Key_Home);
    typeKey(Qt::Key_Right);
    const auto entries = s.editor.paletteEntries();
    ASSERT_GT(entries.size(), 1u);
    typeKey(Qt::Key_Return);
    const levelview::PlaceKind& k = s.editor.levelView().placing;
    EXPECT_TRUE(k.active);
    EXPECT_EQ(k.bank, entries[1]->bank);
    EXPECT_EQ(k.type, entries[1]->type);
    ASSERT_TRUE(keysGoTo(*s.window));
    const long long count = s.value("lvlObjCount");
    typeKey(Qt::Key_Delete); // room for one more
    typeKey(Qt::Key_Return);
    EXPECT_EQ(s.value("lvlObjCount"), count);
    EXPECT_EQ(s.value("objType", {static_cast<int>(count) - 1}), entries[1]->type);
}

TEST_F(ObjectPaletteWindowTest, TheEnemyPaletteListsARowEachWithoutTheObjectBoxes) {
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 3);
    s.key(Qt::Key_K, Qt::ControlModifier);
    ObjectPaletteWindow* palette = s.host.objectPaletteWindow();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->list()->viewMode(), QListView::ListMode);
    EXPECT_FALSE(palette->sizeBox()->isVisible());
    EXPECT_FALSE(palette->lengthBox()->isVisible());
    ASSERT_GT(palette->list()->count(), 0x26);
    EXPECT_EQ(palette->list()->item(0x26)->text().toStdString(),
              "26 " + s.editor.tables().enemyNames[0x26]);
    // Back on the map the palette goes, and comes back in the level.
    s.key(Qt::Key_Escape);
    EXPECT_FALSE(palette->isVisible());
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(palette->sizeBox()->isVisible());
}

// Each enemy's whole name shows, with no scroll bar across, at every zoom: the window is
// as wide as its widest row.
TEST_F(ObjectPaletteWindowTest, TheEnemyPaletteShowsTheWidestNameWholeAtEachZoom) {
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 3);
    s.key(Qt::Key_K, Qt::ControlModifier);
    ObjectPaletteWindow* palette = s.host.objectPaletteWindow();
    ASSERT_NE(palette, nullptr);
    for (const char* zoom : {"zoom1", "zoom2", "zoom3", "zoom1"}) {
        SCOPED_TRACE(zoom);
        s.window->action(zoom)->trigger();
        QListWidget* list = palette->list();
        QApplication::processEvents();
        int widest = 0;
        QString widestName;
        for (int i = 0; i < list->count(); ++i) {
            const int width = list->fontMetrics().horizontalAdvance(list->item(i)->text());
            if (width > widest)
                widest = width, widestName = list->item(i)->text();
        }
        ASSERT_GT(list->count(), 0x26);
        EXPECT_LE(widest, list->viewport()->width()) << widestName.toStdString();
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        const QRect row = list->visualItemRect(itemNamed(*list, widestName));
        EXPECT_GE(row.left(), 0);
        EXPECT_LE(row.right(), list->viewport()->width() - 1);
    }
}

// Beside the main window on the side with room, clear of it, its frame on the screen:
// on the laptop's screen at 2x and on the large one at 4x.
TEST_F(ObjectPaletteWindowTest, OpensBesideTheMainWindowOnASmallAndALargeScreen) {
    struct Case {
        const char* screen;
        const char* zoom;
    };
    for (const Case c : {Case{"small", "zoom2"}, Case{"large", "zoom4"}}) {
        SCOPED_TRACE(c.screen);
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == c.screen)
                s.window->setScreen(screen);
        const QRect area = s.window->screen()->availableGeometry();
        s.window->move(area.topLeft());
        s.window->action(c.zoom)->trigger();
        if (!s.host.objectPaletteWindow() || !s.host.objectPaletteWindow()->isVisible())
            s.key(Qt::Key_K, Qt::ControlModifier);
        ObjectPaletteWindow* palette = s.host.objectPaletteWindow();
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(palette->isVisible());
        EXPECT_FALSE(palette->frameGeometry().intersects(s.window->frameGeometry()));
        EXPECT_TRUE(area.contains(palette->frameGeometry()));
        EXPECT_GE(palette->frameGeometry().top(), area.top());
        EXPECT_GE(palette->frameGeometry().left(), s.window->frameGeometry().right());
    }
}

// The palette stands right of the main window's frame, its top at the frame's top, and
// goes there again when the main window moves or a zoom gives it another size.
TEST_F(ObjectPaletteWindowTest, FollowsTheMainWindowWhenItMovesAndAfterAZoom) {
    s.window->move(40, 30);
    s.key(Qt::Key_K, Qt::ControlModifier);
    ObjectPaletteWindow* palette = s.host.objectPaletteWindow();
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(palette->isVisible());
    struct Step {
        const char* what;
        QPoint mainAt;
        const char* zoom;
    };
    for (const Step step :
         {Step{"moved", QPoint(120, 60), nullptr}, Step{"moved again", QPoint(10, 100), nullptr},
          Step{"zoomed", QPoint(70, 20), "zoom2"}}) {
        SCOPED_TRACE(step.what);
        s.window->move(step.mainAt);
        if (step.zoom)
            s.window->action(step.zoom)->trigger();
        const QRect main = s.window->frameGeometry();
        EXPECT_EQ(main.topLeft(), step.mainAt);
        EXPECT_EQ(palette->frameGeometry().topLeft(),
                  QPoint(step.mainAt.x() + main.width(), step.mainAt.y()));
    }
}

// At 3x the status bar says how many are selected, its label wide enough for the text.
TEST_F(ObjectPaletteWindowTest, TheSelectedCountIsVisibleAtThreeTimes) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == "large")
            s.window->setScreen(screen);
    s.window->action("zoom3")->trigger();
    ASSERT_EQ(s.editor.zoom(), 3);
    s.editor.level().objectSelection.toggle(1);
    s.window->action("selectall")->trigger();
    const std::string count = std::to_string(s.value("lvlObjCount"));
    QLabel* label = status().selectedLabel();
    EXPECT_EQ(label->text().toStdString(), count + " of " + count + " objects selected");
    EXPECT_TRUE(label->isVisible());
    EXPECT_GE(label->width(), label->sizeHint().width());
    // The panel's first line names the primary record, and leaves the count to the
    // status bar: nothing of it is left at a cut.
    EXPECT_EQ(s.label(0).toStdString(), "Object #002/0" + count + " (3 bytes)");
    s.key(Qt::Key_Escape);
    EXPECT_FALSE(label->isVisible());
}

} // namespace
} // namespace smb3::ui

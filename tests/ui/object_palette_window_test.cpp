#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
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
    const level::LevelView& v = s.editor.levelView();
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

} // namespace
} // namespace smb3::ui

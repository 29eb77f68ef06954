/*
 * Exercises the map tool window: picking a tile in its palette, choosing a tool by button, and its
 * coming and going with Ctrl+J, its close box and the editor's mode. The host hands out the widget
 * and the editor its model, and both are null while the window is closed. The picked tile and the
 * tool are read through the session, so a pick can be followed from the palette to the map, and
 * past the life of one window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "dialogs/map_tool.h"
#include "ui/map_tool_window.h"
#include "ui/view_widget.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

class MapToolWindowTest : public ActiveSessionTest {
protected:
    // Works both ways, as the shortcut does: returns the window when the key opened it, and null
    // when there is none afterwards.
    MapToolWindow* toggle() {
        s.key(Qt::Key_J, Qt::ControlModifier);
        return s.host.mapToolWindow();
    }
};

QColor buttonColour(QWidget& tool, const char* name) {
    return controlWidget<QPushButton>(tool, name).palette().color(QPalette::Button);
}

TEST_F(MapToolWindowTest, CtrlJShowsItBesideTheMainWindowAndItsPickDrawsOnTheMap) {
    MapToolWindow* tool = toggle();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(s.window->action("usemapobjtb")->isChecked());
    EXPECT_EQ(tool->windowTitle().toStdString(), "Map objects");
    EXPECT_EQ(tool->size(), QSize(256, 277));
    EXPECT_EQ(tool->frameGeometry().top(), s.window->frameGeometry().top());
    EXPECT_FALSE(tool->frameGeometry().intersects(s.window->frameGeometry()));

    // (40, 200) on the palette is tile C2.
    QTest::mouseClick(&controlWidget<ViewWidget>(*tool, "Map"), Qt::LeftButton, {},
                      QPoint(40, 200));
    // Squares are 16 pixels: 40 / 16 is column 2 and 200 / 16 is row 12, and 12 * 16 + 2 = 194 =
    // 0xC2.
    EXPECT_EQ(s.value("mapToolTile"), 0xC2);

    // Map Editing mode: the clicked square takes the picked tile.
    const int row = 2, column = static_cast<int>(s.value("mapScroll")) + 3;
    // The square must hold another tile first, or the check after the click would pass without any
    // drawing.
    ASSERT_NE(s.value("mapTile", {row, column}), 0xC2);
    QTest::mouseClick(s.window->view(), Qt::LeftButton, {}, QPoint(3 * 16 + 8, row * 16 + 8));
    EXPECT_EQ(s.value("mapTile", {row, column}), 0xC2);
}

// The window takes no keys: made the active window, as a window manager makes it after
// a click in it, it gives them back to the main window, where keypad + gives the square
// under the cursor the next tile.
TEST_F(MapToolWindowTest, MadeActiveItGivesTheKeysBackToTheMainWindow) {
    MapToolWindow* tool = toggle();
    ASSERT_NE(tool, nullptr);
    const std::vector<int> cursor{static_cast<int>(s.value("mapCurY")),
                                  static_cast<int>(s.value("mapCurX"))};
    const long long tile = s.value("mapTile", cursor);
    tool->activateWindow();
    ASSERT_TRUE(keysGoTo(*s.window));
    // Sent to whichever widget has the focus, so the key would land in the tool window had that
    // kept it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
    // Tile numbers are bytes, so the tile after 0xFF is 0.
    EXPECT_EQ(s.value("mapTile", cursor), (tile + 1) % 256);
}

TEST_F(MapToolWindowTest, ButtonsChooseTheToolAndShowItInTheirColours) {
    MapToolWindow* tool = toggle();
    ASSERT_NE(tool, nullptr);
    const QColor active = QColor::fromRgb(dialogs::MapToolModel::kActive);
    const QColor inactive = QColor::fromRgb(dialogs::MapToolModel::kInactive);
    EXPECT_EQ(buttonColour(*tool, "Draw"), active);
    EXPECT_EQ(buttonColour(*tool, "ReplaceAll"), inactive);
    EXPECT_EQ(controlWidget<QPushButton>(*tool, "ReplaceAll").text().toStdString(), "Replace all");
    QTest::mouseClick(&controlWidget<QPushButton>(*tool, "ReplaceAll"), Qt::LeftButton);
    EXPECT_EQ(s.value("mapToolMode"), 1);
    EXPECT_EQ(buttonColour(*tool, "Draw"), inactive);
    EXPECT_EQ(buttonColour(*tool, "ReplaceAll"), active);
}

TEST_F(MapToolWindowTest, CloseBoxUnchecksTheItemAndTheWindowComesBackWithTheSamePick) {
    // A QPointer turns null when its object is destroyed, so the check below can tell a deleted
    // window from a hidden one.
    QPointer<MapToolWindow> tool = toggle();
    ASSERT_FALSE(tool.isNull());
    QTest::mouseClick(&controlWidget<ViewWidget>(*tool, "Map"), Qt::LeftButton, {},
                      QPoint(40, 200));
    tool->close();
    EXPECT_FALSE(s.window->action("usemapobjtb")->isChecked());
    EXPECT_EQ(s.host.mapToolWindow(), nullptr);
    EXPECT_EQ(s.editor.mapToolWindow(), nullptr);
    // Deferred deletes wait for an event loop, which does not run here, so they are carried out by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tool.isNull());

    // One Ctrl+J has to be enough: had the close box left the item checked, the key would switch
    // it off instead.
    MapToolWindow* again = toggle();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(s.window->action("usemapobjtb")->isChecked());
    EXPECT_EQ(s.value("mapToolTile"), 0xC2);
}

TEST_F(MapToolWindowTest, ALevelHidesTheWindowAndLeavingItShowsItAgain) {
    ASSERT_NE(toggle(), nullptr);
    s.key(Qt::Key_P);
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    // Entering the level takes the window away altogether, so it is asked for again after Escape
    // and no earlier pointer is used.
    EXPECT_EQ(s.host.mapToolWindow(), nullptr);
    s.key(Qt::Key_Escape);
    ASSERT_NE(s.host.mapToolWindow(), nullptr);
    EXPECT_TRUE(s.host.mapToolWindow()->isVisible());
    // The window that comes back must work on the editor's current model, or its clicks would
    // change a tool the editor does not use.
    EXPECT_EQ(s.host.mapToolWindow()->model(), s.editor.mapToolWindow());
}

} // namespace
} // namespace smb3::ui

/*
 * Checks the Help menu's keys window and About box, and the tooltips of the main and the tool
 * window. The keys window is read in two ways: its text must match edit::keysText for the editor's
 * current mode, and its frame must lie beside the main window's. Its close box hides it without
 * ending its life, so a pointer taken after the first F1 is still used after close(). The About
 * box is not shown on screen but read from the host's list of messages.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <stdexcept>
#include <string>

#include "edit/key_help.h"
#include "ui/keys_window.h"
#include "ui/map_tool_window.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

using HelpMenuTest = ActiveSessionTest;

TEST_F(HelpMenuTest, F1ShowsTheKeysOfTheModeInAWindowThatFollowsTheMode) {
    EXPECT_EQ(s.window->keysWindow(), nullptr);
    s.key(Qt::Key_F1);
    KeysWindow* keys = s.window->keysWindow();
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->isVisible());
    EXPECT_EQ(keys->windowTitle().toStdString(), "Keys");
    EXPECT_TRUE(keys->text().startsWith("Map Editing mode\n\nKey or mouse "))
        << keys->text().toStdString();
    EXPECT_EQ(keys->text().toStdString(), edit::keysText(0));
    // The keys stay with the main window while the keys window is open.
    EXPECT_TRUE(keysGoTo(*s.window));
    // The sample is one row of the key table, two key columns and the action; the window has to
    // open wide enough for it in its own font.
    EXPECT_GE(keys->width(), keys->fontMetrics().horizontalAdvance(
                                 "Keypad 8                       8              move"));

    s.key(Qt::Key_P);
    EXPECT_TRUE(keys->text().startsWith("Map Pointers mode\n"));
    EXPECT_EQ(keys->text().toStdString(), edit::keysText(1));
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    EXPECT_EQ(keys->text().toStdString(), edit::keysText(2));

    // Its close box closes it and leaves the keys with the main window; F1 brings it
    // back with the mode of now.
    keys->close();
    EXPECT_FALSE(s.editor.keysWindowShown());
    EXPECT_FALSE(keys->isVisible());
    ASSERT_TRUE(keysGoTo(*s.window));
    // The mode goes from 2 to 3 while the window is closed, so F1 must bring up the text of the
    // new mode, not the one that stood there at closing.
    s.key(Qt::Key_Space);
    s.key(Qt::Key_F1);
    EXPECT_TRUE(keys->isVisible());
    EXPECT_TRUE(keys->text().startsWith("Enemy Editing mode\n"));
}

// Throws on an unknown name, so that a changed set of screens fails the test with that name
// instead of handing on a null screen.
QScreen* screenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    throw std::runtime_error(std::string("no screen ") + name);
}

// The test program's offscreen platform has a small and a large screen (test_main.cpp).
TEST_F(HelpMenuTest, TheKeysWindowOpensBesideTheMainWindowAtEveryZoomWithinTheScreen) {
    struct Case {
        const char* screen;
        QPoint mainAt; // relative to the screen's top left corner
        const char* zoom;
    };
    const Case cases[] = {
        {"small", {0, 0}, "zoom1"}, {"small", {900, 40}, "zoom1"}, // no room on the right
        {"small", {0, 0}, "zoom2"}, {"small", {540, 0}, "zoom2"},  // room on the left
        {"large", {0, 0}, "zoom1"}, {"large", {0, 0}, "zoom2"},    {"large", {300, 200}, "zoom3"},
        {"large", {0, 0}, "zoom4"}, {"large", {900, 0}, "zoom4"}, // nearly all of the width
    };
    MainWindow& w = *s.window;
    for (const Case& c : cases) {
        QScreen* screen = screenNamed(c.screen);
        w.setScreen(screen);
        // setScreen does not move a window between the screens of one virtual desktop, so the
        // position is counted from the screen's own corner.
        w.move(screen->geometry().topLeft() + c.mainAt);
        const std::string where = std::string(c.screen) + " " + c.zoom;
        ASSERT_EQ(w.screen(), screen) << where;
        // Opened at this zoom, and opened at another one before the zoom changes to it.
        for (const bool openedHere : {true, false}) {
            // Closed first, so that the F1 below opens it anew and has to place it for the zoom
            // set just before.
            if (KeysWindow* open = w.keysWindow(); open && open->isVisible())
                open->close();
            const std::string other = std::string(c.zoom) == "zoom1" ? "zoom2" : "zoom1";
            w.action(openedHere ? c.zoom : other)->trigger();
            s.key(Qt::Key_F1);
            // On the first pass this zoom is already set; on the second the main window changes
            // size beside an open keys window. From 1x to 2x its client area grows from 409 to 818
            // pixels, over the place of a keys window standing close on its right, which then has
            // to move.
            w.action(c.zoom)->trigger();
            KeysWindow* keys = w.keysWindow();
            ASSERT_NE(keys, nullptr) << where;
            ASSERT_TRUE(keys->isVisible()) << where;
            const QRect frame = keys->frameGeometry();
            // Frames are compared, not client areas, so that a title bar or border lying over the
            // main window counts as well.
            EXPECT_FALSE(frame.intersects(w.frameGeometry()))
                << where << " opened here " << openedHere << ": " << frame.x() << "," << frame.y()
                << " " << frame.width() << "x" << frame.height() << " main "
                << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
                << w.frameGeometry().width() << "x" << w.frameGeometry().height();
            EXPECT_TRUE(screen->availableGeometry().contains(frame)) << where;
        }
    }
}

TEST_F(HelpMenuTest, AboutNamesTheProgramVersionLicenceAndQt) {
    s.window->action("about")->trigger();
    ASSERT_EQ(s.host.messages.size(), 1u);
    const QString box = QString::fromStdString(s.host.messages[0]);
    // The host keeps a box as one string, with " | " between its title and its text.
    EXPECT_TRUE(box.startsWith("About Super Mario Bros 3 editor | Super Mario Bros 3 editor\n"))
        << box.toStdString();
    // Version and build are written out, so a new build number has to be entered here too; Qt's
    // own version is asked at run time.
    for (const QString& part :
         {QString("Version 0.01, Build 24"), QString("MIT licence"), QString("Qt ") + qVersion()})
        EXPECT_TRUE(box.contains(part)) << part.toStdString();
}

TEST_F(HelpMenuTest, ButtonsLabelsAndTheToolWindowsButtonsHaveTooltips) {
    EXPECT_EQ(s.window->saveButton()->toolTip().toStdString(),
              "Write the world map or the level into the image (Ctrl+S)");
    EXPECT_EQ(s.window->reloadButton()->toolTip().toStdString(),
              "Read the world map or the level again from the image");
    EXPECT_EQ(s.window->panelLabel(1)->toolTip().toStdString(),
              "Where it stands: X (column) and Y (row)");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(s.window->panelLabel(i)->toolTip().isEmpty()) << i;
    // The tool window has to be open before its controls can be looked up.
    s.key(Qt::Key_J, Qt::ControlModifier);
    MapToolWindow* tool = s.host.mapToolWindow();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(controlWidget<QPushButton>(*tool, "Draw").toolTip().toStdString(),
              "A click on the map puts the picked tile on the square");
    EXPECT_FALSE(controlWidget<QPushButton>(*tool, "ReplaceAll").toolTip().isEmpty());
    EXPECT_FALSE(controlWidget<QWidget>(*tool, "Map").toolTip().isEmpty());
}

} // namespace
} // namespace smb3::ui

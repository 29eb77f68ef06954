/*
 * Drives the main window through menu actions, keys, buttons, mouse and wheel, and checks what the
 * panel labels, the captions, the editor and the image make of it. Input enters at the window or
 * its view and changes the editor; the window then shows the editor's mode, zoom and cursor, so a
 * test often acts on one side and reads the other. Modes are compared as numbers: 1 is Map
 * Pointers, 2 the objects of a level, 4 Map Sprites. Edits stay in memory until a save, which is
 * why the saving tests compare the image before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include "support/temp_file.h"
#include "ui/main_window.h"
#include "ui/view_widget.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

using MainWindowTest = SessionTest;

TEST_F(MainWindowTest, OpensOnWorldOneWithTheClientAreaLaidOut) {
    MainWindow& w = *s.window;
    EXPECT_EQ(w.windowTitle().toStdString(), "Super Mario Bros 3 editor -- World 1");
    EXPECT_EQ(w.centralWidget()->size(), QSize(409, 255));
    EXPECT_EQ(w.view()->geometry(), QRect(6, 8, 256, 240));
    // The labels stack without gaps: 8 + 16 = 24, 24 + 24 = 48, 48 + 16 = 64. A changed height
    // therefore moves each label below it.
    const QRect labels[] = {
        {272, 8, 129, 16}, {272, 24, 129, 24}, {272, 48, 129, 16}, {272, 64, 129, 145}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.panelLabel(i)->geometry(), labels[i]) << "t" << i;
        EXPECT_TRUE(w.panelLabel(i)->wordWrap());
        // Left to itself a QLabel guesses the format, and text that looks like markup would be
        // shown as rich text.
        EXPECT_EQ(w.panelLabel(i)->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(s.label(1).toStdString(), "X: 00   Y: 00");
    EXPECT_TRUE(s.label(2).startsWith("Object type: "));

    EXPECT_EQ(w.saveButton()->geometry(), QRect(268, 224, 65, 25));
    EXPECT_EQ(w.reloadButton()->geometry(), QRect(340, 224, 65, 25));
    EXPECT_EQ(w.saveButton()->text(), "Save");
    EXPECT_EQ(w.reloadButton()->text(), "Reload");
    // The keys go to the client area; no button and not the view may take them.
    EXPECT_EQ(w.saveButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.reloadButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.view()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.focusWidget(), w.centralWidget());
}

TEST_F(MainWindowTest, KeysReachTheEditorAndThePanelFollows) {
    // Keypad 6, 2 and 8 move the cursor one square right, down and up; the panel gives the
    // position with two digits each.
    s.key(Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(s.label(1).toStdString(), "X: 01   Y: 00");
    s.key(Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(s.label(1).toStdString(), "X: 01   Y: 01");
    // Tab has no focus chain to move along: the keys keep arriving.
    s.key(Qt::Key_Tab);
    EXPECT_EQ(s.window->focusWidget(), s.window->centralWidget());
    s.key(Qt::Key_8, Qt::KeypadModifier);
    EXPECT_EQ(s.label(1).toStdString(), "X: 01   Y: 00");

    // P goes to Map Pointers mode; the menu captions follow without the menu opening.
    s.key(Qt::Key_P);
    EXPECT_EQ(s.editor.mode(), 1);
    EXPECT_EQ(s.window->action("emodswitch")->text().toStdString(), "&Go to Map Editing mode");

    // Page Down shows the next world, and the caption says so.
    s.key(Qt::Key_PageDown);
    EXPECT_EQ(s.window->windowTitle().toStdString(), "Super Mario Bros 3 editor -- World 2");
}

TEST_F(MainWindowTest, SpaceEntersTheLevelAndEscapeLeavesIt) {
    s.key(Qt::Key_P);
    s.key(Qt::Key_Space); // plays the entry transition on the view first
    EXPECT_EQ(s.editor.mode(), 2);
    EXPECT_TRUE(s.label(0).startsWith("Object #")) << s.label(0).toStdString();
    EXPECT_FALSE(s.window->action("enterlevelM")->isEnabled());
    EXPECT_TRUE(s.window->action("exitlevelM")->isEnabled());
    // One action serves both kinds of mode under the same name: on a map it moves the start point,
    // in a level it edits the header. Only the caption tells them apart.
    EXPECT_EQ(s.window->action("movestart")->text().toStdString(), "Edit level &header ...");

    s.key(Qt::Key_Escape);
    EXPECT_EQ(s.editor.mode(), 1);
    EXPECT_TRUE(s.window->action("enterlevelM")->isEnabled());
    EXPECT_FALSE(s.window->action("exitlevelM")->isEnabled());
}

TEST_F(MainWindowTest, MenuBarHoldsTheItemsWithCaptionsAndShortcuts) {
    QStringList titles;
    for (QAction* a : s.window->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"&Levels", "&Edit", "&Options", "O&ther", "&Help"}));

    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool checkable;
    };
    // These are the captions and shortcuts of Map Editing mode, the mode at the start. In a level
    // some differ: Ctrl+X then belongs to "cut" and "exitlevelM" has no shortcut. The table is a
    // selection, so an action missing from it is not noticed here.
    const Item items[] = {
        {"MSave", "&Save", "Ctrl+S", false},
        {"openimage", "&Open image ...", "Ctrl+O", false},
        {"openrecent", "Open &recent", "", false},
        {"emodswitch", "&Go to Map Pointers mode", "", false},
        {"emodswitch2", "G&o to Map Sprites mode", "", false},
        {"movestart", "&Move start point on map ...", "", false},
        {"enterlevelM", "&Enter level", "Ctrl+E", false},
        {"enterlevelspec", "E&nter level from specified offset and object set ...", "Ctrl+L",
         false},
        {"exitlevelM", "E&xit level", "Ctrl+X", false},
        {"testemu", "&Test in emulator", "F5", false},
        {"exportpatch", "E&xport patch ...", "", false},
        {"Quit", "&Quit", "Ctrl+Q", false},
        {"undo", "&Undo", "Ctrl+Z", false},
        {"redo", "&Redo", "Ctrl+Y", false},
        {"delrecord", "&Delete object", "Del", false},
        {"duprecord", "D&uplicate object", "Ctrl+D", false},
        {"askunsaved", "Ask before discarding unsaved edits", "", true},
        {"viewmapsprites", "&View map sprites when not in Map Sprites mode", "Ctrl+V", true},
        {"viewlvlbg", "View level &background", "Ctrl+B", true},
        {"usemapobjtb", "Use Map Objects &toolbox", "Ctrl+J", true},
        {"zoom", "&Zoom", "", false},
        {"zoom2", "&2x", "Ctrl+2", true},
        {"emulatorcmd", "&Emulator command ...", "", false},
        {"freespace", "Free &space ...", "", false},
        {"editmappalettes", "Edit &color palettes ...", "Ctrl+P", false},
        {"editstartingtime", "Edit starting &time for levels", "Ctrl+T", false},
        {"editstartingstatus", "Edit starting &status ...", "Ctrl+A", false},
        {"helpkeys", "&Keys ...", "F1", false},
        {"about", "&About ...", "", false},
    };
    for (const Item& item : items) {
        const QAction* a = s.window->action(item.name);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text().toStdString(), item.caption);
        // toString gives the portable form of the keys, so the expected texts do not depend on the
        // platform's or the language's key names.
        EXPECT_EQ(a->shortcut().toString().toStdString(), item.shortcut) << item.name;
        EXPECT_EQ(a->isCheckable(), item.checkable) << item.name;
    }
    // In a map mode only entering is possible, even before the menu has been opened.
    EXPECT_TRUE(s.window->action("enterlevelM")->isEnabled());
    EXPECT_FALSE(s.window->action("exitlevelM")->isEnabled());
    EXPECT_TRUE(s.window->action("zoom1")->isChecked());
    // The items without a command are disabled; their shortcuts still show.
    for (const char* name : {"editstartingtime", "editstartingstatus"}) {
        EXPECT_FALSE(s.window->action(name)->isEnabled()) << name;
        EXPECT_FALSE(s.window->action(name)->shortcut().isEmpty()) << name;
    }
}

TEST_F(MainWindowTest, MenuItemsRunTheirCommands) {
    s.window->action("emodswitch")->trigger();
    EXPECT_EQ(s.editor.mode(), 1);
    EXPECT_EQ(s.window->action("emodswitch")->text().toStdString(), "&Go to Map Editing mode");
    // Map Sprites is reached straight from Map Pointers, without going back to Map Editing first.
    s.window->action("emodswitch2")->trigger();
    EXPECT_EQ(s.editor.mode(), 4);

    QAction* sprites = s.window->action("viewmapsprites");
    sprites->trigger();
    EXPECT_TRUE(sprites->isChecked());
    sprites->trigger();
    EXPECT_FALSE(sprites->isChecked());
    EXPECT_TRUE(s.host.messages.empty());
}

// Qt checks and unchecks a checkable action itself when it is clicked; the menu shows what
// the editor made of it, also when that did not change.
TEST_F(MainWindowTest, AClickOnTheCheckedZoomLeavesItChecked) {
    // With Qt's own toggling left alone, click 0 would uncheck the item and click 1 check it
    // again, so the state is checked after each click and not just at the end.
    for (int click = 0; click < 2; ++click) {
        s.window->action("zoom1")->trigger();
        EXPECT_EQ(s.editor.zoom(), 1);
        EXPECT_TRUE(s.window->action("zoom1")->isChecked()) << "click " << click;
    }
}

TEST_F(MainWindowTest, ZoomScalesTheWholeClientAreaAndTheMouse) {
    MainWindow& w = *s.window;
    // Taken before the zoom, as the size depends on the platform's font; the check below needs
    // only the ratio of the two.
    const double pointSize = w.panelLabel(0)->font().pointSizeF();
    w.action("zoom2")->trigger();
    EXPECT_EQ(s.editor.zoom(), 2);
    EXPECT_TRUE(w.action("zoom2")->isChecked());
    EXPECT_FALSE(w.action("zoom1")->isChecked());
    EXPECT_EQ(w.centralWidget()->size(), QSize(818, 510));
    // Only the client area has fixed measures. The heights of the menu bar and the status bar come
    // from style and font, so they are asked for.
    EXPECT_EQ(w.size(), QSize(818, 510 + w.menuBar()->height() + w.statusBar()->height()));
    EXPECT_EQ(w.view()->geometry(), QRect(12, 16, 512, 480));
    EXPECT_EQ(w.panelLabel(3)->geometry(), QRect(544, 128, 258, 290));
    EXPECT_EQ(w.saveButton()->geometry(), QRect(536, 448, 130, 50));
    EXPECT_DOUBLE_EQ(w.panelLabel(3)->font().pointSizeF(), 2 * pointSize);

    // (40, 20) on the enlarged view is view pixel (20, 10): map column 1, row 0.
    QTest::mouseClick(w.view(), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(s.label(1).toStdString(), "X: 01   Y: 00");

    // Ctrl+1 through the shortcut of "&1x".
    w.activateWindow();
    // Qt matches a shortcut only against the active window; without this wait the Ctrl+1 below
    // could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    s.key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(s.editor.zoom(), 1);
    EXPECT_EQ(w.centralWidget()->size(), QSize(409, 255));
    EXPECT_EQ(w.size().width(), 409);
}

TEST_F(MainWindowTest, SaveButtonWritesTheEditedMapAndLeavesTheKeysAlone) {
    const std::vector<uint8_t> before = test::readFile(s.romPath());
    s.key(Qt::Key_Plus, Qt::KeypadModifier); // the tile under the cursor, in memory only
    // The file on disk must still be the old one here, or the comparison after the click would not
    // show that the button did the writing.
    EXPECT_EQ(test::readFile(s.romPath()), before);

    QTest::mouseClick(s.window->saveButton(), Qt::LeftButton);
    const std::vector<uint8_t> after = test::readFile(s.romPath());
    // Saving may change bytes but not the length; equal sizes also keep the loop below inside both
    // vectors.
    ASSERT_EQ(after.size(), before.size());
    size_t changed = 0;
    for (size_t i = 0; i < after.size(); ++i)
        changed += after[i] != before[i];
    EXPECT_GT(changed, 0u);
    EXPECT_EQ(s.window->focusWidget(), s.window->centralWidget());
}

TEST_F(MainWindowTest, DraggingAnObjectInTheViewMovesItAndCtrlSSavesIt) {
    s.key(Qt::Key_P);
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    ASSERT_GE(s.value("lvlObjCount"), 2);
    s.key(Qt::Key_PageDown); // selects object 1 and scrolls it into view
    // Blocks are 16 pixels: the object's place less the scroll position gives the block in the
    // view, and the added 8 aims at its middle.
    const QPoint at((static_cast<int>(s.value("objX", {1}) - s.value("lvlScrollX"))) * 16 + 8,
                    (static_cast<int>(s.value("objY", {1}) - s.value("lvlScrollY"))) * 16 + 8);
    ViewWidget* view = s.window->view();
    QTest::mousePress(view, Qt::LeftButton, {}, at);
    // The press selects what lies under the pointer, so the object is taken from the editor and
    // not assumed. Column 20 is the start for the numbers below.
    const auto hit = static_cast<int>(s.value("selObj"));
    ASSERT_EQ(s.value("objX", {hit}), 20);
    // Sixteen pixels to the left are one block, so column 20 becomes 19.
    const QPoint to = at + QPoint(-16, 0);
    // QTest::mouseMove carries no buttons; a drag is a move with the button held.
    QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    EXPECT_EQ(s.value("objX", {hit}), 19);

    // Taken after the drag and before the save: the editor already has column 19, while the image
    // still holds 20.
    const std::vector<uint8_t> before = s.image();
    // Ctrl+S is a menu shortcut and needs the active window, unlike the plain keys and the mouse
    // events above.
    ASSERT_TRUE(s.activate());
    s.key(Qt::Key_S, Qt::ControlModifier);
    const std::vector<uint8_t> after = s.image();
    // Object 1 of world 1's first level is the record at 0x1E01C, after the 3-byte
    // record of object 0; its second byte is the column.
    ASSERT_EQ(hit, 1);
    EXPECT_EQ(before[0x1E01D], 20);
    EXPECT_EQ(after[0x1E01D], 19);
}

TEST_F(MainWindowTest, MainKeyboardKeysAndTheWheelReachTheEditor) {
    s.key(Qt::Key_6);
    s.key(Qt::Key_2);
    EXPECT_EQ(s.label(1).toStdString(), "X: 01   Y: 01");
    // Set by hand so that the result does not hang on the demo's map: + adds 1 and ] adds 0x10, so
    // 0x40 becomes 0x41 and then 0x51.
    s.editor.world().tiles[1][1] = 0x40;
    s.key(Qt::Key_Plus, Qt::ShiftModifier); // Shift+= as keypad +
    s.key(Qt::Key_BracketRight);            // ] as keypad *
    EXPECT_EQ(s.value("mapTile", {1, 1}), 0x51);

    s.key(Qt::Key_P);
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    // Starts away from column and row 0, so that a step up or left has room and is not stopped at
    // the edge.
    s.editor.levelView().scrollX = 3;
    s.editor.levelView().scrollY = 5;
    ViewWidget* view = s.window->view();
    // Sends one wheel event to the view. The angle is in eighths of a degree, as Qt counts it, so
    // 120 is one notch of a common wheel.
    auto turn = [&](QPoint angle, Qt::KeyboardModifiers modifiers) {
        const QPointF at(100, 100);
        QWheelEvent wheel(at, view->mapToGlobal(at), {}, angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    };
    turn({0, 120}, {});
    EXPECT_EQ(s.value("lvlScrollY"), 4);
    // Two half notches make one step together: column 3 becomes 4. With Shift an upright turn
    // scrolls sideways, and turning down goes right.
    turn({0, -60}, Qt::ShiftModifier);
    turn({0, -60}, Qt::ShiftModifier);
    EXPECT_EQ(s.value("lvlScrollX"), 4);
    turn({120, 0}, Qt::ShiftModifier); // Shift+wheel given as a sideways turn
    EXPECT_EQ(s.value("lvlScrollX"), 3);
}

// Uses plain TEST and opens its own sessions, because each way of ending needs a fresh window.
TEST(MainWindowShutdown, ClosingWritesTheSettingsButQuitDoesNot) {
    for (const bool quit : {false, true}) {
        // Made anew on each pass: the second expects no settings file and must not meet the one
        // written by the first.
        Session s;
        ASSERT_TRUE(s.open());
        if (quit) {
            s.window->action("Quit")->trigger();
            EXPECT_TRUE(s.quitCalled);
        }
        // Runs after Quit too. The session only notes the quit and the program goes on, so this
        // also shows that a close following Quit writes no settings.
        s.window->close();
        EXPECT_EQ(std::filesystem::exists(s.settingsPath()), !quit) << "quit " << quit;
    }
}

} // namespace
} // namespace smb3::ui

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ui/main_window.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

using WindowKeysTest = ActiveSessionTest;

// Alt+letter opens a menu as the user does from the keyboard; Esc closes it again.
void openAndCloseMenu(MainWindow& w, Qt::Key letter) {
    w.activateWindow(); // the shortcuts need it active; a popup took that from it before
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, letter, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "no menu dropped down";
    QTest::keyClick(popup, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stayed open";
    QApplication::processEvents();
}

// Each key after a menu was opened and closed from the keyboard reaches the view. The
// key goes to the window's focus widget, as on a display, where the main window stays
// active (the offscreen platform leaves no window active after a popup).
TEST(WindowKeys, KeysReachTheViewAgainOnceAMenuClosed) {
    struct Case {
        const char* what;
        Qt::Key menu;
        Qt::Key key;
        int modeBefore, modeAfter;
    };
    const Case cases[] = {
        {"Alt+E, Esc, then Esc leaves the level", Qt::Key_E, Qt::Key_Escape, 2, 1},
        {"Alt+L, Esc, then Esc leaves the level", Qt::Key_L, Qt::Key_Escape, 2, 1},
        {"Alt+L, Esc, then Space enters the level", Qt::Key_L, Qt::Key_Space, 1, 2},
        {"Alt+E, Esc, then Space enters the level", Qt::Key_E, Qt::Key_Space, 1, 2},
    };
    for (const Case& c : cases) {
        Session s;
        ASSERT_TRUE(s.open());
        s.key(Qt::Key_P);
        if (c.modeBefore == 2)
            s.key(Qt::Key_Space);
        ASSERT_EQ(s.editor.mode(), c.modeBefore) << c.what;
        ASSERT_NO_FATAL_FAILURE(openAndCloseMenu(*s.window, c.menu)) << c.what;
        s.key(c.key);
        EXPECT_EQ(s.editor.mode(), c.modeAfter) << c.what;
    }
}

// On the small screen 3x and 4x are off; Ctrl+4 then does nothing at all, not even
// what the 4 key does (in Map Pointers mode: move the pointer a column left).
TEST_F(WindowKeysTest, ADisabledCtrlDigitShortcutChangesNothing) {
    MainWindow& w = *s.window;
    s.key(Qt::Key_P);
    ASSERT_FALSE(w.action("zoom4")->isEnabled());
    s.key(Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(s.value("mptScrCol", {0}), 4);
    EXPECT_EQ(s.editor.zoom(), 1);
    EXPECT_FALSE(w.action("undo")->isEnabled());
    s.key(Qt::Key_4);
    EXPECT_EQ(s.value("mptScrCol", {0}), 3);
}

} // namespace
} // namespace smb3::ui

/*
 * Checks when the loss of the main window ends the program and when it does not. The window is
 * taken away through a native X event or through its platform window, and the quit callback that
 * Session::open() sets tells whether the end was reached. The image and the settings file then
 * show what was written on the way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QScreen>
#include <QWindow>
#include <xcb/xproto.h>

#include "shell/profile_file.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

// The X server's word that the window `id` was destroyed, handed to the application's
// native event filters as the xcb platform hands it over.
void destroyNotify(WId id) {
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.event = static_cast<xcb_window_t>(id);
    event.window = static_cast<xcb_window_t>(id);
    qintptr result = 0;
    // Filters tell the platform's events apart by this type name, so it must be the one that goes
    // with xcb events.
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

// A question box shown now would wait for a user who can no longer answer: it is
// closed and the test fails.
void failIfAsked() {
    // The check waits for the event loop, so it also runs inside a modal box that would otherwise
    // block the test; with no box open it does nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a question was asked";
            box->close();
        }
    });
}

// Several passes, so that events posted while one pass runs are handled by a later one.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

TEST(WindowGone, AWindowDestroyedFromOutsideEndsTheLoopWithoutWritingTheImage) {
    struct Case {
        const char* how;
        std::function<void(MainWindow&)> destroy;
    };
    const Case cases[] = {
        {"the X window destroyed", [](MainWindow& w) { destroyNotify(w.winId()); }},
        {"the platform window destroyed", [](MainWindow& w) { w.windowHandle()->destroy(); }},
    };
    for (const Case& c : cases) {
        Session s;
        ASSERT_TRUE(s.open()) << c.how;
        const std::vector<uint8_t> before = s.image();
        s.key(Qt::Key_Plus, Qt::KeypadModifier); // an unsaved edit
        ASSERT_TRUE(s.editor.modified()) << c.how;
        failIfAsked();
        c.destroy(*s.window);
        EXPECT_TRUE(QTest::qWaitFor([&s] { return s.quitCalled; })) << c.how;
        // Work still queued after the quit gets its chance to run before the files are compared.
        settle();
        EXPECT_EQ(s.image(), before) << c.how;
        // The settings are still written at such an end, although the edited image is not.
        EXPECT_EQ(shell::readProfileString(s.settingsPath(), "Load", "Filename"), s.romPath())
            << c.how;
    }
}

TEST(WindowGone, OtherWindowsGoingOrTheWindowMadeAgainDoNotEndIt) {
    struct Case {
        const char* what;
        std::function<void(MainWindow&)> act;
    };
    const Case cases[] = {
        {"another X window destroyed", [](MainWindow& w) { destroyNotify(w.winId() + 1000); }},
        {"the window made again",
         [](MainWindow& w) {
             // The window is back before settle() runs the event loop. The destroy() alone ends
             // the program in the test above, so the decision must take account of the window's
             // return.
             w.windowHandle()->destroy();
             w.windowHandle()->create();
         }},
        {"the window hidden", [](MainWindow& w) { w.hide(); }},
    };
    for (const Case& c : cases) {
        Session s;
        ASSERT_TRUE(s.open()) << c.what;
        c.act(*s.window);
        settle();
        EXPECT_FALSE(s.quitCalled) << c.what;
        // The settings file appears when the program ends, so its absence is a second sign that it
        // goes on.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(s.settingsPath()))) << c.what;
    }
}

} // namespace
} // namespace smb3::ui

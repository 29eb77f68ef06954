#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "ui/keys_window.h"
#include "ui/map_tool_window.h"
#include "ui/view_widget.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

// Pictures of the dialogs and the tool window on the demo image for the README,
// written only when SMB3_SCREENSHOT_DIR names a folder:
//   SMB3_SCREENSHOT_DIR=docs ui_tests --gtest_filter='Screenshots.*'
class Screenshots : public ActiveSessionTest {
protected:
    void SetUp() override {
        m_dir = qEnvironmentVariable("SMB3_SCREENSHOT_DIR");
        if (m_dir.isEmpty())
            GTEST_SKIP() << "SMB3_SCREENSHOT_DIR is not set";
        ActiveSessionTest::SetUp();
    }
    void save(QWidget& widget, const char* name) {
        EXPECT_TRUE(widget.grab().save(m_dir + "/" + name)) << name;
    }
    // Saves the dialog `open` shows and closes it by its close box.
    void dialog(const char* name, const std::function<void()>& open) {
        ASSERT_TRUE(s.activate()); // for the shortcuts
        whenDialogOpens([&](DialogWindow& d) {
            save(d, name);
            d.reject();
        });
        open();
    }

    QString m_dir;
};

TEST_F(Screenshots, DialogsAndTheMapToolWindow) {
    s.key(Qt::Key_J, Qt::ControlModifier);
    MapToolWindow* tool = s.host.mapToolWindow();
    ASSERT_NE(tool, nullptr);
    QTest::mouseClick(&controlWidget<ViewWidget>(*tool, "Map"), Qt::LeftButton, {},
                      QPoint(40, 200));
    save(*tool, "map-tool.png");

    dialog("palette-dialog.png", [&] { s.key(Qt::Key_P, Qt::ControlModifier); });
    s.key(Qt::Key_P);
    // An object address typed below the set's bank, and the line that says how it is read.
    ASSERT_TRUE(s.activate());
    whenDialogOpens([&](DialogWindow& d) {
        auto& objects = controlWidget<QLineEdit>(d, "ad0");
        objects.setFocus();
        objects.selectAll();
        QTest::keyClicks(&objects, "E133");
        save(d, "map-pointer-dialog.png");
        d.reject();
    });
    s.key(Qt::Key_Return);
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    dialog("header-dialog.png", [&] { s.window->action("movestart")->trigger(); });
}

// In world 1's Plain level, with the demo's marks and a dragged range chosen.
TEST_F(Screenshots, TheFreeSpaceWindow) {
    const std::string marks = R"({"free": [{"from": "0xC2AF", "to": "0xE00F"},
        {"from": "0x1E1BB", "to": "0x1EFFF"}, {"from": "0x20100", "to": "0x2200F"}]})";
    test::writeFile(s.romPath() + ".free.json", std::vector<uint8_t>(marks.begin(), marks.end()));
    s.key(Qt::Key_P);
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    whenDialogOpens([&](DialogWindow& d) {
        auto& strip = controlWidget<ViewWidget>(d, "strips");
        QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(300, 40));
        save(d, "free-space.png");
        d.reject();
    });
    s.window->action("freespace")->trigger();
}

TEST_F(Screenshots, TheKeysWindow) {
    s.key(Qt::Key_P);
    s.key(Qt::Key_F1);
    ASSERT_NE(s.window->keysWindow(), nullptr);
    save(*s.window->keysWindow(), "keys-window.png");
}

} // namespace
} // namespace smb3::ui

/*
 * Drives the emulator and patch commands through their real dialogs, from the menu action to the
 * files that result. The fake emulator leaves its arguments and a copy of the image in the
 * session's folder, and the recording host answers the file dialog and keeps the messages, so the
 * tests can check both afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "patch/patch_format.h"
#include "support/fake_emulator.h"
#include "support/scoped_env.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

class ShareWindowTest : public SessionTest {
protected:
    // A member of the derived class, so it is set up after the session whose folder it names and
    // is undone before that folder's object is destroyed.
    test::VariableFor temp{"TMPDIR", s.dir.path()};
};

// Selects the old text first, so that typing replaces it instead of adding to it.
void retype(QLineEdit& edit, const std::string& text) {
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, QString::fromStdString(text));
}

TEST_F(ShareWindowTest, F5StartsTheCommandTypedIntoTheEmulatorDialog) {
    const std::string emu = test::writeFakeEmulator(s.dir.path(), "emu");
    whenDialogOpens([&](DialogWindow& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Emulator command");
        retype(controlWidget<QLineEdit>(d, "Command"), emu + " -f %f");
        QTest::mouseClick(&controlWidget<QPushButton>(d, "OK"), Qt::LeftButton);
    });
    s.window->action("emulatorcmd")->trigger();
    ASSERT_TRUE(s.activate());
    s.key(Qt::Key_F5);
    // The emulator is a process of its own, so its output has to be waited for. Two lines mean
    // that %f became one argument after -f.
    const auto args = test::waitForLines(s.dir.file("args.txt"));
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], "-f");
    EXPECT_TRUE(test::readFile(s.dir.file("copy.nes")) == s.image());
    EXPECT_TRUE(s.host.messages.empty());
}

TEST_F(ShareWindowTest, TheDotsButtonPutsTheChosenFileInItsBoxAndOkWritesThePatch) {
    const std::string original = s.dir.file("original.nes");
    test::writeFile(original, s.demo.image);
    const std::string patchPath = s.dir.file("hack.bps");
    // Set before the click, because the host answers the file dialog at once with this value.
    s.host.chosenFile = original;
    whenDialogOpens([&](DialogWindow& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Export patch");
        EXPECT_EQ(controlWidget<QPushButton>(d, "OriginalBrowse").text().toStdString(), "...");
        QTest::mouseClick(&controlWidget<QPushButton>(d, "OriginalBrowse"), Qt::LeftButton);
        EXPECT_EQ(controlWidget<QLineEdit>(d, "Original").text().toStdString(), original);
        retype(controlWidget<QLineEdit>(d, "Patch"), patchPath);
        QTest::mouseClick(&controlWidget<QPushButton>(d, "OK"), Qt::LeftButton);
    });
    s.window->action("exportpatch")->trigger();
    ASSERT_EQ(s.host.fileChoices.size(), 1u);
    EXPECT_FALSE(s.host.fileChoices[0].forSaving);
    ASSERT_EQ(s.host.messages.size(), 1u);
    // rfind with position 0 matches at the start alone, so the rest of the message may vary.
    EXPECT_EQ(s.host.messages[0].rfind("Export patch | The patch was written to", 0), 0u);
    // Applying the patch to the original must give exactly the image the session has on disk.
    EXPECT_EQ(patch::applyPatch(s.demo.image, test::readFile(patchPath), nullptr), s.image());
}

} // namespace
} // namespace smb3::ui

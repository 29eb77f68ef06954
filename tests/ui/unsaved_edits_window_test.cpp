/*
 * Drives whole sessions on the demo image to check what becomes of an unsaved edit when the world
 * changes, the window closes or the file is reloaded. Each answer is queued before the action that
 * raises the question, because the modal box holds up that action until it is closed. The visible
 * results are read from the status line, the window and the files on disk.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "support/failing_file_ops.h"
#include "ui/status_line.h"
#include "ui_session.h"

using namespace smb3;
using namespace smb3::ui;

namespace {

// Presses `button` of the question box once it is shown, and notes its text.
void answerQuestion(QMessageBox::StandardButton button, QString* text) {
    // The timer fires inside the box's own event loop, after this function has returned, so the
    // string behind `text` must still be alive then.
    QTimer::singleShot(0, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no question was asked";
            return;
        }
        *text = box->text();
        box->button(button)->click();
    });
}

} // namespace

TEST(UnsavedEditsWindow, TheQuestionBoxDecidesAndTheStatusBarSaysModified) {
    Session s;
    ASSERT_TRUE(s.open());
    StatusLine& status = *s.window->statusLine();
    EXPECT_EQ(status.fileLabel()->text(), "demo.nes");
    EXPECT_EQ(status.modifiedLabel()->text(), "");
    EXPECT_EQ(status.zoomLabel()->text(), "1x");
    s.key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(status.modifiedLabel()->text(), "Modified");

    QString asked;
    answerQuestion(QMessageBox::Cancel, &asked);
    s.key(Qt::Key_PageDown);
    EXPECT_EQ(asked, "Save changes to World 1?");
    EXPECT_EQ(s.value("curWorld"), 1);

    // The edit is still unsaved after the Cancel above; the bytes are kept to show that Save
    // changes the file.
    const auto before = s.image();
    answerQuestion(QMessageBox::Save, &asked);
    s.window->close();
    EXPECT_FALSE(s.window->isVisible());
    EXPECT_NE(s.image(), before);
}

TEST(UnsavedEditsWindow, CancelKeepsTheWindowOpenAndReloadReadsTheFileAgain) {
    Session s;
    ASSERT_TRUE(s.open());
    const auto tile = s.value("mapTile", {0, 0});
    s.key(Qt::Key_Plus, Qt::KeypadModifier);
    QString asked;
    answerQuestion(QMessageBox::Cancel, &asked);
    s.window->close();
    EXPECT_TRUE(s.window->isVisible());
    // A cancelled close must not write the settings either.
    EXPECT_FALSE(std::filesystem::exists(s.settingsPath()));

    answerQuestion(QMessageBox::Discard, &asked);
    s.window->reloadButton()->click();
    EXPECT_EQ(asked, "Save changes to World 1?");
    EXPECT_EQ(s.value("mapTile", {0, 0}), tile);
    EXPECT_EQ(s.window->statusLine()->modifiedLabel()->text(), "");
}

TEST(UnsavedEditsWindow, AReadOnlyImageIsMarkedFromTheStart) {
    Session s;
    // The failing operations go in before open(), whose startup() loads the image.
    s.editor.setFileOps(
        std::make_shared<test::FailingFileOps>(test::FailingFileOps::Step::OpenForWriting, EACCES));
    ASSERT_TRUE(s.open());
    EXPECT_EQ(s.window->statusLine()->readOnlyLabel()->text(), "Read-only");
    EXPECT_EQ(s.window->windowTitle(), "Super Mario Bros 3 editor -- World 1 (read-only)");

    Session writable;
    ASSERT_TRUE(writable.open());
    EXPECT_EQ(writable.window->statusLine()->readOnlyLabel()->text(), "");
}

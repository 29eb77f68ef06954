/*
 * Opens a second image from the menu and checks the editor, the caption and the list of recent
 * images, once with a good file and once with a missing one. The host's chosenFile answers in
 * place of a file dialog, and its messages show whether an error was reported. The fixture puts a
 * copy of the demo image beside the session's own, so both names can be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui_session.h"

namespace smb3::ui {
namespace {

class OpenImageTest : public SessionTest {
protected:
    void SetUp() override {
        // The base has to open the session first. If that fails, the macro returns from here and
        // the copy isn't written.
        ASSERT_NO_FATAL_FAILURE(SessionTest::SetUp());
        test::writeFile(other, s.demo.image);
    }
    QMenu* levelsMenu() const { return s.window->menuBar()->actions().at(0)->menu(); }
    std::string other = s.dir.file("other.nes");
};

TEST_F(OpenImageTest, OpenImageShowsTheNewImagesFirstWorldAndListsItFirst) {
    // Leaves world 1 and Map Editing mode beforehand. Opening then has to reset the world but keep
    // the mode, which the "Pointer #" label shows.
    s.key(Qt::Key_PageDown);
    s.key(Qt::Key_P);
    ASSERT_EQ(s.window->windowTitle().toStdString(), "Super Mario Bros 3 editor -- World 2");
    s.host.chosenFile = other;
    s.window->action("openimage")->trigger();
    EXPECT_TRUE(s.host.messages.empty());
    EXPECT_EQ(s.editor.romFileName(), other);
    EXPECT_EQ(s.window->windowTitle().toStdString(), "Super Mario Bros 3 editor -- World 1");
    EXPECT_TRUE(s.label(0).startsWith("Pointer #")) << s.label(0).toStdString();

    QAction* first = s.window->action("recent1");
    QAction* second = s.window->action("recent2");
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_EQ(first->text().toStdString(), "&1 " + other);
    EXPECT_EQ(second->text().toStdString(), "&2 " + s.romPath());
    EXPECT_FALSE(s.window->action("recent3")->isVisible());

    // The entry of the first image opens it again; one whose file went is disabled
    // when the menu drops down.
    second->trigger();
    EXPECT_EQ(s.editor.romFileName(), s.romPath());
    std::filesystem::remove(other);
    // The signal is sent by hand because the entries are checked for their files when the menu is
    // about to show, and no menu really opens here.
    Q_EMIT levelsMenu()->aboutToShow();
    EXPECT_TRUE(s.window->action("recent1")->isEnabled());
    EXPECT_FALSE(s.window->action("recent2")->isEnabled());
}

TEST_F(OpenImageTest, AFileThatFailsTheCheckIsReportedAndTheImageStaysOpen) {
    const std::vector<uint8_t> before = s.image();
    // On world 2 a failed opening can be told from a successful one, which would go back to world
    // 1.
    s.key(Qt::Key_PageDown);
    s.host.chosenFile = s.dir.file("missing.nes");
    s.window->action("openimage")->trigger();
    ASSERT_EQ(s.host.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the title and leaves the
    // reason after the bar open.
    EXPECT_EQ(s.host.messages[0].rfind("Can't open file! | ", 0), 0u) << s.host.messages[0];
    EXPECT_EQ(s.editor.romFileName(), s.romPath());
    EXPECT_EQ(s.window->windowTitle().toStdString(), "Super Mario Bros 3 editor -- World 2");
    // The missing file must not enter the recent list, which still has one entry.
    EXPECT_FALSE(s.window->action("recent2")->isVisible());
    EXPECT_EQ(s.image(), before);
}

} // namespace
} // namespace smb3::ui

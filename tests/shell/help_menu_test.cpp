/*
 * Checks the keys window, the About box and which menu items are enabled. The tests run menu
 * commands by name and read the result back from the editor or from the messages the recording
 * host collected.
 */
#include <gtest/gtest.h>

#include "edit/key_help.h"
#include "shell/editor_fixture.h"

using namespace smb3;

namespace {

std::string firstLine(const std::string& text) {
    // Without a line break find returns npos, and substr then gives the whole text.
    return text.substr(0, text.find('\n'));
}

} // namespace

TEST(KeysWindow, ShowsTheKeysOfTheCurrentModeFromTheHandlersTableAndFollowsIt) {
    test::EditorFixture f;
    shell::Editor& editor = f.start();
    EXPECT_FALSE(editor.keysWindowShown());
    ASSERT_TRUE(editor.menuCommand("helpkeys"));
    EXPECT_TRUE(editor.keysWindowShown());
    struct Step {
        int key;
        int mode;
        const char* title;
    };
    // Map Editing, then P, E, Esc-free ways through every mode.
    const Step steps[] = {{0, 0, "Map Editing mode"},
                          {edit::kKeyP, 1, "Map Pointers mode"},
                          {edit::kKeyE, 4, "Map Sprites mode"},
                          {edit::kKeyP, 1, "Map Pointers mode"},
                          {edit::kKeySpace, 2, "Object Editing mode"},
                          {edit::kKeySpace, 3, "Enemy Editing mode"}};
    // The steps build on one another: each key is pressed in the mode the step before reached, so
    // their order cannot be changed freely. Key 0 presses nothing and checks the mode the editor
    // starts in.
    for (const Step& step : steps) {
        if (step.key != 0)
            editor.keyDown(step.key, 0);
        // A wrong mode ends the test here, because the later keys would mean something else.
        ASSERT_EQ(editor.mode(), step.mode);
        EXPECT_EQ(firstLine(editor.keysWindowText()), step.title);
        // The window is not reopened between steps, so its text has to follow the mode by itself.
        EXPECT_EQ(editor.keysWindowText(), edit::keysText(step.mode));
    }
    editor.closeKeysWindow();
    EXPECT_FALSE(editor.keysWindowShown());
}

TEST(AboutBox, NamesTheProgramItsVersionAndItsLicence) {
    test::EditorFixture f;
    shell::Editor& editor = f.start();
    ASSERT_TRUE(editor.menuCommand("about"));
    // Stops the test before messages[0] is read from an empty list.
    ASSERT_EQ(f.host.messages.size(), 1u);
    const auto& box = f.host.messages[0];
    EXPECT_EQ(box.title, "About Super Mario Bros 3 editor");
    EXPECT_EQ(box.icon, shell::MessageIcon::Information);
    // Only these parts are looked for, so the text around them may change.
    for (const char* part :
         {"Super Mario Bros 3 editor\n", "Version 0.01, Build 24", "MIT licence"})
        EXPECT_NE(box.text.find(part), std::string::npos) << part;
}

TEST(MenuTable, ItemsWithoutACommandAreDisabledAndTheOthersEnabled) {
    test::EditorFixture f;
    shell::Editor& editor = f.start();
    struct Case {
        const char* name;
        bool enabled;
    };
    const Case cases[] = {{"editstartingtime", false},
                          {"editstartingstatus", false},
                          {"editmappalettes", true},
                          {"helpkeys", true},
                          {"about", true},
                          {"openimage", true},
                          {"zoom", true},        // a submenu
                          {"openrecent", true}}; // holds the image opened
    for (const Case& c : cases)
        EXPECT_EQ(f.item(c.name).enabled, c.enabled) << c.name;
    // Running a disabled item does nothing and reports nothing.
    EXPECT_TRUE(editor.menuCommand("editstartingtime"));
    // The command returned true although nothing ran, so its return value alone does not show that
    // an item did something.
    EXPECT_TRUE(f.host.messages.empty());
}

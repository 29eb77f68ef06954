/*
 * Feeds short command scripts to the replay runner and checks its exit status, its printed text
 * and the files it leaves behind. A run is a new session on the fixture's image path, so the mode,
 * scroll position and open windows start afresh, while the image and the settings file carry over
 * to the next run of the same test. That makes the order of runs within a test matter. The fixture
 * replaces out and err on each run, so they have to be checked before the next one.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "replay_fixture.h"
#include "support/documented_offsets.h"

using namespace smb3;

using test::ReplayFixture;

// The script starts with a comment and a blank line, which must be skipped without an error. Key
// 80 takes the editor from mode 0 to mode 1.
TEST(Replay, PrintsCaptionModeAndNamedValues) {
    ReplayFixture f;
    ASSERT_EQ(f.run("# a comment\n\nprint caption\nprint mode\nkey 80\nprint mode\n"
                    "print mptSel\nprint mapTile 0 1\n"),
              0)
        << f.err;
    EXPECT_NE(f.out.find("caption: Super Mario Bros 3 editor -- World 1\n"), std::string::npos);
    // The two lines have to be adjacent, so the key press between them must print nothing.
    EXPECT_NE(f.out.find("mode: 0\nmode: 1\n"), std::string::npos);
    EXPECT_NE(f.out.find("mptSel: 0\n"), std::string::npos);
    // The label alone is checked, because the tile's value depends on the demo image.
    EXPECT_NE(f.out.find("mapTile[0][1]: "), std::string::npos);
}

TEST(Replay, PrintsPanelAndMenuLines) {
    ReplayFixture f;
    ASSERT_EQ(f.run("key 80\nprint panel\nmenuopen Levels\nprint menu\n"), 0) << f.err;
    // The panel counts from 1, so the pointer with index 0 shows as #01.
    EXPECT_NE(f.out.find("t0: Pointer #01\n"), std::string::npos);
    // The doubled backslashes look for escape sequences spelled out as text: a caption's line
    // breaks are printed that way and the label stays on one output line.
    EXPECT_NE(f.out.find("\\n\\rEnemy data: "), std::string::npos);
    EXPECT_NE(f.out.find("MSave: &Save | enabled 1 | checked 0\n"), std::string::npos);
    // The script is among the map pointers and has entered no level, so there is none to exit.
    EXPECT_NE(f.out.find("exitlevelM: E&xit level | enabled 0 | checked 0\n"), std::string::npos);
}

TEST(Replay, CloseWritesSettingsAndEndOfInputDoesNot) {
    ReplayFixture f;
    // Key 34 moves on to world 2, but the script ends without a close, so the settings file must
    // still read as empty.
    ASSERT_EQ(f.run("key 34\n"), 0);
    EXPECT_TRUE(test::readFile(f.dir.path() + "/config/Tarnek.ini").empty());
    ASSERT_EQ(f.run("key 34\nclose\nkey 34\n"), 0);
    const auto ini = test::readFile(f.dir.path() + "/config/Tarnek.ini");
    // The key after close would lead to world 3; the stored number stays at the world shown when
    // close ran.
    EXPECT_NE(std::string(ini.begin(), ini.end()).find("StartMapNumber= 2"), std::string::npos);
    // the next session starts in world 2
    ASSERT_EQ(f.run("print curWorld\n"), 0);
    EXPECT_EQ(f.out, "curWorld: 2\n");
}

TEST(Replay, BadInputGivesAMessageAndStatusOne) {
    ReplayFixture f;
    // Covers an unknown command, missing or malformed numbers, too few arguments, unknown names
    // and a row beyond the map's nine.
    const char* bad[] = {"jump 3\n",        "key\n",           "key x\n",
                         "down 1 0 5\n",    "menu Nonsense\n",
                         "menu zoom\n", // a submenu, not a command
                         "menu -\n",        "print nothing\n", "print mapTile 99 0\n",
                         "menuopen Other\n"};
    for (const char* script : bad) {
        EXPECT_EQ(f.run(script), 1) << script;
        EXPECT_FALSE(f.err.empty()) << script;
    }
    // An image that can't be opened is reported as a message box, so its text goes to out rather
    // than err.
    f.rom = f.dir.file("missing.nes");
    EXPECT_EQ(f.run("print caption\n"), 1);
    EXPECT_NE(f.out.find("message: Can't open file! | "), std::string::npos);
}

// The first number is the turn and the second picks the direction: 1 scrolls sideways, 0 up or
// down. The last two are the position.
TEST(Replay, WheelTurnsOverTheViewAndNeedsFourNumbers) {
    ReplayFixture f;
    ASSERT_EQ(f.run("key 80\nkey 32\nprint lvlScrollY\nwheel -120 1 10 10\nprint lvlScrollX\n"
                    "wheel 60 0 10.5 10\nwheel 60 0 10 10\nprint lvlScrollY\n"
                    "wheel 120 0 300 10\nprint lvlScrollY\n"),
              0)
        << f.err;
    // The two turns of 60 add up to one step of 120, taking the row from 12 to 11. The last turn
    // is at x 300, outside the view, and changes nothing.
    EXPECT_EQ(f.out, "lvlScrollY: 12\nlvlScrollX: 1\nlvlScrollY: 11\nlvlScrollY: 11\n");
    // Too few numbers, a word in place of a number, and a value too large for 32 bits.
    for (const char* script : {"wheel 120 0 5\n", "wheel x 0 5 5\n", "wheel 9999999999 0 5 5\n"}) {
        EXPECT_EQ(f.run(script), 1) << script;
        EXPECT_NE(f.err.find("wheel"), std::string::npos) << script;
    }
}

TEST(Replay, MessagesArePrintedAndQuitEndsTheSession) {
    ReplayFixture f;
    ASSERT_EQ(f.run("key 80\nkey 32\nmenu usemapobjtb\nmenu Quit\nprint mode\n"), 0) << f.err;
    // The message's title is a single space, which accounts for the three spaces before the bar.
    EXPECT_NE(f.out.find("message:   | This can't be used when inside a level.\n"),
              std::string::npos);
    // Quit has to stop the script, so the print command after it leaves no output.
    EXPECT_EQ(f.out.find("mode:"), std::string::npos);
}

TEST(Replay, DialogCommandsDriveTheOpenDialog) {
    ReplayFixture f;
    ASSERT_EQ(f.run("menu movestart\ndialog set HScroll1 64\ndialog print\n"
                    "dialog shot " +
                    f.dir.file("start.png") + "\ndialog ok\nprint mode\n"),
              0)
        << f.err;
    EXPECT_NE(f.out.find("dialog: Move map start position\n"), std::string::npos);
    // The label shows the scroll bar's value in hexadecimal: 64 is 40.
    EXPECT_NE(f.out.find("Label2: 40\n"), std::string::npos);
    EXPECT_NE(f.out.find("HScroll1: 64\n"), std::string::npos);
    // The script has no Save command; the dialog's ok writes the start position to the image file.
    EXPECT_EQ(test::readFile(f.rom)[test::kStartPositions], 64);
    EXPECT_FALSE(test::readFile(f.dir.file("start.png")).empty());
    // A line that is no dialog command while a dialog is open fails the session.
    EXPECT_EQ(f.run("menu editmappalettes\nkey 80\n"), 1);
    // Naming a control the dialog doesn't have fails the session too.
    EXPECT_EQ(f.run("menu editmappalettes\ndialog set nothing 1\n"), 1);
}

TEST(Replay, ToolCommandsDriveTheMapToolWindow) {
    ReplayFixture f;
    ASSERT_EQ(f.run("menu usemapobjtb\ntool down 1 40 200\ntool button ReplaceAll\nprint tool\n"
                    "tool close\nprint tool\n"),
              0)
        << f.err;
    // The click picks a tile from a grid of 16-pixel squares, 16 to a row: y 200 is row 12 and x
    // 40 is column 2, so 12 * 16 + 2 = 194.
    EXPECT_NE(f.out.find("mapToolTile: 194\nmapToolMode: 1\ntoolVisible: 1\n"), std::string::npos);
    // Closing hides the window but keeps the chosen tile and mode.
    EXPECT_NE(f.out.find("mapToolTile: 194\nmapToolMode: 1\ntoolVisible: 0\n"), std::string::npos);
    EXPECT_EQ(f.run("tool down 1 0 0\n"), 1); // the window is not shown
}

// An answer is given ahead of the command that raises the question. Key 89 with modifier 2 is
// redo.
TEST(Replay, UndoRedoAndTheQuestionAboutUnsavedEdits) {
    ReplayFixture f;
    // 107 is keypad +: the square under the cursor gets the next tile.
    ASSERT_EQ(f.run("print mapTile 0 0\nkey 107\nprint mapTile 0 0\nmenu undo\nprint mapTile 0 0\n"
                    "key 89 2\nprint mapTile 0 0\n"
                    "answer cancel\nkey 34\nprint curWorld\n"
                    "answer discard\nkey 34\nprint curWorld\n"),
              0)
        << f.err;
    const std::string first = f.out.substr(0, f.out.find('\n'));
    const int tile = std::stoi(first.substr(first.find(": ") + 2));
    // Tiles are bytes, so the one after 255 is 0.
    const std::string plusOne = "mapTile[0][0]: " + std::to_string((tile + 1) % 256) + "\n";
    // Comparing the whole output also proves the order: edit, undo, redo, then a cancelled move
    // that stays in world 1 and a discarded edit that lets it go on to world 2.
    EXPECT_EQ(f.out, first + "\n" + plusOne + first + "\n" + plusOne +
                         "question: Unsaved edits | Save changes to World 1?\n"
                         "answer: cancel\n"
                         "curWorld: 1\n"
                         "question: Unsaved edits | Save changes to World 1?\n"
                         "answer: discard\n"
                         "curWorld: 2\n");
}

TEST(Replay, TheEndOfAScriptAsksAsQuitAndTheButtonsSaveAndReload) {
    ReplayFixture f;
    const auto before = test::readFile(f.rom);
    ASSERT_EQ(f.run("key 107\n"), 0) << f.err;
    // No answer was given, so the question at the end of the script takes discard and the file
    // stays as it was.
    EXPECT_EQ(f.out, "question: Unsaved edits | Save changes to World 1?\nanswer: discard\n");
    EXPECT_EQ(test::readFile(f.rom), before);

    ASSERT_EQ(f.run("key 107\nanswer save\nbutton Reload\nprint mapTile 0 0\n"), 0) << f.err;
    EXPECT_NE(test::readFile(f.rom), before); // saved when asked, then read again
    // Key 109 steps the tile back by one, undoing the saved key 107. Once saved, the file equals
    // the first image again and no question is asked at the end.
    ASSERT_EQ(f.run("key 109\nbutton Save\n"), 0) << f.err;
    EXPECT_EQ(test::readFile(f.rom), before);
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(f.run("answer maybe\n"), 1);
    EXPECT_EQ(f.run("button Quit\n"), 1);
}

// A file line supplies the path for the next chooser; without one, the chooser counts as
// cancelled.
TEST(Replay, FileAnswersTheChooserOfOpenImageAndOpenRecentListsTheImages) {
    ReplayFixture f;
    const std::string other = f.dir.file("other.nes");
    demo::writeDemoImage(other);
    const std::string missing = f.dir.file("missing.nes");
    ASSERT_EQ(f.run("menu openimage\nkey 34\nfile " + missing +
                    "\nmenu openimage\nprint caption\n" + "file " + other +
                    "\nmenu openimage\nprint caption\nprint menu\n"),
              0)
        << f.err;
    EXPECT_NE(f.out.find("choose: Open image\nfile: (cancelled)\n"), std::string::npos) << f.out;
    EXPECT_NE(f.out.find("choose: Open image\nfile: " + missing + "\nmessage: Can't open file! | "),
              std::string::npos)
        << f.out;
    // The failed file left world 2 of the first image; the good one shows world 1.
    EXPECT_NE(
        f.out.find("caption: Super Mario Bros 3 editor -- World 2\nchoose: Open image\nfile: " +
                   other + "\ncaption: Super Mario Bros 3 editor -- World 1\n"),
        std::string::npos)
        << f.out;
    // The newest image comes first. The emodswitch item following directly after the second entry
    // shows that the missing file was not added to the list.
    EXPECT_NE(f.out.find("openrecent: Open &recent | enabled 1 | checked 0\n"
                         "recent1: &1 " +
                         other + " | enabled 1 | checked 0\nrecent2: &2 " + f.rom +
                         " | enabled 1 | checked 0\nemodswitch: "),
              std::string::npos)
        << f.out;
    EXPECT_EQ(f.run("file\n"), 1);
}

TEST(Replay, PrintKeysShowsTheKeysWindowOfTheCurrentMode) {
    ReplayFixture f;
    ASSERT_EQ(f.run("print keys\nmenu helpkeys\nprint keys\nkey 80\nprint keys\n"), 0) << f.err;
    // rfind with position 0 tests that the output starts with this text. While the window is
    // hidden, just its visibility is printed.
    EXPECT_EQ(f.out.rfind("keysVisible: 0\nkeysVisible: 1\nkeys: Map Editing mode\nkeys: \n"
                          "keys: Key or mouse ",
                          0),
              0u)
        << f.out;
    // The window was left open, so its contents must follow the switch to the pointers mode.
    EXPECT_NE(f.out.find("keysVisible: 1\nkeys: Map Pointers mode\nkeys: \n"
                         "keys: Key or mouse  Main keyboard  Does\n"
                         "keys: Up                           select the previous pointer\n"),
              std::string::npos)
        << f.out;
    EXPECT_NE(f.out.find("keys: Shift+Wheel                  scroll a screen left or right\n"),
              std::string::npos);
}

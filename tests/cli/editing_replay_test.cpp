/*
 * Runs scripts of keys, clicks and menu commands on a demo image and checks what they print, write
 * and refuse. A script goes through ReplayFixture::run, and its out and err must be read before
 * the next run overwrites them. Where a script needs a number the level decides, such as an
 * object's position, a first run prints it and a second script is built from it. Edits that were
 * not saved are gone by the next run, so the keys that make them are repeated.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "replay_fixture.h"

using namespace smb3;

namespace {

// The line of `out` that starts with `prefix`, without it; "" when none does.
std::string lineAfter(const std::string& out, const std::string& prefix) {
    // The first match wins, so values printed more than once are collected in loops of their own.
    // An empty result can also mean a line with nothing after the prefix; std::stoi throws on it,
    // which fails the calling test.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0)
            return line.substr(prefix.size());
    return "";
}

// Into the level of world 1's first map pointer, in Object Editing.
constexpr const char* kEnter = "key 80\nkey 32\n";

} // namespace

// The first run finds the pixel of record 1; the second enters by the same keys, so the scroll
// position and the pixel still hold.
TEST(EditingReplay, UpSelectsTheRecordOfAGroupAloneAndTheKeysShrinkAndGrowIt) {
    test::ReplayFixture f;
    ASSERT_EQ(f.run(std::string(kEnter) + "print objX 1\nprint objY 1\nprint lvlScrollX\n"
                                          "print lvlScrollY\n"),
              0)
        << f.err;
    // Mouse positions are pixels from the view's top left and a block is 16 pixels, so the scroll
    // is taken off first and 8 aims at the block's centre. Row 14 with the view at row 12 gives 16
    // * 2 + 8 = 40.
    const int x = 16 * (std::stoi(lineAfter(f.out, "objX[1]: ")) -
                        std::stoi(lineAfter(f.out, "lvlScrollX: "))) +
                  8;
    const int y = 16 * (std::stoi(lineAfter(f.out, "objY[1]: ")) -
                        std::stoi(lineAfter(f.out, "lvlScrollY: "))) +
                  8;
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    ASSERT_EQ(f.run(std::string(kEnter) +
                    "menu selectall\nprint selObj\n"
                    "down 1 0 " +
                    at +
                    "\nprint selection\n" // the press keeps the group
                    "up 1 0 " +
                    at +
                    "\nprint selection\n" // the release: that one alone
                    "key 34 1\nkey 34 1\nprint selection\nprint selObj\n" // Shift+Page Down
                    "key 34\nprint selection\n"                           // Page Down
                    "key 65 2\nkey 27\nprint selection\nprint mode\n"     // Ctrl+A, Esc
                    "key 27\nprint mode\n"),                              // Esc: the map
              0)
        << f.err;
    EXPECT_EQ(lineAfter(f.out, "selObj: "), "0");
    const std::string all = lineAfter(f.out, "selection: ");
    EXPECT_EQ(all.rfind("0 1 2 3 ", 0), 0u) << all;
    std::istringstream lines(f.out);
    std::vector<std::string> selections, modes;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("selection: ", 0) == 0)
            selections.push_back(line.substr(11));
        if (line.rfind("mode: ", 0) == 0)
            modes.push_back(line.substr(6));
    }
    ASSERT_EQ(selections.size(), 5u);
    EXPECT_EQ(selections[1], "1");
    EXPECT_EQ(selections[2], "1 2 3");
    // Shift+Page Down twice grew the group from 1 to 1 2 3; plain Page Down goes on from its end,
    // 3, not from record 1 where it began.
    EXPECT_EQ(selections[3], "4");
    // The first Esc takes the Ctrl+A group back to record 4 and stays in mode 2; the second one
    // leaves for the map, mode 1.
    EXPECT_EQ(selections[4], "4");
    EXPECT_EQ(modes, (std::vector<std::string>{"2", "1"}));
}

TEST(EditingReplay, ReturnPlacesTheChosenKindAndTheStatusBarSaysWhenThereIsNoRoom) {
    test::ReplayFixture f;
    ASSERT_EQ(f.run(std::string(kEnter) +
                    "palette pick 0 01\nkey 13\nprint status\nprint lvlObjCount\n"
                    "key 46\nkey 13\nprint lvlObjCount\nprint lvlScrollX\nprint lvlScrollY\n"),
              0)
        << f.err;
    EXPECT_EQ(lineAfter(f.out, "status: ")
                  .rfind("No room: this object needs 3 bytes; the list has 0 free of its ", 0),
              0u)
        << f.out;
    EXPECT_EQ(f.out.find("message: "), std::string::npos) << f.out;
    // Deleted one, then placed one at the view's centre block (no mouse over the view).
    std::istringstream lines(f.out);
    std::vector<int> counts;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("lvlObjCount: ", 0) == 0)
            counts.push_back(std::stoi(line.substr(13)));
    ASSERT_EQ(counts.size(), 2u);
    // The first count follows the refused placement, the second the delete and the next Return:
    // equal counts mean one record went and one came.
    EXPECT_EQ(counts[1], counts[0]);
    // The view is 16 by 15 blocks here, so its centre is 8 columns and, halved without the
    // remainder, 7 rows from its top left. A scroll of column 0, row 12 gives block (8, 19).
    const int column = std::stoi(lineAfter(f.out, "lvlScrollX: ")) + 8;
    const int row = std::stoi(lineAfter(f.out, "lvlScrollY: ")) + 7;
    // A placed record goes to the end of the list, so its index is the count less one. The script
    // text needs that index, hence the same edit again in a second run.
    const std::string last = std::to_string(counts[1] - 1);
    ASSERT_EQ(f.run(std::string(kEnter) + "palette pick 0 01\nkey 46\nkey 13\nprint objX " + last +
                    "\nprint objY " + last + "\nprint objType " + last + "\n"),
              0);
    EXPECT_EQ(lineAfter(f.out, "objX[" + last + "]: "), std::to_string(column));
    EXPECT_EQ(lineAfter(f.out, "objY[" + last + "]: "), std::to_string(row));
    EXPECT_EQ(lineAfter(f.out, "objType[" + last + "]: "), "1");
}

// Without a screen no zoom is disabled; the view keeps the window a zoom round trip
// comes back to.
TEST(EditingReplay, AZoomRoundTripGivesTheViewBackAndTooltipsArePrinted) {
    test::ReplayFixture f;
    ASSERT_EQ(f.run(std::string(kEnter) +
                    "view 40 20\nmenu zoom2\nprint viewColumns\nprint viewRows\nmenu zoom1\n"
                    "print viewColumns\nprint viewRows\nprint tooltip zoom4\n"),
              0)
        << f.err;
    EXPECT_NE(f.out.find("viewColumns: 16\nviewRows: 15\nviewColumns: 40\nviewRows: 20\n"
                         "tooltip: \n"),
              std::string::npos)
        << f.out;
    EXPECT_EQ(f.run("print tooltip nosuch\n"), 1);
    EXPECT_EQ(f.err, "smb3cli replay: print tooltip: no menu item is named 'nosuch'\n"
                     "smb3cli replay: at line 1: print tooltip nosuch\n");
}

TEST(EditingReplay, SaveACopyWritesTheEditsElsewhereAndLeavesTheImage) {
    test::ReplayFixture f;
    const std::string copy = f.dir.file("copy.nes");
    // keypad + changes the tile under the map cursor: an edit Save has not written
    ASSERT_EQ(f.run("key 107\nfile " + copy + "\nmenu savecopy\nprint status\n"), 0) << f.err;
    EXPECT_NE(f.out.find("choose: Save a copy as\nfile: " + copy +
                         "\nstatus: Saved a copy with "
                         "the edits to " +
                         copy + "; demo.nes is as it was\n"),
              std::string::npos)
        << f.out;
    EXPECT_TRUE(test::readFile(f.rom) == f.demoImage);
    const auto written = test::readFile(copy);
    EXPECT_FALSE(written == f.demoImage);
    // The image is still unedited, so the same key makes the same single edit and the two files
    // can be compared whole.
    ASSERT_EQ(f.run("key 107\nmenu MSave\n"), 0) << f.err;
    EXPECT_TRUE(test::readFile(f.rom) == written); // what Save writes, byte for byte
}

TEST(EditingReplay, NumbersThatAreNotFiniteAreRefusedWithTheLine) {
    struct Case {
        const char* script;
        const char* err;
    };
    const Case cases[] = {
        {"menu overview\noverview down nan 0\n",
         "smb3cli replay: overview: 'nan' is not a finite number\n"
         "smb3cli replay: at line 2: overview down nan 0\n"},
        {"down 1 0 inf 4\n", "smb3cli replay: down: 'inf' is not a finite number\n"
                             "smb3cli replay: at line 1: down 1 0 inf 4\n"},
        {"up 1 0 0 -1e999\n", "smb3cli replay: up: '-1e999' is not a finite number\n"
                              "smb3cli replay: at line 1: up 1 0 0 -1e999\n"},
        {"wheel 120 0 x 0\n", "smb3cli replay: wheel: 'x' is not a number\n"
                              "smb3cli replay: at line 1: wheel 120 0 x 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        test::ReplayFixture f;
        EXPECT_EQ(f.run(c.script), 1);
        EXPECT_EQ(f.err, c.err);
    }
    // Far but finite: taken as at the edge of what a view can reach.
    test::ReplayFixture f;
    // 4294967296 is 2 to the power of 32, so these positions do not fit a 32-bit int and have to
    // be limited before they become one.
    EXPECT_EQ(f.run(std::string(kEnter) + "menu overview\noverview down 1e300 -1e300\n"
                                          "down 1 0 4294967296 -4294967296\n"
                                          "move 1 0 -1e12 1e12\nup 1 0 1e12 1e12\n"),
              0)
        << f.err;
}

// A bad line while a dialog is open is named by its own number, quoted short; the
// line that opened the dialog follows with its number.
TEST(EditingReplay, ABadDialogLineIsNamedByItsNumberThenTheLineThatOpenedTheDialog) {
    struct Case {
        std::string script;
        std::string err;
    };
    const Case cases[] = {
        {"menu editmappalettes\ndialog set nothing 1\n",
         "smb3cli replay: the dialog has no control 'nothing'\n"
         "smb3cli replay: at line 2: dialog set nothing 1\n"
         "smb3cli replay: at line 1: menu editmappalettes\n"},
        {"# comment\n\nmenu editmappalettes\ndialog print\n\nkey 80\n",
         "smb3cli replay: a dialog is open: only dialog commands are possible\n"
         "smb3cli replay: at line 6: key 80\n"
         "smb3cli replay: at line 3: menu editmappalettes\n"},
        {"menu editmappalettes\ndialog " + std::string(100, 'z') + "\n",
         "smb3cli replay: unknown dialog command '" + std::string(60, 'z') +
             "\u2026'\nsmb3cli replay: at line 2: dialog " + std::string(53, 'z') +
             "\u2026\nsmb3cli replay: at line 1: menu editmappalettes\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.substr(0, 40));
        test::ReplayFixture f;
        EXPECT_EQ(f.run(c.script), 1);
        EXPECT_EQ(f.err, c.err);
    }
}

TEST(EditingReplay, ALongWordIsQuotedShortInTheMessage) {
    test::ReplayFixture f;
    EXPECT_EQ(f.run(std::string(100, 'z') + "\n"), 1);
    EXPECT_EQ(f.err, "smb3cli replay: unknown command '" + std::string(60, 'z') +
                         "\u2026'\nsmb3cli replay: at line 1: " + std::string(60, 'z') +
                         "\u2026\n");
}

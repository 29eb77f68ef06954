/*
 * Covers the marking of free bytes in the image and what becomes of an object list that outgrows
 * its place. Marks come from free commands or the Free space window and are kept in a .free.json
 * file beside the image, as ranges that include both ends. An edit can then have its list moved
 * there on Save; without a marked part large enough the edit is turned down.
 */
#include <gtest/gtest.h>

#include <string>

#include "replay_fixture.h"

namespace smb3::test {
namespace {

std::string fileText(const std::string& path) {
    const auto bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(SpaceReplay, FreeAddAndRemoveWriteTheFileAndPrintStatusSaysWhat) {
    ReplayFixture f;
    EXPECT_EQ(f.run("print status\n"
                    "free add 1F000 0x1F0FF\n"
                    "print status\n"
                    "free add 1F100 1F1FF\n"
                    "free remove 1F080 1F08F\n"
                    "print status\n"),
              0)
        << f.err;
    EXPECT_EQ(f.out, "status: \n"
                     "status: Marked 0x1F000-0x1F0FF free (256 bytes) in demo.nes.free.json\n"
                     "status: Unmarked 0x1F080-0x1F08F in demo.nes.free.json\n");
    // The two added ranges touch and become 0x1F000-0x1F1FF; taking 0x1F080-0x1F08F out then
    // splits that in two.
    EXPECT_EQ(fileText(f.rom + ".free.json"),
              "{\"free\": [\n  {\"from\": \"0x1F000\", \"to\": \"0x1F07F\"},\n"
              "  {\"from\": \"0x1F090\", \"to\": \"0x1F1FF\"}\n]}\n");
}

TEST(SpaceReplay, ARefusedMarkIsAMessageTheScriptGoesOnAndFailsAtTheEnd) {
    ReplayFixture f;
    EXPECT_EQ(f.run("free add 0x1E100 0x1E1FF\nprint curWorld\n"), 1);
    // The range shares 0x1E100-0x1E127 with the objects, and that part is enough to refuse the
    // whole.
    EXPECT_EQ(f.out, "message: Free space | 0x1E100-0x1E1FF overlaps objects at 0x1E010-0x1E127 "
                     "(world 1 pointer 0, world 4 pointer 1). Nothing was written.\n"
                     "curWorld: 1\n");
    EXPECT_EQ(f.err, "smb3cli replay: 1 write was refused\n");
    EXPECT_TRUE(readFile(f.rom + ".free.json").empty());
    // A malformed command fails in another way: it is reported with its line and not counted as a
    // refused write.
    EXPECT_EQ(f.run("free add 1F000\n"), 1);
    EXPECT_EQ(f.err, "smb3cli replay: free needs add FROM TO or remove FROM TO (file offsets in "
                     "hex)\nsmb3cli replay: at line 1: free add 1F000\n");
}

TEST(SpaceReplay, PrintSpaceGivesTheLinesOfSmb3cliSpace) {
    ReplayFixture f;
    ASSERT_EQ(f.run("free add 1F000 1F0FF\nprint space\n"), 0) << f.err;
    // The three byte counts make up the whole bank of 0x2000 bytes: 427 + 256 + 7509 = 8192.
    const std::string bank =
        "space: bank 0x1E010-0x2000F: 3 lists 427 bytes, free 256, "
        "unclaimed 7509\n"
        "space:   0x1E010-0x1E127 objects world 1 pointer 0, world 4 pointer 1\n";
    EXPECT_NE(f.out.find(bank), std::string::npos) << f.out;
    EXPECT_NE(f.out.find("space:   0x1E1BB-0x1EFFF unclaimed\n"
                         "space:   0x1F000-0x1F0FF free\n"
                         "space:   0x1F100-0x2000F unclaimed\n"),
              std::string::npos);
    EXPECT_EQ(
        f.out.rfind("space: bank 0xC010-0xE00F: 23 lists 445 bytes, free 0, unclaimed 7747\n", 0),
        0u);
}

TEST(SpaceReplay, TheFreeSpaceWindowMarksADraggedRangeAndDialogPrintShowsIt) {
    ReplayFixture f;
    // Bank 0x1E010 is the third strip: rows of 16 pixels, 16 bytes a pixel.
    ASSERT_EQ(f.run("menu freespace\n"
                    "dialog down strips 1 40 40\n"
                    "dialog move strips 1 47.5 40\n"
                    "dialog press MarkFree\n"
                    "dialog print\n"
                    "dialog press OK\n"
                    "print status\n"),
              0)
        << f.err;
    EXPECT_NE(f.out.find("dialog: Free space\nbank0: 0xC010-0xE00F\n"), std::string::npos) << f.out;
    // At 16 bytes a pixel, x 40 is 640 bytes into the bank, which is 0x1E290. The end takes in the
    // 16 bytes of pixel 47, so 8 pixels make 128 bytes, up to 0x1E30F.
    EXPECT_NE(f.out.find("bankText: bank 0x1E010-0x2000F: 3 lists 427 bytes, free 128, "
                         "unclaimed 7637\n"
                         "chosenText: Chosen: 0x1E290-0x1E30F (128 bytes)\n"
                         "ranges: -1\n"
                         "note: Marked 0x1E290-0x1E30F free (128 bytes)\n"),
              std::string::npos)
        << f.out;
    EXPECT_NE(f.out.find("status: Marked 0x1E290-0x1E30F free (128 bytes) in demo.nes.free.json\n"),
              std::string::npos);
    EXPECT_EQ(f.run("menu freespace\ndialog press Nothing\n"), 1);
    EXPECT_NE(f.err.find("the dialog has no button 'Nothing'"), std::string::npos) << f.err;
}

TEST(SpaceReplay, TheStatusBarSaysWhereAListWillMoveAndSaveWhatMovedAndWasRewritten) {
    ReplayFixture f;
    // World 1's first level: its objects 0x1E010-0x1E127 are full, a copy needs 274 bytes.
    ASSERT_EQ(f.run("free add 1F000 1F1FF\n"
                    "key 80\nkey 32\n"
                    "key 45\n"
                    "print status\nprint lvlHdrOfs\n"
                    "menu MSave\n"
                    "print status\n"
                    "key 27\nprint mptObjOfs 0\n"),
              0)
        << f.err;
    // The old place is 280 bytes, 9 more than the list's 271, and those 9 move too: of the 512
    // free bytes 503 remain, 274 used and 229 over. 126976 is 0x1F000, which the level shows
    // before Save and the map pointer after it. Two pointers share the list, so both are
    // rewritten; one left out would still lead to the old place.
    EXPECT_EQ(f.out, "status: Objects will move to 0x1F000 on Save: 503 bytes, 274 + 229 free\n"
                     "lvlHdrOfs: 126976\n"
                     "status: Objects moved 0x1E010 \u2192 0x1F000; rewrote world 1 pointer 0, "
                     "world 4 pointer 1\n"
                     "mptObjOfs[0]: 126976\n");
}

TEST(SpaceReplay, AnEditWithoutAFreePartThatHoldsItIsAMessageNamingTheLargest) {
    ReplayFixture f;
    ASSERT_EQ(f.run("free add 1F000 1F0FF\nkey 80\nkey 32\nkey 45\nprint lvlObjCount\n"), 0)
        << f.err;
    // The largest free part, 256 bytes, is less than the 274 needed, so the record count stays as
    // it was. The script still ends with status 0, since no write was refused.
    EXPECT_EQ(f.out, "message: No room | No room: this object needs 3 bytes; the list has 0 free "
                     "of its 271 (274 bytes needed, 271 in place, largest free part of the bank "
                     "0x1E010-0x2000F is 256 bytes at "
                     "0x1F000). Delete records first, or mark free bytes in its bank (Free "
                     "space).\n"
                     "lvlObjCount: 86\n");
}

} // namespace
} // namespace smb3::test

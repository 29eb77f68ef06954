/*
 * Drives the free space window as a user would and checks what it shows and what it saves. Each
 * test may first write the JSON file beside the image, then opens the window through the menu; the
 * recording host hands the dialog to the test's own function, which drags on the strips, picks
 * ranges and presses buttons. Afterwards the test looks at the file, the status notes and the
 * message boxes. The expected addresses follow from the strips' scale of 16 bytes to a pixel,
 * which makes a bank of 8192 bytes 512 pixels wide.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "shell/free_space_dialog.h"
#include "support/failing_file_ops.h"

namespace smb3::test {
namespace {

using shell::FreeSpaceDialog;

// The demo's banks that hold lists, in order: 6 (enemies), 13, 15 (Plain), 16, ...
constexpr int kPlainRow = 2;
// Eight pixels below the row's top edge, so that a press lands inside the Plain row and not on its
// border.
constexpr double kPlainY = kPlainRow * FreeSpaceDialog::kRowPixels + 8;

class FreeSpaceWindow : public ::testing::Test, public EditorFixture {
protected:
    // Set after the EditorFixture base is built, so romPath is already known here.
    std::string freePath = romPath + ".free.json";

    void SetUp() override { start(); }
    void writeFree(const std::string& text) {
        writeFile(freePath, std::vector<uint8_t>(text.begin(), text.end()));
    }
    std::string freeText() const {
        const auto bytes = readFile(freePath);
        return std::string(bytes.begin(), bytes.end());
    }
    // Opens Options > Free space, runs `act` on it and closes it.
    void inWindow(const std::function<void(FreeSpaceDialog&)>& act) {
        // Called from inside menuCommand, by the host's runDialog. It holds `act` by reference, so
        // it serves this call only; a later dialog needs its own onDialog.
        host.onDialog = [&](window::DialogModel& d) {
            auto* dialog = dynamic_cast<FreeSpaceDialog*>(&d);
            // A failed ASSERT leaves only this lambda; the host then cancels the dialog, and the
            // test goes on after menuCommand.
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            dialog->ok();
        };
        ASSERT_TRUE(editor->menuCommand("freespace"));
        ASSERT_EQ(host.dialogTitles.back(), "Free space");
    }
    // Presses at one pixel and releases at the other; the half puts the position in the middle of
    // the pixel. Both end pixels belong to the range, so 40 to 47 is 8 pixels, or 128 bytes.
    static void drag(FreeSpaceDialog& d, int fromPixel, int toPixel, double y = kPlainY) {
        d.mouse("strips", 1, fromPixel + 0.5, y, true);
        d.mouse("strips", 1, toPixel + 0.5, y, false);
    }
    // The list's value is a row number, and rows move when ranges split or join, so tests look a
    // row up by its text just before choosing it. Gives -1 when no row has that text.
    static int rowOf(const FreeSpaceDialog& d, const std::string& text) {
        const auto& items = d.find("ranges")->items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == text)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(FreeSpaceWindow, ItsStripsColourEachBankByWhatItsBytesHoldTheLevelsOwnListsApart) {
    writeFree(R"({"free": [{"from": "0x1F000", "to": "0x1F0FF"}]})");
    ASSERT_TRUE(enterPointer(1, 3)); // Plain 2: objects 0x1E128-0x1E16B, enemies 0xC126
    inWindow([](FreeSpaceDialog& d) {
        EXPECT_EQ(d.chosenBank(), kPlainRow); // the level's own bank comes first
        EXPECT_EQ(d.find("bank2")->text, "0x1E010-0x2000F");
        // The three sums make up the whole bank: 427 + 256 + 7509 = 8192.
        EXPECT_EQ(d.find("bankText")->text,
                  "bank 0x1E010-0x2000F: 3 lists 427 bytes, free 256, unclaimed 7509");
        const gfx::Surface& s = d.strips();
        const int y = kPlainRow * 16 + 8;
        // A pixel's address is the bank's start plus 16 times x: pixel 19 is 0x1E010 + 0x130 =
        // 0x1E140.
        EXPECT_EQ(s.pixel(0, y), FreeSpaceDialog::kListColour);       // 0x1E010: Plain busy
        EXPECT_EQ(s.pixel(19, y), FreeSpaceDialog::kCurrentColour);   // 0x1E140: Plain 2
        EXPECT_EQ(s.pixel(24, y), FreeSpaceDialog::kListColour);      // 0x1E190: Plain 3
        EXPECT_EQ(s.pixel(27, y), FreeSpaceDialog::kUnclaimedColour); // 0x1E1C0
        EXPECT_EQ(s.pixel(100, y), FreeSpaceDialog::kUnclaimedColour);
        EXPECT_EQ(s.pixel(255, y), FreeSpaceDialog::kFreeColour);   // 0x1F000
        EXPECT_EQ(s.pixel(17, 8), FreeSpaceDialog::kCurrentColour); // 0xC126 in bank 6's row
        EXPECT_EQ(s.pixel(16, 8), FreeSpaceDialog::kListColour);    // 0xC110: Plain busy's
        const auto& items = d.find("ranges")->items;
        ASSERT_EQ(items.size(), 6u);
        // Pointers that share one list get a single row that names them all, so the list's bytes
        // are counted once.
        EXPECT_EQ(items[1], "0x1E128-0x1E16B objects world 1 pointer 3, world 2 pointer 1, "
                            "world 3 pointer 13, world 5 pointer 6");
        EXPECT_EQ(items[3], "0x1E1BB-0x1EFFF unclaimed");
        EXPECT_EQ(items[4], "0x1F000-0x1F0FF free");
    });
}

TEST_F(FreeSpaceWindow, MarkFreeOnADraggedRangeMarksItsBytesThatHoldNoKnownList) {
    inWindow([&](FreeSpaceDialog& d) {
        drag(d, 47, 40); // 0x1E290-0x1E30F, dragged right to left
        EXPECT_EQ(d.chosen(), (space::ByteRange{0x1E290, 0x1E30F}));
        d.changed("MarkFree");
        EXPECT_EQ(d.find("note")->text, "Marked 0x1E290-0x1E30F free (128 bytes)");
        // The range starts inside known lists. Only its part after 0x1E1BA is marked: 0x1E1BB to
        // 0x1E1FF, 69 bytes of the 176 dragged over.
        drag(d, 20, 30); // 0x1E150-0x1E1FF: Plain 2 and 3 end at 0x1E1BA
        d.changed("MarkFree");
        const int y = static_cast<int>(kPlainY);
        EXPECT_EQ(d.strips().pixel(29, y), FreeSpaceDialog::kFreeColour);      // 0x1E1E0
        EXPECT_EQ(d.strips().pixel(35, y), FreeSpaceDialog::kUnclaimedColour); // 0x1E240
        EXPECT_EQ(d.strips().pixel(45, y), FreeSpaceDialog::kFreeColour);      // 0x1E2E0
    });
    // The ranges stand in order of address, though the higher one was marked first.
    EXPECT_EQ(freeText(), "{\"free\": [\n"
                          "  {\"from\": \"0x1E1BB\", \"to\": \"0x1E1FF\"},\n"
                          "  {\"from\": \"0x1E290\", \"to\": \"0x1E30F\"}\n"
                          "]}\n");
    ASSERT_EQ(host.notes.size(), 2u);
    EXPECT_EQ(host.notes[1], "Marked 0x1E1BB-0x1E1FF free (69 bytes) in demo.nes.free.json");
    // No edit of the image: nothing to undo, nothing unsaved, not a byte changed.
    EXPECT_FALSE(item("undo").enabled);
    EXPECT_FALSE(editor->modified());
    // Reads the image from disk again, so a write that bypassed the undo history would show too.
    EXPECT_EQ(image(), demo.image);
}

TEST_F(FreeSpaceWindow, UnmarkOnAFreeRangeTakesItOutAndMarkFreeOnAnUnclaimedOneMarksIt) {
    writeFree(R"({"free": [{"from": "0x1F000", "to": "0x1F0FF"}]})");
    inWindow([&](FreeSpaceDialog& d) {
        // No level was entered here, so the Plain bank has to be chosen by a press before its
        // ranges are listed.
        d.mouse("strips", 1, 0, kPlainY, true); // the Plain bank
        d.find("ranges")->value = rowOf(d, "0x1F000-0x1F0FF free");
        d.changed("ranges");
        d.changed("Unmark");
        EXPECT_EQ(d.find("bankText")->text,
                  "bank 0x1E010-0x2000F: 3 lists 427 bytes, free 0, unclaimed 7765");
        // The 256 freed bytes join the unclaimed ones on both sides into one row: 7509 + 256 =
        // 7765.
        d.find("ranges")->value = rowOf(d, "0x1E1BB-0x2000F unclaimed");
        d.changed("ranges");
        d.changed("MarkFree");
        EXPECT_EQ(d.find("ranges")->items.back(), "0x1E1BB-0x2000F free");
    });
    EXPECT_EQ(freeText(), "{\"free\": [\n  {\"from\": \"0x1E1BB\", \"to\": \"0x2000F\"}\n]}\n");
}

// A drag beyond the strips' ends, however far, stops at the bank's first or last
// byte; a press far above or below the rows starts none.
TEST_F(FreeSpaceWindow, APositionFarOffTheStripsIsHeldAtTheirEdges) {
    inWindow([&](FreeSpaceDialog& d) {
        d.mouse("strips", 1, 1e12, kPlainY, true);
        // The press is held at the last pixel, 511, which stands for the bank's last 16 bytes.
        EXPECT_EQ(d.chosen(), (space::ByteRange{0x20000, 0x2000F}));
        d.mouse("strips", 1, -1e12, kPlainY, false);
        EXPECT_EQ(d.chosenBank(), kPlainRow);
        EXPECT_EQ(d.chosen(), (space::ByteRange{0x1E010, 0x2000F}));
        // 4294967296 is 2 to the 32nd: cut down to 32 bits it would become 0 and hit the first
        // row. The earlier bank and range must outlast all three tries.
        for (const double y : {1e12, -1e12, 4294967296.0}) {
            SCOPED_TRACE(y);
            d.mouse("strips", 1, 8, y, true);
            d.mouse("strips", 1, 16, y, false);
            EXPECT_EQ(d.chosenBank(), kPlainRow);
            EXPECT_EQ(d.chosen(), (space::ByteRange{0x1E010, 0x2000F}));
        }
    });
}

TEST_F(FreeSpaceWindow, ARangeOfKnownListsOnlyIsNotMarked) {
    inWindow([&](FreeSpaceDialog& d) {
        // Pixels 0 to 5 are 0x1E010-0x1E06F, all inside the first list.
        drag(d, 0, 5);
        d.changed("MarkFree");
        EXPECT_EQ(d.find("note")->text,
                  "Those bytes all hold known lists: none can be marked free.");
    });
    // No free file was written in this test, so an empty result shows that the refused mark left
    // nothing behind.
    EXPECT_TRUE(readFile(freePath).empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FreeSpaceWindow, AMalformedFileIsSaidAndLeftAsItIs) {
    // The entry has no "to". Writing the file anew would lose what its owner typed, so marking
    // must refuse and keep the text as it is.
    const std::string bad = R"({"free": [{"from": "0x1F000"}]})";
    writeFree(bad);
    inWindow([&](FreeSpaceDialog& d) {
        EXPECT_EQ(d.find("note")->text,
                  "File '" + freePath + "': free[0].to: missing; nothing counts as free.");
        drag(d, 40, 47);
        d.changed("MarkFree");
    });
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Free space");
    EXPECT_EQ(host.messages[0].text, "File '" + freePath +
                                         "': free[0].to: missing; the file was left as it "
                                         "is. Nothing was written.");
    EXPECT_EQ(freeText(), bad);
}

TEST_F(FreeSpaceWindow, AFileThatCantBeWrittenSaysWhyAndChangesNothing) {
    writeFree(R"({"free": [{"from": "0x1F000", "to": "0x1F0FF"}]})");
    const std::string before = freeText();
    // Lets the save fail at its rename step with EACCES, the error whose text the message must
    // carry.
    editor->setFileOps(std::make_shared<FailingFileOps>(FailingFileOps::Step::Rename, EACCES));
    inWindow([&](FreeSpaceDialog& d) {
        drag(d, 40, 47);
        d.changed("MarkFree");
        // A mark that counted despite the failed save would show free 384 and unclaimed 7381.
        EXPECT_EQ(d.find("bankText")->text,
                  "bank 0x1E010-0x2000F: 3 lists 427 bytes, free 256, unclaimed 7509");
    });
    ASSERT_EQ(host.messages.size(), 1u);
    // rfind from position 0 can match only at the start, so this tests how the message begins.
    EXPECT_EQ(host.messages[0].text.rfind("File '" + freePath + "' could not be written: ", 0), 0u)
        << host.messages[0].text;
    EXPECT_NE(host.messages[0].text.find("Permission denied"), std::string::npos);
    EXPECT_EQ(freeText(), before);
}

} // namespace
} // namespace smb3::test

/*
 * Drives the editor's dialogs by clicks, keys and control values and checks what they leave in the
 * image and in the editor's state. A test first hands whenDialogOpens a callback, then triggers
 * the action or key that opens the dialog; the callback inspects and edits the controls and closes
 * the dialog, and the checks after the trigger see the result. The session s gives both views:
 * image for the bytes, value for the editor's variables. Header, start position and palette
 * changes reach the image once the dialog is confirmed, while a map pointer waits for the save
 * button.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "rom/hex.h"
#include "support/documented_offsets.h"
#include "support/image_bytes.h"
#include "ui/control_panel.h"
#include "ui/scaling.h"
#include "ui/view_widget.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

class DialogWindowTest : public SessionTest {
protected:
    // The image differs from `before` in the byte at `ofs` alone, which holds `value`.
    void expectOnlyChanged(const std::vector<uint8_t>& before, int64_t ofs, uint8_t value) {
        const std::vector<uint8_t> after = s.image();
        // The range is half open, so it exempts one byte. A fatal failure ends only this helper;
        // the calling test runs on.
        ASSERT_NO_FATAL_FAILURE(test::assertUnchangedOutside(before, after, {{ofs, ofs + 1}}));
        ASSERT_EQ(after[ofs], value) << "offset 0x" << std::hex << ofs;
    }
};

void clickOk(DialogWindow& d) {
    QTest::mouseClick(&controlWidget<QPushButton>(d, "OK"), Qt::LeftButton);
}

// Replaces a text box's text by typing, as the user does.
void retype(QLineEdit& edit, const std::string& text) {
    // Selecting all makes the first key replace the old text. Typed keys also pass through a
    // validator, which setText would bypass.
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, QString::fromStdString(text));
}

TEST_F(DialogWindowTest, HeaderDialogWritesTheTimeChosenInItsList) {
    s.key(Qt::Key_P);
    s.key(Qt::Key_Space);
    ASSERT_EQ(s.editor.mode(), 2);
    const auto hdr = static_cast<size_t>(s.value("lvlHdrOfs"));
    const std::vector<uint8_t> before = s.image();
    // The time is the top two bits of header byte 8. Adding 1 modulo 4 always picks a different
    // row, and 3 wraps to 0.
    const int oldTime = before[hdr + 8] >> 6;
    const int newTime = (oldTime + 1) % 4;
    whenDialogOpens([&](DialogWindow& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Edit level header");
        EXPECT_EQ(d.size(), QSize(568, 624));
        EXPECT_EQ(controlWidget<QWidget>(d, "Frame1").geometry(), QRect(8, 8, 552, 176));
        auto& time = controlWidget<QListWidget>(d, "List4");
        EXPECT_EQ(time.geometry(), QRect(392, 468, 168, 56));
        EXPECT_EQ(time.count(), 4);
        EXPECT_EQ(time.currentRow(), oldTime);
        time.setCurrentRow(newTime);
        // The byte line shows the new header at once.
        const QStringList bytes = controlWidget<QLabel>(d, "t16").text().split(' ');
        ASSERT_EQ(bytes.size(), 9);
        EXPECT_EQ(bytes[8].toInt(nullptr, 16) >> 6, newTime);
        clickOk(d);
    });
    // In a level this action opens the header dialog; on the map the same action opens the start
    // position dialog.
    s.window->action("movestart")->trigger();
    // The low six bits must survive. A byte 0x85 holds time 2; with time 3 it becomes 0x05 | 0xC0
    // = 0xC5.
    const auto time = static_cast<uint8_t>((before[hdr + 8] & 0x3F) | newTime << 6);
    expectOnlyChanged(before, hdr + 8, time);
    EXPECT_EQ(s.value("lvlHeader", {8}), time);
}

TEST_F(DialogWindowTest, StartPositionDialogWritesTheScrollBarValue) {
    const demo::DemoWorld& world = s.description().worlds[0];
    // The target must differ from the present value, or a dialog that wrote nothing could pass.
    const int target = world.startY == 0x40 ? 0x50 : 0x40;
    const std::vector<uint8_t> before = s.image();
    whenDialogOpens([&](DialogWindow& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Move map start position");
        auto& bar = controlWidget<QScrollBar>(d, "HScroll1");
        EXPECT_EQ(bar.orientation(), Qt::Horizontal);
        EXPECT_EQ(bar.value(), world.startY);
        EXPECT_EQ(bar.maximum(), 255);
        EXPECT_EQ(bar.pageStep(), 16);
        auto& preview = controlWidget<ViewWidget>(d, "lvl");
        EXPECT_EQ(preview.geometry(), QRect(8, 8, 256, 224));
        const QImage figureBefore = preview.grab().toImage();
        bar.setValue(target);
        EXPECT_EQ(controlWidget<QLabel>(d, "Label2").text().toStdString(),
                  rom::hexPadded(target, 2));
        EXPECT_NE(preview.grab().toImage(), figureBefore); // the figure moved
        clickOk(d);
    });
    s.window->action("movestart")->trigger();
    const auto ofs = static_cast<size_t>(smb3::test::kStartPositions); // world 1's byte
    expectOnlyChanged(before, ofs, static_cast<uint8_t>(target));
}

TEST_F(DialogWindowTest, EscapeAndTheCloseBoxCloseWithoutWriting) {
    const std::vector<uint8_t> before = s.image();
    const std::function<void(DialogWindow&)> closers[] = {
        [](DialogWindow& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](DialogWindow& d) { d.close(); },
    };
    for (const auto& close : closers) {
        whenDialogOpens([&](DialogWindow& d) {
            // The bar is moved first, so that closing has a pending change to drop.
            controlWidget<QScrollBar>(d, "HScroll1").setValue(0x70);
            close(d);
        });
        s.window->action("movestart")->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(s.image(), before);
    }
}

TEST_F(DialogWindowTest, PaletteDialogAtZoomTwoKeepsItsLayoutAndGivesThePickedColourToTheSlot) {
    s.window->action("zoom2")->trigger();
    ASSERT_EQ(s.editor.zoom(), 2);
    ASSERT_TRUE(s.activate());
    const std::vector<uint8_t> before = s.image();
    int set = -1, pal = -1, colour = -1;
    whenDialogOpens([&](DialogWindow& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Edit color palettes");
        // The main window's zoom enlarges the view, not the dialogs.
        EXPECT_EQ(d.size(), QSize(286, 366));
        EXPECT_DOUBLE_EQ(d.panel()->font().pointSizeF(), editorFont().pointSizeF());
        auto& picker = controlWidget<ViewWidget>(d, "pals2");
        auto& grid = controlWidget<ViewWidget>(d, "pals0");
        EXPECT_EQ(picker.geometry(), QRect(16, 248, 256, 64));
        EXPECT_EQ(controlWidget<QPushButton>(d, "OK").geometry(), QRect(32, 336, 73, 25));
        set = controlWidget<QScrollBar>(d, "HScroll1").value();
        pal = controlWidget<QListWidget>(d, "List2").currentRow();
        ASSERT_GE(pal, 0);
        const auto old = static_cast<int>(s.value("lvlPal", {set, pal, 5}));
        // Adding 17 modulo 64 cannot give the old colour again. From 63 it gives 80 % 64 = 16,
        // which is row 1, column 0 of the picker and is clicked at (8, 24).
        colour = (old + 17) % 64;
        // The centre of the colour's 16 x 16 square, then of slot 5 (row 1, column 1).
        const QPoint inPicker((colour % 16) * 16 + 8, (colour / 16) * 16 + 8);
        // The picker click chooses the colour and the grid click puts it in the slot, so their
        // order matters. The grid is four slots wide: (24, 24) is row 1, column 1, thus slot 1 * 4
        // + 1 = 5.
        QTest::mouseClick(&picker, Qt::LeftButton, {}, inPicker);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(24, 24));
        EXPECT_EQ(s.value("lvlPal", {set, pal, 5}), colour);
        clickOk(d);
    });
    s.key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_GE(colour, 0);
    // A set takes 192 bytes, twelve palettes of 16. For set 1, palette 2 the byte lies 192 + 32 +
    // 5 = 229 past kPaletteSets.
    const auto ofs = static_cast<size_t>(smb3::test::kPaletteSets + 192 * set + 16 * pal + 5);
    expectOnlyChanged(before, ofs, static_cast<uint8_t>(colour));
}

TEST_F(DialogWindowTest, EditMapPointerTakesTheTypedAddressAndSaveWritesIt) {
    s.key(Qt::Key_P);
    const auto sel = static_cast<size_t>(s.value("mptSel"));
    const demo::DemoWorld& world = s.description().worlds[0];
    const auto& levels = s.description().levels;
    const int current = world.pointers.at(sel).level;
    ASSERT_GE(current, 0);
    // The other level must share the object set, because the typed address is read within that
    // set's reach and the test leaves the set alone.
    int other = -1;
    for (size_t i = 0; i < levels.size() && other < 0; ++i)
        if (static_cast<int>(i) != current && levels[i].objectSet == levels[current].objectSet)
            other = static_cast<int>(i);
    ASSERT_GE(other, 0) << "the demo has one level of that object set only";
    const demo::DemoLevel& target = levels[static_cast<size_t>(other)];

    whenDialogOpens([&](DialogWindow& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Edit map pointer");
        auto& edit = controlWidget<QLineEdit>(d, "ad0");
        // Shown addresses count the 16-byte header or not, as the settings say.
        const int64_t shift =
            rom::hexValue(edit.text().toStdString()) - (levels[current].headerOfs - 16);
        // The shift is 0 when the box leaves out the 16-byte header and 16 when it counts it. A
        // level at 0x1E010 is thus typed as 1E000 or 1E010.
        const std::string typed = rom::hex(target.headerOfs - 16 + shift);
        // The end first, then the first two digits in front: the cursor stays where
        // the user put it while the dialog follows every key.
        retype(edit, typed.substr(2));
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClicks(&edit, QString::fromStdString(typed.substr(0, 2)));
        EXPECT_EQ(edit.text().toStdString(), typed);
        clickOk(d);
    });
    const std::vector<uint8_t> before = s.image();
    s.key(Qt::Key_Return);
    EXPECT_EQ(s.value("mptObjOfs", {static_cast<int>(sel)}), target.headerOfs);
    EXPECT_EQ(s.image(), before); // kept in memory until saved

    QTest::mouseClick(s.window->saveButton(), Qt::LeftButton);
    const std::vector<uint8_t> after = s.image();
    // The object words follow one leading byte and 4 bytes per pointer. With 8 pointers and sel 3
    // the word is at 1 + 32 + 6 = 39, low byte first.
    const size_t word = world.pointerBlockOfs + 1 + 4 * world.pointers.size() + 2 * sel;
    EXPECT_EQ(after[word] | after[word + 1] << 8, target.objectPointer);
}

TEST_F(DialogWindowTest, AddressBoxesTakeOnlyHexDigitsAndSayHowAnAddressIsRead) {
    s.key(Qt::Key_P);
    const auto sel = static_cast<size_t>(s.value("mptSel"));
    const int level = s.description().worlds[0].pointers.at(sel).level;
    ASSERT_GE(level, 0);
    const int32_t headerOfs = s.description().levels[static_cast<size_t>(level)].headerOfs;
    // An address 0x10000 lower is typed below and must not become negative.
    ASSERT_GE(headerOfs, 0x10000);
    const auto pointerBefore = s.value("mptObjOfs", {static_cast<int>(sel)});
    whenDialogOpens([&](DialogWindow& d) {
        auto& edit = controlWidget<QLineEdit>(d, "ad0");
        auto& line = controlWidget<QLabel>(d, "readAs0");
        // bottom() is the last pixel row inside the box, so + 3 leaves two free rows between.
        EXPECT_EQ(line.geometry().top(), edit.geometry().bottom() + 3);
        EXPECT_TRUE(line.text().isEmpty());
        // Letters other than A-F are refused as they are typed; five digits at most.
        edit.setFocus();
        edit.selectAll();
        // Both z's and the g are dropped, e turns into a capital, and 1E133 fills the five places,
        // so the 9s are dropped too.
        QTest::keyClicks(&edit, "zz1e1g3399");
        EXPECT_EQ(edit.text().toStdString(), "1E133");
        // 64 KB below the level's address: the dialog moves it up into the set's bank.
        retype(edit, rom::hex(headerOfs - 0x10000));
        // The dialog adds 0x6000 to what was typed: for a level at 0x1E010, 0xE010 goes in and
        // 0x14010 comes out, which is 0xA000 below the level.
        EXPECT_EQ(line.text().toStdString(), "will be read as " + rom::hex(headerOfs - 0xA000));
        retype(edit, rom::hex(headerOfs));
        EXPECT_TRUE(line.text().isEmpty());
        d.reject();
    });
    s.key(Qt::Key_Return);
    // Leaving by reject must keep the pointer as it was read before the dialog, whatever the box
    // held.
    EXPECT_EQ(s.value("mptObjOfs", {static_cast<int>(sel)}), pointerBefore);
}

TEST_F(DialogWindowTest, EnterLevelFromAddressLoadsTheTypedLevel) {
    const auto& levels = s.description().levels;
    // A level of another set than pointer 0's is sought, so that the choice in the dialog's list
    // has to take effect; sets 0 and 15 are passed over.
    const int pointerSet = static_cast<int>(s.value("mptObjSet", {0}));
    int chosen = -1;
    for (size_t i = 0; i < levels.size() && chosen < 0; ++i)
        if (levels[i].objectSet != pointerSet && levels[i].objectSet > 0 &&
            levels[i].objectSet < 15)
            chosen = static_cast<int>(i);
    ASSERT_GE(chosen, 0);
    const demo::DemoLevel& target = levels[static_cast<size_t>(chosen)];
    const auto startOfs = s.value("mptObjOfs", {0});

    ASSERT_TRUE(s.activate());
    whenDialogOpens([&](DialogWindow& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Enter level from specified address");
        auto& objects = controlWidget<QLineEdit>(d, "ad0");
        // The dialog opens on pointer 0's address, so comparing the shown number with startOfs
        // tells whether the 16-byte header is counted; both boxes then use the same shift.
        const int64_t shift = rom::hexValue(objects.text().toStdString()) - (startOfs - 16);
        controlWidget<QListWidget>(d, "objsetlist").setCurrentRow(target.objectSet);
        retype(objects, rom::hex(target.headerOfs - 16 + shift));
        retype(controlWidget<QLineEdit>(d, "ad1"), rom::hex(target.enemyOfs - 16 + shift));
        clickOk(d);
    });
    s.key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(s.editor.mode(), 2);
    EXPECT_EQ(s.value("lvlHdrOfs"), target.headerOfs);
    EXPECT_EQ(s.value("lvlEnemyOfs"), target.enemyOfs);
    EXPECT_EQ(s.value("lvlObjSet"), target.objectSet);
    // The main window shows the level at once.
    EXPECT_TRUE(s.label(0).startsWith("Object #")) << s.label(0).toStdString();
    EXPECT_TRUE(s.window->action("exitlevelM")->isEnabled());
}

} // namespace
} // namespace smb3::ui

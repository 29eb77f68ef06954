/*
 * Opens the free space dialog from its menu action and works it with mouse and keys, comparing
 * strip pixels, range rows, label texts and the JSON file beside the image. Each test hands
 * whenDialogOpens its steps before it triggers the action, since the dialog runs inside that
 * trigger. The steps end with a click on OK, and the checks after the trigger see what the dialog
 * left behind.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "shell/free_space_dialog.h"
#include "ui_session.h"

namespace smb3::ui {
namespace {

using shell::FreeSpaceDialog;

class FreeSpaceWindowTest : public SessionTest {
protected:
    // Reads the file from disk at each call, so a check made while the dialog is still open shows
    // that a mark is written at once, not at OK.
    std::string freeText() const {
        const auto bytes = test::readFile(s.romPath() + ".free.json");
        return std::string(bytes.begin(), bytes.end());
    }
};

// The mask drops the alpha byte, which QImage::pixel fills in for opaque pixels, and leaves a
// 24-bit colour to compare.
gfx::Rgb shownAt(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixel(x, y) & 0xFFFFFF;
}

// The demo's third strip is the bank of 0x1E010 (Plain): rows of 16 pixels, 16 bytes a
// pixel, at zoom 1 in a dialog.
constexpr int kPlainY = 40;

void dragAlong(QWidget& strip, int fromX, int toX) {
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(fromX, kPlainY));
    // QTest::mouseMove carries no buttons; a drag is a move with the button held.
    const QPointF to(toX, kPlainY);
    QMouseEvent move(QEvent::MouseMove, to, strip.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&strip, &move);
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(toX, kPlainY));
}

TEST_F(FreeSpaceWindowTest, ADragAlongAStripAndMarkFreeMarkItUnmarkOnItsFreeRowTakesItOut) {
    whenDialogOpens([&](DialogWindow& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Free space");
        auto& strip = controlWidget<QWidget>(d, "strips");
        EXPECT_EQ(shownAt(strip, 3, kPlainY), FreeSpaceDialog::kListColour);
        EXPECT_EQ(shownAt(strip, 44, kPlainY), FreeSpaceDialog::kUnclaimedColour);
        // Pixel 40 starts at 0x1E010 + 40 * 16 = 0x1E290 and pixel 47 ends at 0x1E30F; both ends
        // count, so 8 pixels give 128 bytes.
        dragAlong(strip, 40, 47);
        EXPECT_EQ(controlWidget<QLabel>(d, "chosenText").text().toStdString(),
                  "Chosen: 0x1E290-0x1E30F (128 bytes)");
        QTest::mouseClick(&controlWidget<QPushButton>(d, "MarkFree"), Qt::LeftButton);
        EXPECT_EQ(controlWidget<QLabel>(d, "note").text().toStdString(),
                  "Marked 0x1E290-0x1E30F free (128 bytes)");
        EXPECT_EQ(shownAt(strip, 44, kPlainY), FreeSpaceDialog::kFreeColour);
        EXPECT_EQ(freeText(), "{\"free\": [\n  {\"from\": \"0x1E290\", \"to\": \"0x1E30F\"}\n]}\n");

        auto& ranges = controlWidget<QListWidget>(d, "ranges");
        const auto rows = ranges.findItems("0x1E290-0x1E30F free", Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        ranges.setCurrentItem(rows[0]);
        QTest::mouseClick(&controlWidget<QPushButton>(d, "Unmark"), Qt::LeftButton);
        EXPECT_EQ(shownAt(strip, 44, kPlainY), FreeSpaceDialog::kUnclaimedColour);
        // Unmarked bytes join their unclaimed neighbours again: one row runs to 0x2000F, the
        // bank's last byte.
        EXPECT_EQ(ranges.findItems("0x1E1BB-0x2000F unclaimed", Qt::MatchExactly).size(), 1);
        QTest::mouseClick(&controlWidget<QPushButton>(d, "OK"), Qt::LeftButton);
    });
    s.window->action("freespace")->trigger();
    EXPECT_EQ(freeText(), "{\"free\": []}\n");
    EXPECT_TRUE(s.host.messages.empty());
    EXPECT_EQ(s.image(), s.demo.image);
}

// No range is chosen when the window opens, with the keys in it: a key acts on a row
// only once the user picked one.
TEST_F(FreeSpaceWindowTest, OpensWithNoRowChosen) {
    std::string chosen;
    whenDialogOpens([&](DialogWindow& d) {
        auto& ranges = controlWidget<QListWidget>(d, "ranges");
        EXPECT_EQ(ranges.currentRow(), -1);
        EXPECT_TRUE(ranges.selectedItems().isEmpty());
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // setFocus sends no focus event to a widget that already has the focus, so it is dropped
        // first. On gaining focus by Tab, a Qt item view can make its first row current by itself,
        // which must not happen here.
        ranges.clearFocus();
        ranges.setFocus(Qt::TabFocusReason); // as Tab or the window's opening gives it
        QTest::keyClick(&ranges, Qt::Key_Space);
        EXPECT_EQ(ranges.currentRow(), -1);
        EXPECT_TRUE(ranges.selectedItems().isEmpty());
        chosen = controlWidget<QLabel>(d, "chosenText").text().toStdString();
        QTest::mouseClick(&controlWidget<QPushButton>(d, "OK"), Qt::LeftButton);
    });
    s.window->action("freespace")->trigger();
    EXPECT_EQ(chosen, "Drag along a strip, or pick a range below, to choose bytes.");
}

} // namespace
} // namespace smb3::ui

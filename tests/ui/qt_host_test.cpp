/*
 * Checks QtHost through what a user would see: the splash window's texts and progress bar, the
 * times passed to the entry transition's frame callback, and the result of the write question.
 * Each test makes its own host and drives it by direct calls. The write question blocks its
 * caller, so that test queues the answer on a timer before it asks.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/qt_host.h"
#include "ui/splash_window.h"

namespace smb3::ui {
namespace {

TEST(QtHostSplash, ShowsTheTextsAndDrawsTheBarFromTheProgressValue) {
    QtHost host;
    host.splashShow("Version 0.01, Build 24");
    ASSERT_NE(host.splash(), nullptr);
    EXPECT_EQ(host.splash()->titleText(), "The SMB3 Level Vintrope");
    EXPECT_EQ(host.splash()->versionText(), "Version 0.01, Build 24");
    EXPECT_EQ(host.splash()->bar().size(), QSize(200, 13));

    const QRgb dark = qRgb(0, 0, 128);
    const QRgb light = qRgb(192, 192, 255);
    struct Case {
        int value;
        int lastDark; // -1: none
    };
    // A pixel of bar for each 5,000; a bar drawn again covers a longer one.
    for (const Case c : {Case{500000, 99}, Case{4999, -1}, Case{1000000, 199}, Case{0, -1}}) {
        // At 5,000 a pixel, 500000 fills columns 0 to 99, so 99 is dark and 100 is light. 4999
        // falls short of the first pixel and leaves column 0 light.
        host.splashProgress(c.value);
        const QImage& bar = host.splash()->bar();
        for (int y : {0, 12}) {
            if (c.lastDark >= 0) {
                EXPECT_EQ(bar.pixel(c.lastDark, y), dark) << c.value;
            }
            // A full bar ends at column 199, so there is no column to its right to read.
            if (c.lastDark < 199) {
                EXPECT_EQ(bar.pixel(c.lastDark + 1, y), light) << c.value;
            }
        }
    }
    host.splashClose();
    EXPECT_EQ(host.splash(), nullptr);
}

TEST(QtHostTransition, DrawsFramesUpTo550Milliseconds) {
    QtHost host;
    std::vector<double> frames;
    host.playEntryTransition(550.0, [&](double e) { frames.push_back(e); });
    ASSERT_GE(frames.size(), 2u);
    EXPECT_GE(frames.front(), 0.0);
    EXPECT_LT(frames.front(), 550.0);
    // The last frame has to land exactly on the duration, not merely near it.
    EXPECT_EQ(frames.back(), 550.0);
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_LE(frames[i - 1], frames[i]);
}

// The question before Save writes into an image that fails the file check: Cancel is
// its default, so that Return writes nothing; only "Write anyway" writes.
TEST(QtHostConfirmWrite, CancelIsTheDefaultAndOnlyWriteAnywayWrites) {
    struct Case {
        const char* answer;
        bool writes;
    };
    for (const Case c : {Case{"Return", false}, Case{"Escape", false}, Case{"Write", true}}) {
        SCOPED_TRACE(c.answer);
        QtHost host;
        bool cancelIsDefault = false;
        // Queued before the call below, because confirmWrite returns only once the box is closed;
        // the timer fires while the box is waiting for its answer.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no question was asked";
                return;
            }
            cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel) &&
                              box->escapeButton() == box->button(QMessageBox::Cancel);
            const std::string answer = c.answer;
            if (answer == "Return")
                QTest::keyClick(box, Qt::Key_Return);
            else if (answer == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            for (QAbstractButton* b : box->buttons())
                if (answer == "Write" && b->text() == "&Write anyway")
                    b->click();
            // A box left open would keep confirmWrite from returning and hang the test, so it is
            // closed once the failure is recorded.
            if (box->isVisible()) {
                ADD_FAILURE() << "the question stayed open";
                box->reject();
            }
        });
        EXPECT_EQ(host.confirmWrite("Write to an unexpected image?", "It fails the check."),
                  c.writes);
        EXPECT_TRUE(cancelIsDefault);
    }
}

} // namespace
} // namespace smb3::ui

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "ui/font_list_reader.h"

namespace smb3::ui {
namespace {

// A font list that takes until the test lets it go. It gives up by itself after a long
// while, so that a reader that waits for it cannot hang the run.
struct SlowFonts {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool finished = false;

    void read() {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(20), [this] { return released; });
        finished = true;
        changed.notify_all();
    }
    void release() {
        std::unique_lock lock(mutex);
        released = true;
        changed.notify_all();
        changed.wait(lock, [this] { return finished; });
    }
    bool hasFinished() {
        std::lock_guard lock(mutex);
        return finished;
    }
};

TEST(FontListReader, EndsWithoutWaitingForAFontListStillBeingRead) {
    auto fonts = std::make_shared<SlowFonts>();
    {
        FontListReader reader([fonts] { fonts->read(); });
        EXPECT_FALSE(reader.done());
    } // the window closed and the application goes
    EXPECT_FALSE(fonts->hasFinished());
    fonts->release();
    EXPECT_TRUE(fonts->hasFinished());
}

TEST(FontListReader, SaysWhenTheListHasBeenRead) {
    auto fonts = std::make_shared<SlowFonts>();
    FontListReader reader([fonts] { fonts->read(); });
    EXPECT_FALSE(reader.done());
    fonts->release();
    while (!reader.done())
        std::this_thread::yield();
    EXPECT_TRUE(fonts->hasFinished());
}

} // namespace
} // namespace smb3::ui

#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace smb3::ui {

// Runs `read` (reading the system's font list) on a thread of its own that nothing
// ever waits for: on a machine with many fonts it may still run when the window has
// closed. `read` must own what it uses.
class FontListReader {
public:
    explicit FontListReader(std::function<void()> read);
    ~FontListReader() = default; // the thread is detached: no wait at exit
    FontListReader(const FontListReader&) = delete;
    FontListReader& operator=(const FontListReader&) = delete;

    // Whether `read` has returned.
    bool done() const { return m_done->load(); }

private:
    std::shared_ptr<std::atomic<bool>> m_done = std::make_shared<std::atomic<bool>>(false);
};

} // namespace smb3::ui

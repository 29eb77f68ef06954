/*
 * Starts a detached thread whose own share of the flag outlives the reader.
 */
#include "ui/font_list_reader.h"

#include <thread>

namespace smb3::ui {

FontListReader::FontListReader(std::function<void()> read) {
    std::thread([read = std::move(read), done = m_done] {
        read();
        done->store(true);
    }).detach();
}

} // namespace smb3::ui

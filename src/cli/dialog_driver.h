#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "window/dialog_model.h"

namespace smb3::cli {

// Runs the `dialog ...` commands of a replay script against an open modal dialog,
// reading script lines until the dialog finishes. A bad line ends the dialog by its
// close box and marks the session failed.
class DialogDriver {
public:
    // The next command line, its words and its number in the script.
    using LineSource =
        std::function<bool(std::vector<std::string>& words, std::string& line, int& number)>;

    DialogDriver(LineSource next, std::ostream& out, std::ostream& err)
        : m_next(std::move(next)), m_out(out), m_err(err) {}

    void run(window::DialogModel& dialog);
    bool failed() const { return m_failed; }

private:
    bool command(window::DialogModel& dialog, const std::vector<std::string>& w);
    bool set(window::DialogModel& dialog, const std::vector<std::string>& w);
    bool mouse(window::DialogModel& dialog, const std::vector<std::string>& w);
    bool press(window::DialogModel& dialog, const std::vector<std::string>& w);
    bool shot(const window::DialogModel& dialog, const std::vector<std::string>& w);
    bool fail(const std::string& message);
    void print(const window::DialogModel& dialog);

    LineSource m_next;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_failed = false;
};

} // namespace smb3::cli

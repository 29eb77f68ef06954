/*
 * Scans the words once from left to right and returns a message for the first fault, or an empty
 * string. Words with a dash are looked up in two tables of Qt option names, and a value that
 * belongs to such an option is skipped with it. What remains counts as an image name, and a second
 * one is a fault.
 */
#include "ui/command_line.h"

#include <algorithm>
#include <array>

#include "rom/short_text.h"

namespace smb3::ui {

namespace {

// The options QApplication and its platforms take out of a command line: those given a
// value (the next word, or after '='), and those that stand alone.
constexpr std::array<std::string_view, 21> kQtOptionsWithValue{"platform",
                                                               "platformpluginpath",
                                                               "platformtheme",
                                                               "plugin",
                                                               "qwindowgeometry",
                                                               "qwindowicon",
                                                               "qwindowtitle",
                                                               "session",
                                                               "style",
                                                               "stylesheet",
                                                               "display",
                                                               "geometry",
                                                               "title",
                                                               "name",
                                                               "visual",
                                                               "qmljsdebugger",
                                                               "font",
                                                               "fn",
                                                               "background",
                                                               "foreground",
                                                               "dialogs"};
constexpr std::array<std::string_view, 6> kQtFlags{"reverse", "widgetcount", "nograb",
                                                   "dograb",  "sync",        "testability"};

// The whole name must match, case included: "styles" is not "style".
bool listed(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The option's name without its dashes (Qt takes "-style" and "--style") and without
// a value after '='.
std::string_view optionName(std::string_view word, bool& hasValue) {
    // The word must start with a dash, which the caller has checked. A bare "--" leaves an empty
    // name, which is in neither table and so ends as an unknown option.
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    const size_t equals = word.find('=');
    hasValue = equals != std::string_view::npos;
    // Without '=' the position is npos and substr keeps the whole word; "-style=x" gives "style".
    return word.substr(0, equals);
}

} // namespace

std::string commandLineFault(std::span<const std::string_view> words) {
    int images = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // A lone "-" is too short to be an option and counts as an image name.
        if (word.size() > 1 && word.starts_with('-')) {
            bool hasValue = false;
            const std::string_view name = optionName(word, hasValue);
            if (listed(kQtOptionsWithValue, name)) {
                // Steps over the value in the next word. If the option comes last, the index
                // passes the end and the loop stops without a fault.
                i += hasValue ? 0 : 1;
                continue;
            }
            // A flag takes no value, so "-reverse=1" falls through to the unknown option message.
            if (listed(kQtFlags, name) && !hasValue)
                continue;
            return "unknown option '" + rom::shortened(word) + "'";
        }
        if (++images > 1)
            return "extra argument '" + rom::shortened(word) + "'";
    }
    return "";
}

} // namespace smb3::ui

/*
 * Lays out the command and editor tables as plain text for a terminal. The public functions join
 * usage lines, wrapped descriptions and two-column lists; wrapped() does the line breaking for all
 * of them, and hanging() builds on it for the columns. Each piece ends its own last line, so a
 * "\n" put between pieces makes a blank line.
 */
#include "usage/help_text.h"

#include <algorithm>

#include "usage/version.h"

namespace smb3::usage {

namespace {

// "  smb3cli NAME FORM", a line for each form of the command.
std::string usageLines(const Command& command) {
    std::string out;
    for (std::string_view form : command.forms)
        out += "  smb3cli " + std::string(command.name) + " " + std::string(form) + "\n";
    return out;
}

// A flag gives "--json", an option with a value "--world N". Both the width measurement and the
// printing use this, so they agree.
std::string optionHead(const Option& o) {
    return std::string(o.name) + (o.value.empty() ? "" : " " + std::string(o.value));
}

// "  HEAD  text ...": the text wrapped at `column`, the head in the first line's indent.
std::string hanging(const std::string& head, std::string_view text, size_t column) {
    // The first line starts with `column` blanks, and the head overwrites as many of them as it is
    // long. The head must therefore be shorter than column - 2, or it would run into the text.
    std::string out = wrapped(text, static_cast<int>(column));
    out.replace(2, head.size(), head);
    return out;
}

std::string optionLines(std::span<const Option> options) {
    // For info the widest head is "--world N", 9 characters, so the meanings start at column 13:
    // two blanks before the head and two after it.
    size_t widest = 0;
    for (const Option& o : options)
        widest = std::max(widest, optionHead(o).size());
    std::string out;
    for (const Option& o : options)
        out += hanging(optionHead(o), o.meaning, widest + 4);
    return out;
}

std::string exitStatusLines() {
    std::string out = "Exit status:\n";
    for (const ExitStatus& s : exitStatuses())
        out += hanging(std::to_string(s.code), s.meaning, 5);
    return out;
}

} // namespace

// Empty text still gives one line, the bare margin.
std::string wrapped(std::string_view text, int indent, int width) {
    const std::string margin(static_cast<size_t>(indent), ' ');
    std::string out, line = margin;
    size_t at = 0;
    while (at < text.size()) {
        // After the last word find() gives npos, which min() turns into the end of the text.
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        // The 1 is the blank before the word, so a line may be exactly `width` long, margin
        // included. The first test keeps a word that is too long by itself from leaving an empty
        // line before it; it is not split.
        if (line.size() > margin.size() &&
            line.size() + 1 + word.size() > static_cast<size_t>(width)) {
            out += line + "\n";
            line = margin;
        }
        if (line.size() > margin.size())
            line += ' ';
        line += word;
        at = end + 1;
    }
    return out + line + "\n";
}

std::string versionLine(std::string_view program) {
    return std::string(program) + " " + kProgramVersion;
}

std::string programHelp() {
    std::string out = versionLine("smb3cli") +
                      ": the command line of the SMB3 level and world map editor\n\nUsage:\n";
    for (const Command& c : commands())
        out += usageLines(c);
    out += "  smb3cli --help | -h\n  smb3cli --version\n\nCommands:\n";
    // Column 14 leaves three blanks after "make-demo", the longest name; a name of 12 characters
    // or more would touch its summary.
    for (const Command& c : commands())
        out += hanging(std::string(c.name), c.summary, 14);
    return out + "\n" + exitStatusLines() + "\n" +
           wrapped("Every command takes --help for its own usage and options. Every message on "
                   "standard error starts with \"smb3cli COMMAND: \". An image that fails the "
                   "file check (no iNES header, or not 393,232 bytes long) is refused unless "
                   "--force is given.",
                   0);
}

std::string commandHelp(const Command& command) {
    std::string out = "Usage:\n" + usageLines(command);
    out += "\n" + wrapped(command.description, 0);
    // make-demo, replay and help have no options and get no heading.
    if (!command.options.empty())
        out += "\nOptions:\n" + optionLines(command.options);
    return out;
}

std::string editorHelp() {
    const EditorUsage& e = editorUsage();
    std::string out = versionLine("smb3edit") + ": the SMB3 level and world map editor\n\nUsage:\n";
    for (std::string_view form : e.forms)
        out += "  smb3edit " + std::string(form) + "\n";
    out += "\n" + wrapped(e.description, 0) + "\nOptions:\n" + optionLines(e.options);
    return out;
}

} // namespace smb3::usage

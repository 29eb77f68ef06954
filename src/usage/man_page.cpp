/*
 * Builds the two manual pages as roff source from the command table, the exit statuses and the
 * editor usage. Small helpers each return one run of macro lines, and the two public functions
 * join them under their section headings. A macro counts only at the start of a line, so every
 * piece must end in a line break; roff() adds none, and its callers do.
 */
#include "usage/man_page.h"

#include "usage/command_table.h"
#include "usage/version.h"

namespace smb3::usage {

namespace {

// Text as roff shows it literally: backslashes and hyphens escaped, a leading dot or
// quote kept from reading as a request.
std::string roff(std::string_view text) {
    // "--force" becomes "\-\-force", which keeps the hyphens as typed when a reader copies the
    // option from the page.
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // \& prints nothing but moves the dot or quote off the start of the line: ".bps" becomes
    // "\&.bps". It goes in after the loop, which would otherwise escape its backslash. Only the
    // start of the whole text is guarded, so the text must hold no line breaks.
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

// The fields of .TH go by position: title, section, date, source, manual. The empty date has to
// stay so that the last two keep their places.
std::string heading(std::string_view title, std::string_view program) {
    return ".TH " + std::string(title) + " 1 \"\" \"" + std::string(program) + " " +
           kProgramVersion + "\" \"User Commands\"\n";
}

// .TP takes the next line as the tag and sets the text after it indented, so the meaning must
// start on a line of its own.
std::string optionItems(std::span<const Option> options) {
    std::string out;
    for (const Option& o : options)
        out += ".TP\n.B " + roff(o.name) + (o.value.empty() ? "" : " " + roff(o.value)) + "\n" +
               roff(o.meaning) + "\n";
    return out;
}

// The name is bold through .B and the form follows on a plain line. .br ends the entry, as roff
// would otherwise run the forms together into one paragraph.
std::string synopsis() {
    std::string out = ".SH SYNOPSIS\n";
    for (const Command& c : commands())
        for (std::string_view form : c.forms)
            out += ".B smb3cli " + roff(c.name) + "\n" + roff(form) + "\n.br\n";
    return out + ".B smb3cli \\-\\-help\n.br\n.B smb3cli \\-\\-version\n";
}

std::string commandItems() {
    std::string out = ".SH COMMANDS\n";
    for (const Command& c : commands()) {
        // The first form opens the entry with .TP, and further ones add tags to it with .TQ. So
        // the three forms of free stand above one description.
        for (size_t k = 0; k < c.forms.size(); ++k)
            out += std::string(k == 0 ? ".TP\n" : ".TQ\n") + ".B smb3cli " + roff(c.name) + " " +
                   roff(c.forms[k]) + "\n";
        out += roff(c.description) + "\n";
        // .RS and .RE indent the options under their command and must stay paired, or all that
        // follows would be shifted.
        if (!c.options.empty())
            out += ".RS\n" + optionItems(c.options) + ".RE\n";
    }
    return out;
}

std::string exitStatusItems() {
    std::string out = ".SH EXIT STATUS\n";
    for (const ExitStatus& s : exitStatuses())
        out += ".TP\n.B " + std::to_string(s.code) + "\n" + roff(s.meaning) + "\n";
    return out;
}

} // namespace

// The sections on the environment and related pages are written out here, while the commands and
// exit statuses come from the tables.
std::string cliManPage() {
    return heading("SMB3CLI", "smb3cli") +
           ".SH NAME\nsmb3cli \\- the command line of the SMB3 level and world map editor\n" +
           synopsis() + ".SH DESCRIPTION\n" +
           roff("smb3cli works on iNES images of Super Mario Bros. 3 without a window: it makes "
                "a demo image, prints and draws worlds and levels, replays scripted editor "
                "sessions, makes and applies patches, exports worlds and levels as JSON text "
                "and imports them back, and shows and marks the free bytes of each bank. "
                "Every write lands whole or not at all. An image "
                "that fails the file check (no iNES header, or not 393,232 bytes long) is "
                "refused unless --force is given. Every message on standard error starts with "
                "\"smb3cli COMMAND: \". Every command takes --help (or -h) for its usage.") +
           "\n" + commandItems() + exitStatusItems() +
           ".SH ENVIRONMENT\n.TP\n.B XDG_CONFIG_HOME\n" +
           roff("The folder of the settings file Tarnek.ini that replay reads ($HOME/.config "
                "when unset).") +
           "\n.SH SEE ALSO\n.BR smb3edit (1);\n" +
           roff("docs/replay.md, docs/json.md and docs/first-hack.md in the editor's sources.") +
           "\n";
}

std::string editorManPage() {
    const EditorUsage& e = editorUsage();
    std::string out = heading("SMB3EDIT", "smb3edit") +
                      ".SH NAME\nsmb3edit \\- the SMB3 level and world map editor\n.SH SYNOPSIS\n";
    // As in the smb3cli synopsis, each form gets a line of its own through .br.
    for (std::string_view form : e.forms)
        out += ".B smb3edit\n" + roff(form) + "\n.br\n";
    return out + ".SH DESCRIPTION\n" + roff(e.description) + "\n.SH OPTIONS\n" +
           optionItems(e.options) + ".SH FILES\n.TP\n.I $XDG_CONFIG_HOME/Tarnek.ini\n" +
           roff("The settings: the last images opened, the options and the window's size "
                "($HOME/.config when XDG_CONFIG_HOME is unset).") +
           "\n.SH SEE ALSO\n.BR smb3cli (1)\n";
}

} // namespace smb3::usage

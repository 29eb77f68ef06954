/*
 * Drives an Editor from a script, with a ReplayHost at its side, and prints the state the script
 * asks for. runReplay builds the two; runSession starts the editor on the image, then takes lines
 * from a LineReader and gives the words of each to Session::run, which finds the method by the
 * first word. The DialogDriver draws on the same LineReader, so a dialog opened by a command uses
 * up lines that follow it. The first bad command ends the run with status 1, and a script that
 * runs out before the editor is closed is ended with Quit.
 */
#include "cli/replay.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/palette_replay.h"
#include "cli/replay_host.h"
#include "cli/script_numbers.h"
#include "gfx/png_writer.h"
#include "rom/short_text.h"
#include "shell/editor.h"
#include "shell/profile_file.h"

namespace smb3::cli {

namespace {

// Shows a label text on one line: line feeds as \n, carriage returns as \r.
std::string escapeBreaks(const std::string& text) {
    // A backslash already in the text is not doubled, so the result is for reading and comparing,
    // not for turning back into the label.
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

void printMenuItems(std::ostream& out, const std::vector<shell::MenuItem>& items) {
    for (const auto& item : items) {
        // A hidden item is skipped together with its whole submenu, because the recursion below is
        // not reached for it.
        if (item.isSeparator() || !item.visible)
            continue;
        out << item.name << ": " << item.caption << " | enabled " << item.enabled << " | checked "
            << item.checked << "\n";
        printMenuItems(out, item.submenu);
    }
}

// Every visible menu item, submenus after their item.
void printMenus(std::ostream& out, shell::Editor& e) {
    for (const auto& menu : e.menus())
        printMenuItems(out, menu.items);
}

void printSpace(std::ostream& out, shell::Editor& e) {
    for (const std::string& line : e.spaceLines())
        out << "space: " << line << "\n";
}

// The four labels beside the view, "t0: " to "t3: ".
void printPanel(std::ostream& out, shell::Editor& e) {
    for (int i = 0; i < 4; ++i)
        out << "t" << i << ": " << escapeBreaks(e.panel()[i]) << "\n";
}

void printOverview(std::ostream& out, shell::Editor& e) {
    const edit::OverviewModel& o = e.overview();
    out << "overview: visible " << int(e.overviewShown()) << " | scale " << o.scale() << " | width "
        << o.width() << " | height " << o.height() << "\n";
}

void printMapTool(std::ostream& out, shell::Editor& e) {
    out << "mapToolTile: " << int(e.mapTool().mapToolTile) << "\n"
        << "mapToolMode: " << int(e.mapTool().mapToolMode) << "\n"
        << "toolVisible: " << int(e.mapTool().visible) << "\n";
}

// Carries out the script's commands one at a time. It holds references only, so the editor, the
// host and both streams must outlive it. A command that returns false has already printed the
// reason through fail. m_finished is set by menu and close and tells runSession to read no
// further.
class Session {
public:
    Session(shell::Editor& editor, ReplayHost& host, std::ostream& out, std::ostream& err)
        : m_editor(editor), m_host(host), m_out(out), m_err(err) {}

    // Runs one command line; false with a message on a bad command.
    using Words = std::vector<std::string>;
    bool run(const Words& w);
    bool finished() const { return m_finished; }

private:
    bool fail(const std::string& message) {
        m_err << "smb3cli replay: " << message << "\n";
        return false;
    }
    // The coordinates w[at] and w[at + 1]; false (said) for words that are no finite
    // numbers.
    bool coordinates(const Words& w, size_t at, double& x, double& y);
    bool key(const Words& w);
    enum class Mouse { Down, Move, Up };
    bool mouse(const Words& w, Mouse what);
    bool down(const Words& w) { return mouse(w, Mouse::Down); }
    bool move(const Words& w) { return mouse(w, Mouse::Move); }
    bool up(const Words& w) { return mouse(w, Mouse::Up); }
    bool menu(const Words& w);
    bool menuOpen(const Words& w);
    bool close(const Words& w);
    bool button(const Words& w);
    bool file(const Words& w);
    bool shot(const Words& w);
    bool wheel(const std::vector<std::string>& w);
    bool answer(const std::vector<std::string>& w);
    bool tool(const std::vector<std::string>& w);
    bool view(const Words& w);
    bool overview(const Words& w);
    bool free(const Words& w);
    bool print(const Words& w);
    // print WORD for a word that names a part of the window (the panel, the menus, the
    // space map, ...); false for any other word.
    bool printPart(const std::string& what);
    bool printTooltip(const std::string& name);
    bool printStateValue(const Words& w);
    bool palette(const Words& w) {
        std::string error;
        // fail runs only when paletteCommand returned false, and error has been set by then.
        return paletteCommand(m_editor, w, error) || fail(error);
    }
    bool clipboard(const Words& w) {
        clipboardCommand(m_host, w);
        return true;
    }
    void printKeys();

    shell::Editor& m_editor;
    ReplayHost& m_host;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_finished = false;
};

// Callers check the number of words first, because w[at] and w[at + 1] are read here without a
// test. The message starts with w[0], so it names the command that was given the bad number.
bool Session::coordinates(const Words& w, size_t at, double& x, double& y) {
    std::string why;
    if (!parseCoordinate(w[at], x, why) || !parseCoordinate(w[at + 1], y, why))
        return fail(w[0] + ": " + why);
    return true;
}

// Shared by down, move and up, which differ only in the editor call at the end. `down 1 0 40 24`
// presses button 1 with shift 0 at x 40, y 24.
bool Session::mouse(const std::vector<std::string>& w, Mouse what) {
    long long button = 0, shift = 0;
    double x = 0, y = 0;
    if (w.size() != 5 || !parseInt(w[1], button) || !parseInt(w[2], shift))
        return fail(w[0] + " needs BUTTON SHIFT X Y");
    // coordinates has already printed the reason, so nothing is added here.
    if (!coordinates(w, 3, x, y))
        return false;
    const int b = static_cast<int>(button), s = static_cast<int>(shift);
    switch (what) {
    case Mouse::Down:
        m_editor.mouseDown(b, s, x, y);
        break;
    case Mouse::Move:
        m_editor.mouseMove(b, s, x, y);
        break;
    case Mouse::Up:
        m_editor.mouseUp(b, s, x, y);
        break;
    }
    return true;
}

bool Session::answer(const std::vector<std::string>& w) {
    // "write" is kept apart from kAnswerWords because it sets a switch of its own in the host
    // instead of an answer.
    if (w.size() == 2 && w[1] == "write") {
        m_host.setWriteAnyway();
        return true;
    }
    for (const auto& [word, answer] : kAnswerWords)
        if (w.size() == 2 && w[1] == word) {
            m_host.setAnswer(answer);
            return true;
        }
    return fail("answer needs save, discard, cancel or write");
}

bool Session::wheel(const std::vector<std::string>& w) {
    long long delta = 0, shift = 0;
    double x = 0, y = 0;
    if (w.size() != 5 || !parseInt(w[1], delta) || !parseInt(w[2], shift))
        return fail("wheel needs DELTA SHIFT X Y");
    if (!coordinates(w, 3, x, y))
        return false;
    // Tested before the cast to int, where a larger DELTA would turn into some other number,
    // possibly with the opposite sign.
    if (delta < INT_MIN || delta > INT_MAX)
        return fail("wheel: DELTA '" + rom::shortened(w[1]) + "' is out of range");
    m_editor.wheel(static_cast<int>(delta), static_cast<int>(shift), x, y);
    return true;
}

bool Session::tool(const std::vector<std::string>& w) {
    // Fetched again for each command, as the window can be opened or closed between two lines of
    // the script.
    dialogs::MapToolModel* window = m_editor.mapToolWindow();
    if (!window)
        return fail("the map tool window is not shown");
    // A missing word becomes an empty one, which matches no branch, so `tool` alone ends in the
    // message that lists the forms.
    const std::string what = w.size() >= 2 ? w[1] : "";
    // The word count is part of each condition, so a known word with too few or too many arguments
    // also reaches that message.
    if ((what == "down" || what == "move") && w.size() == 5) {
        long long button = 0;
        double x = 0, y = 0;
        if (!parseInt(w[2], button))
            return fail("tool " + what + " needs BUTTON X Y");
        if (!coordinates(w, 3, x, y))
            return false;
        // The last argument tells a press (true) from a move (false).
        window->mouse("Map", static_cast<int>(button), x, y, what == "down");
    } else if (what == "button" && w.size() == 3 && (w[2] == "Draw" || w[2] == "ReplaceAll")) {
        window->changed(w[2]);
    } else if (what == "close" && w.size() == 2) {
        m_editor.closeMapToolWindow();
    } else if (what == "shot" && w.size() == 3) {
        std::string why;
        if (!gfx::writeImageFile(window->palette(), w[2], &why))
            return fail("can't write '" + w[2] + "': " + why);
    } else {
        return fail("tool needs down|move BUTTON X Y, button Draw|ReplaceAll, close or shot FILE");
    }
    return true;
}

bool Session::view(const Words& w) {
    long long columns = 0, rows = 0;
    if (w.size() != 3 || !parseInt(w[1], columns) || !parseInt(w[2], rows))
        return fail("view needs COLUMNS ROWS");
    // The limit is applied while the value is still a long long, so that a huge number can't wrap
    // in the cast: 5000 becomes 1000 and -3 becomes 0.
    const auto limited = [](long long v) { return static_cast<int>(std::clamp(v, 0LL, 1000LL)); };
    m_editor.setViewSize(limited(columns), limited(rows));
    return true;
}

bool Session::overview(const Words& w) {
    double x = 0, y = 0;
    if (w.size() != 4 || w[1] != "down")
        return fail("overview needs down X Y");
    if (!coordinates(w, 2, x, y))
        return false;
    // Checked after the words, so a bad number is reported first even when the overview is hidden.
    if (!m_editor.overviewShown())
        return fail("the overview is not shown");
    m_editor.overviewPress(x, y);
    return true;
}

// free add FROM TO, free remove FROM TO: the free-space file changed as the Free space
// window changes it.
bool Session::free(const Words& w) {
    // Both stay empty unless there are exactly four words.
    std::optional<int32_t> from, to;
    if (w.size() == 4) {
        from = offsetValue(w[2]);
        to = offsetValue(w[3]);
    }
    // The order matters: w[1] is read only once from and to are both set, which proves that w has
    // four words. One test so covers a wrong count, a bad offset and a word other than add or
    // remove.
    if (!from || !to || (w[1] != "add" && w[1] != "remove"))
        return fail("free needs add FROM TO or remove FROM TO (file offsets in hex)");
    m_editor.editFreeMarks(w[1] == "add" ? space::FreeEdit::Mark : space::FreeEdit::Unmark,
                           {{*from, *to}});
    return true;
}

bool Session::print(const Words& w) {
    if (w.size() < 2)
        return fail("print needs a NAME");
    // The parts of the window are tried first, so they win over a state value of the same name.
    // Only a lone name is tried as a part: `print panel 1` goes on to printStateValue with index
    // 1.
    if (w.size() == 2 && printPart(w[1]))
        return true;
    if (w.size() == 3 && w[1] == "tooltip")
        return printTooltip(w[2]);
    return printStateValue(w);
}

// Names not listed here are left to printPaletteParts. Its false means the word names no part at
// all, and print then tries it as a state value.
bool Session::printPart(const std::string& what) {
    if (what == "caption")
        m_out << "caption: " << m_editor.caption() << "\n";
    else if (what == "mode")
        m_out << "mode: " << m_editor.mode() << "\n";
    else if (what == "status")
        m_out << "status: " << m_host.statusNote() << "\n";
    else if (what == "panel")
        printPanel(m_out, m_editor);
    else if (what == "menu")
        printMenus(m_out, m_editor);
    else if (what == "keys")
        printKeys();
    else if (what == "space")
        printSpace(m_out, m_editor);
    else if (what == "overview")
        printOverview(m_out, m_editor);
    else if (what == "tool")
        printMapTool(m_out, m_editor);
    else
        return printPaletteParts(m_editor, what, m_out);
    return true;
}

bool Session::printTooltip(const std::string& name) {
    const shell::MenuItem* item = shell::findMenuItem(m_editor.menus(), name);
    // A separator is treated as if no item had that name.
    if (!item || item->isSeparator())
        return fail("print tooltip: no menu item is named '" + rom::shortened(name) + "'");
    m_out << "tooltip: " << item->tooltip << "\n";
    return true;
}

// print NAME [I [J]]: a named value of the editor's state.
bool Session::printStateValue(const Words& w) {
    const std::string& what = w[1];
    std::vector<int> index;
    // Each word after the name is one index: `print NAME 3 5` builds the list 3, 5 and prints
    // "NAME[3][5]: VALUE". Their number is not limited here; stateValue turns down a name or index
    // it doesn't know by returning no value.
    for (size_t k = 2; k < w.size(); ++k) {
        long long v = 0;
        if (!parseInt(w[k], v))
            return fail("print " + rom::shortened(what) + ": index '" + rom::shortened(w[k]) +
                        "' is not a number");
        index.push_back(static_cast<int>(v));
    }
    const auto value = m_editor.stateValue(what, index);
    if (!value)
        return fail("print: unknown name or index '" + rom::shortened(what) + "'");
    m_out << what;
    for (int i : index)
        m_out << "[" << i << "]";
    m_out << ": " << *value << "\n";
    return true;
}

// Whether the keys window is shown, then its text a line at a time.
void Session::printKeys() {
    m_out << "keysVisible: " << int(m_editor.keysWindowShown()) << "\n";
    // A hidden window prints just "keysVisible: 0", and its text is not asked for.
    if (!m_editor.keysWindowShown())
        return;
    std::istringstream text(m_editor.keysWindowText());
    for (std::string line; std::getline(text, line);)
        m_out << "keys: " << line << "\n";
}

bool Session::key(const Words& w) {
    long long code = 0, shift = 0;
    // The size tests come first, so w[1] and w[2] are read only when they exist. Without SHIFT the
    // value stays 0.
    if (w.size() < 2 || w.size() > 3 || !parseInt(w[1], code) ||
        (w.size() == 3 && !parseInt(w[2], shift)))
        return fail("key needs CODE [SHIFT]");
    m_editor.keyDown(static_cast<int>(code), static_cast<int>(shift));
    return true;
}

bool Session::menu(const Words& w) {
    if (w.size() != 2)
        return fail("menu needs the internal NAME of a menu item");
    if (!m_editor.menuCommand(w[1]))
        return fail("menu: no menu item is named '" + rom::shortened(w[1]) + "'");
    // Read after each successful menu command, since the item may have been the one that quits.
    // Once it is true, runSession reads no more lines and sends no Quit of its own.
    m_finished = m_editor.quitRequested();
    return true;
}

bool Session::menuOpen(const Words& w) {
    if (w.size() != 2 || w[1] != "Levels")
        return fail("menuopen knows only Levels");
    m_editor.openLevelsMenu();
    return true;
}

bool Session::close(const Words& w) {
    if (w.size() != 1)
        return fail("close takes no arguments");
    m_finished = m_editor.close(); // Cancel keeps the window open
    return true;
}

bool Session::button(const Words& w) {
    if (w.size() != 2 || (w[1] != "Reload" && w[1] != "Save"))
        return fail("button needs Reload or Save");
    if (w[1] == "Save")
        m_editor.save();
    else
        m_editor.reload();
    return true;
}

bool Session::file(const Words& w) {
    if (w.size() < 2)
        return fail("file needs PATH");
    // The line was split at blanks, so the path is joined again: `file my roms/a.nes` gives "my
    // roms/a.nes" without quotes. Several blanks in a row come out as one.
    std::string path = w[1];
    for (size_t k = 2; k < w.size(); ++k)
        path += " " + w[k];
    m_host.setChosenFile(path);
    return true;
}

bool Session::shot(const Words& w) {
    // Unlike `file`, this takes exactly one word, so FILE can't contain a blank.
    if (w.size() != 2)
        return fail("shot needs FILE");
    std::string why;
    if (!gfx::writeImageFile(m_editor.view(), w[1], &why))
        return fail("can't write '" + w[1] + "': " + why);
    return true;
}

// w must hold at least one word, as w[0] is read without a test. LineReader::next returns true
// only for such lines.
bool Session::run(const Words& w) {
    using Command = bool (Session::*)(const Words&);
    // Every entry must have the same signature. That is why down, move and up exist as methods of
    // their own: mouse needs a second argument that the table can't give. A new command needs its
    // method and a line here.
    static const std::pair<std::string_view, Command> kCommands[] = {
        {"key", &Session::key},           {"down", &Session::down},
        {"move", &Session::move},         {"up", &Session::up},
        {"wheel", &Session::wheel},       {"menu", &Session::menu},
        {"menuopen", &Session::menuOpen}, {"close", &Session::close},
        {"answer", &Session::answer},     {"button", &Session::button},
        {"file", &Session::file},         {"print", &Session::print},
        {"tool", &Session::tool},         {"shot", &Session::shot},
        {"view", &Session::view},         {"overview", &Session::overview},
        {"palette", &Session::palette},   {"clipboard", &Session::clipboard},
        {"free", &Session::free},
    };
    for (const auto& [name, command] : kCommands)
        if (w[0] == name)
            return (this->*command)(w);
    return fail("unknown command '" + rom::shortened(w[0]) + "'");
}

// The script's command lines, blank lines and comments skipped.
class LineReader {
public:
    explicit LineReader(std::istream& in) : m_in(in) {}
    // On true, w holds the words and line the text they came from, which runSession quotes when
    // the command fails.
    bool next(std::vector<std::string>& w, std::string& line) {
        while (std::getline(m_in, line)) {
            // Skipped lines are counted too, so the number in a message is the line's place in the
            // whole script.
            ++m_number;
            // getline removes only the line feed, so a script with CR LF line ends would otherwise
            // keep the carriage return in the line that messages quote.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            w = scriptWords(line);
            // A word from scriptWords has at least one character, so w[0][0] exists once w is not
            // empty. Only a # at the start of the first word makes a comment; later in the line it
            // is part of an ordinary word.
            if (!w.empty() && w[0][0] != '#')
                return true;
        }
        return false;
    }
    int number() const { return m_number; }

private:
    std::istream& m_in;
    int m_number = 0;
};

int runSession(shell::Editor& editor, ReplayHost& host, const std::string& romPath,
               std::istream& script, std::ostream& out, std::ostream& err) {
    // A refused image ends the run before the loop has taken any command from the script.
    if (!editor.startup(romPath)) {
        err << "smb3cli replay: the ROM image '" << romPath << "' was refused at start-up\n";
        return 1;
    }
    Session session(editor, host, out, err);
    LineReader lines(script);
    // The driver gets its lines through the reader used by the loop below, so a line goes either
    // to a dialog or to the session, not to both. The function refers to lines, which therefore
    // has to be declared before the driver.
    DialogDriver dialogs(
        [&](std::vector<std::string>& w, std::string& l, int& number) {
            const bool got = lines.next(w, l);
            number = lines.number();
            return got;
        },
        out, err);
    host.setDialogDriver(&dialogs);
    std::vector<std::string> w;
    std::string line;
    // finished() is tested first, so no line is taken from the script after the editor has closed.
    while (!session.finished() && lines.next(w, line)) {
        // A dialog this line opens reads the lines after it.
        const int number = lines.number();
        // dialogs.failed() catches a fault in a line that a dialog read, which the command's own
        // result need not show. The message gives the line that opened the dialog, as number was
        // taken before the run; the reader may be several lines further on by now.
        if (!session.run(w) || dialogs.failed()) {
            err << "smb3cli replay: at line " << number << ": " << rom::shortened(line) << "\n";
            return 1;
        }
    }
    // Here the script has run out, so a dialog that Quit opens finds no more lines to read.
    if (!session.finished())
        editor.menuCommand("Quit"); // the end of the script is "&Quit": it asks too
    // Refused writes are judged at the end: one alone doesn't stop the loop, but it turns the
    // status into 1. A count of 1 prints "1 write was refused", a count of 3 "3 writes were
    // refused".
    if (const int refused = host.refusedWrites()) {
        err << "smb3cli replay: " << refused << (refused == 1 ? " write was" : " writes were")
            << " refused\n";
        return 1;
    }
    return 0;
}

} // namespace

// Splits at white space, so tabs and runs of blanks leave no empty words and a blank line gives an
// empty list. There is no quoting: a word can't contain a blank, and a command that needs one has
// to join words again.
std::vector<std::string> scriptWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

int runReplay(const std::string& romPath, std::istream& script, std::ostream& out,
              std::ostream& err, std::shared_ptr<const shell::ConstantTables> constants) {
    // The editor is given the host by reference, so the host is declared first and is destroyed
    // after it.
    ReplayHost host(out, err);
    shell::Editor editor(host, shell::settingsFolder(), std::move(constants));
    return runSession(editor, host, romPath, script, out, err);
}

} // namespace smb3::cli

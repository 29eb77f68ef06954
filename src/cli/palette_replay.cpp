/*
 * Carries out the replay commands for the palette and the clipboard and prints the state they work
 * on. paletteCommand checks the words against the editing mode before it hands the choice to the
 * editor, and clipboardCommand fills the host's clipboard. printPaletteParts reads the same editor
 * and host back as text lines, so a script can set something and then show it.
 */
#include "cli/palette_replay.h"

#include <sstream>

#include "rom/hex.h"

namespace smb3::cli {

namespace {

// value is written only on success; an empty text is a failure, not 0.
bool hexByte(const std::string& text, int& value) {
    const auto v = rom::parseDigits(text, 16, 2);
    if (!v || text.empty())
        return false;
    value = static_cast<int>(*v);
    return true;
}

void printPalette(shell::Editor& e, std::ostream& out) {
    const levelview::PlaceKind& k = e.levelView().placing;
    const bool enemies = e.mode() == game::kEnemyEditingMode;
    out << "palette: visible " << (e.objectPalette() ? 1 : 0) << " | chosen ";
    // An enemy is shown by its type alone, an object by bank and type, as `palette pick` takes
    // them in that mode.
    if (!k.active)
        out << "none";
    else if (enemies)
        out << rom::hexPadded(k.type, 2);
    else
        out << int(k.bank) << " " << rom::hexPadded(k.type, 2);
    out << "\n";
    // The choice above is printed even while the palette is hidden; its entries are not.
    if (!e.objectPalette())
        return;
    for (const levelview::PaletteEntry* entry : e.paletteEntries())
        out << "entry: " << entry->label << "\n";
}

void printSelection(shell::Editor& e, std::ostream& out) {
    const level::LevelState& l = e.level();
    out << "selection:";
    // In a map mode the line stays at "selection:" with no numbers.
    if (!game::isMapMode(e.mode())) {
        const bool enemies = e.mode() == game::kEnemyEditingMode;
        const auto picked = enemies ? l.enemySelection.indices(l.enemies.size())
                                    : l.objectSelection.indices(l.objects.size());
        for (int i : picked)
            out << " " << i;
    }
    out << "\n";
}

} // namespace

bool paletteCommand(shell::Editor& editor, const std::vector<std::string>& w, std::string& error) {
    const bool enemies = editor.mode() == game::kEnemyEditingMode;
    int bank = 0, type = 0;
    if (w.size() == 2 && w[1] == "none") {
        editor.stopPlacing();
        return true;
    }
    if (w.size() == 3 && w[1] == "length" && hexByte(w[2], type)) {
        editor.setPlaceLength(type);
        return true;
    }
    // A type for which endsEnemyList holds is not taken and falls through to the error.
    if (w.size() == 3 && w[1] == "pick" && enemies && hexByte(w[2], type) &&
        !level::endsEnemyList(type)) {
        editor.choosePlaceKind(0, type);
        return true;
    }
    // The bank is read as hex but must be below 8: `palette pick 7 2A` is taken, `palette pick 8
    // 2A` is an error.
    if (w.size() == 4 && w[1] == "pick" && !enemies && hexByte(w[2], bank) && bank < 8 &&
        hexByte(w[3], type)) {
        editor.choosePlaceKind(bank, type);
        return true;
    }
    error = "palette needs pick BANK TYPE (Object Editing), pick TYPE (Enemy Editing), "
            "length NN or none";
    return false;
}

void clipboardCommand(shell::Host& host, const std::vector<std::string>& w) {
    std::string text;
    for (size_t k = 1; k < w.size(); ++k)
        text += (k > 1 ? " " : "") + w[k];
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by n is replaced, and the extra ++i steps over that n. A
        // backslash before another character, or at the very end, stays as written.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    host.setClipboardText(out);
}

bool printPaletteParts(shell::Editor& editor, const std::string& what, std::ostream& out) {
    if (what == "palette") {
        printPalette(editor, out);
        return true;
    }
    if (what == "selection") {
        printSelection(editor, out);
        return true;
    }
    if (what == "clipboard") {
        // An empty clipboard prints no line at all, and a line break at the end of the text adds
        // no empty one.
        std::istringstream text(editor.host().clipboardText());
        for (std::string line; std::getline(text, line);)
            out << "clipboard: " << line << "\n";
        return true;
    }
    return false;
}

} // namespace smb3::cli

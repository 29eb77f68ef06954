/*
 * Runs the object palette and the kind that a click in the level places. The handlers change
 * m_window.palette or levelView.placing and then tell the host through paletteChanged.
 * syncObjectPalette rebuilds the entry list only when something it depends on has changed, so it
 * can be called freely.
 */
#include "shell/editor.h"

// The object palette window and the kind a click in the level places.
namespace smb3::shell {

void Editor::paletteChanged() {
    m_host.objectPaletteChanged();
}

void Editor::toggleObjectPalette() {
    MenuItem* item = findMenuItem(m_window.menus, "objpalette");
    item->checked = !item->checked;
    m_window.palette.visible = item->checked;
    // Comes after the visible flag is set, since a hidden palette isn't rebuilt.
    syncObjectPalette();
    paletteChanged();
}

void Editor::closeObjectPalette() {
    findMenuItem(m_window.menus, "objpalette")->checked = false;
    m_window.palette.visible = false;
    paletteChanged();
}

void Editor::choosePlaceKind(int bank, int type) {
    levelview::PlaceKind& k = m_window.levelView.placing;
    if (game::isMapMode(m_window.mode))
        return;
    // Enemies have no bank, so it is stored as 0 and can't upset the comparison below.
    const levelview::PlaceKind chosen{true, static_cast<uint8_t>(enemiesOnScreen() ? 0 : bank),
                                      static_cast<uint8_t>(type),
                                      static_cast<uint8_t>(m_window.palette.length)};
    // Choosing the active kind again switches placing off. The length isn't compared.
    const bool same = k.active && k.bank == chosen.bank && k.type == chosen.type;
    k = same ? levelview::PlaceKind{} : chosen;
    // Marks the mode as seen; otherwise the next syncObjectPalette after a mode change would clear
    // the kind just chosen.
    m_window.paletteMode = m_window.mode;
    afterEvent();
    paletteChanged();
}

void Editor::setPlaceLength(int length) {
    // Kept to one byte: 0x105 becomes 5.
    m_window.palette.length = length & 0xFF;
    m_window.levelView.placing.length = static_cast<uint8_t>(m_window.palette.length);
    syncObjectPalette();
    paletteChanged();
}

void Editor::setPaletteSize(int sizeDigit) {
    m_window.palette.sizeDigit = sizeDigit & 15;
    syncObjectPalette();
    paletteChanged();
}

void Editor::setPaletteFilter(const std::string& filter) {
    m_window.palette.filter = filter;
    // No rebuild is needed, because paletteEntries applies the filter on each call.
    paletteChanged();
}

void Editor::stopPlacing() {
    m_window.levelView.placing = {};
    afterEvent();
    paletteChanged();
}

std::vector<const levelview::PaletteEntry*> Editor::paletteEntries() const {
    return levelview::filterEntries(m_window.palette.entries, m_window.palette.filter);
}

// After every event: a new mode stops placing and shows or hides the palette (hidden
// in the map modes); a shown palette follows the level, its object set and the mode.
void Editor::syncObjectPalette() {
    if (m_window.mode != m_window.paletteMode) {
        m_window.paletteMode = m_window.mode;
        m_window.levelView.placing = {};
        paletteChanged();
    }
    ObjectPaletteState& p = m_window.palette;
    if (!p.visible || game::isMapMode(m_window.mode))
        return;
    const level::LevelState& l = m_doc.level();
    // The key gathers what the entries are built from. The header bytes are part of it, so editing
    // the header refreshes the list as well.
    std::vector<int> key = {m_window.mode, l.objectSet, l.headerOfs, p.sizeDigit, p.length};
    key.insert(key.end(), l.header.begin(), l.header.end());
    if (key == p.builtFor)
        return;
    p.builtFor = key;
    if (enemiesOnScreen()) {
        p.entries = levelview::enemyPaletteEntries(m_tables.enemyNames);
    } else {
        p.entries = levelview::objectPaletteEntries(levelDrawInput(l), m_window.view.background(),
                                                    p.sizeDigit, p.length);
    }
    paletteChanged();
}

} // namespace smb3::shell

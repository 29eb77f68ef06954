/*
 * Changes colours in the caller's palette sets by painting a picked NES colour onto slots of the
 * shown palettes. The scroll bar chooses the set and the two lists choose the level and enemy
 * palette within it; set(), levelPalette() and enemyPalette() turn those controls into indices for
 * drawing and editing alike. A click goes through mouse() to pick() or setSlot(), and setSlot()
 * writes to m_sets at once and redraws the grid. The dialog keeps no copy of the old colours, so
 * undoing edits is up to the cancel callback.
 */
#include "dialogs/palette_dialog.h"

#include <algorithm>

#include "game/header_fields.h"
#include "game/object_sets.h"
#include "game/view_size.h"
#include "rom/hex.h"

namespace smb3::dialogs {

namespace {

using window::ControlKind;

constexpr window::LayoutRow kLayout[] = {
    {"t11", ControlKind::Label, 8, 8, 73, 17, ""},
    {"HScroll1", ControlKind::ScrollBar, 80, 8, 201, 17, ""},
    {"t6", ControlKind::Label, 8, 88, 65, 17, "Level colors :"},
    {"List2", ControlKind::List, 80, 40, 57, 108, ""},
    {"pals0", ControlKind::Surface, 176, 64, 64, 64, ""},
    {"t8", ControlKind::Label, 8, 160, 73, 41, "Enemy colors :"},
    {"List3", ControlKind::List, 80, 152, 57, 56, ""},
    {"pals1", ControlKind::Surface, 176, 156, 64, 48, ""},
    {"Line1_0", ControlKind::Line, 8, 216, 272, 1, ""},
    {"t1", ControlKind::Label, 16, 232, 81, 17, "NES palette"},
    {"pals2", ControlKind::Surface, 16, 248, 256, 64, ""},
    {"Line1_1", ControlKind::Line, 8, 328, 272, 1, ""},
    {"OK", ControlKind::Button, 32, 336, 73, 25, "OK"},
    {"Cancel", ControlKind::Button, 176, 336, 73, 25, "Cancel"},
};

// Modes 0 and 1 are the map modes with a world shown, 2 and 3 the level modes.
bool mapMode(int mode) {
    // Mode 4 is in neither group, so the constructor then leaves the set and both lists at their
    // initial values.
    return mode == 0 || mode == 1;
}
bool levelMode(int mode) {
    return mode == 2 || mode == 3;
}

// The position in the list is the palette number, which is what selection() returns.
std::vector<std::string> paletteItems(int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back("Palette " + std::to_string(i));
    return items;
}

} // namespace

// The palette sets are held by reference and must outlive the dialog; the NES colours are copied.
PaletteDialog::PaletteDialog(palette::PaletteSets& sets, const gfx::NesColours& nesColours,
                             const PaletteDialogStart& start, PaletteDialogActions actions)
    : m_sets(sets), m_nesColours(nesColours), m_actions(std::move(actions)) {
    setSize(286, 366);
    addLayout(kLayout);
    // Sets 0 to 15, with a large step moving by four.
    control("HScroll1").maximum = 15;
    control("HScroll1").largeStep = 4;
    control("List2").items = paletteItems(8);
    control("List3").items = paletteItems(4);
    control("pals0").surface = &m_levelGrid;
    control("pals1").surface = &m_enemyGrid;
    control("pals2").surface = &m_picker;

    m_pickedColour = 0;
    drawColourChoice();
    if (levelMode(start.mode))
        control("HScroll1").value = game::objectSetNumber(start.levelObjectSet);
    setChanged();
    if (mapMode(start.mode))
        control("List2").value = palette::worldPalette(start.curWorld);
    else if (levelMode(start.mode))
        control("List2").value =
            game::fieldOfByte(start.levelPaletteByte, game::HeaderField::LevelPalette);
    if (levelMode(start.mode))
        control("List3").value =
            game::fieldOfByte(start.levelPaletteByte, game::HeaderField::EnemyPalette);
    // setChanged() drew both grids before the lists had their starting palettes, so they are drawn
    // again with the right ones.
    drawLevelGrid();
    drawEnemyGrid();
}

// A list without a selection has a negative value and counts as entry 0, which keeps the array
// indices valid.
int PaletteDialog::selection(const std::string& name) const {
    return std::max(0, find(name)->value);
}

int PaletteDialog::set() const {
    return game::objectSetNumber(selection("HScroll1"));
}
int PaletteDialog::levelPalette() const {
    // The mask keeps the index within the eight level palettes of a set: 9 would become 1.
    return selection("List2") & 7;
}
int PaletteDialog::enemyPalette() const {
    // Same idea for the four enemy palettes of a set.
    return selection("List3") & 3;
}

void PaletteDialog::changed(const std::string& name) {
    if (name == "HScroll1")
        setChanged();
    else if (name == "List2")
        drawLevelGrid();
    else if (name == "List3")
        drawEnemyGrid();
}

// Both grids depend on the set, so both are redrawn; the palette numbers chosen in the lists carry
// over to the new set.
void PaletteDialog::setChanged() {
    control("t11").text = set() == 0 ? "World maps" : "Object set " + rom::hex(set());
    drawLevelGrid();
    drawEnemyGrid();
}

void PaletteDialog::drawLevelGrid() {
    const auto& pal =
        m_sets.levelPalettes[static_cast<size_t>(set())][static_cast<size_t>(levelPalette())];
    drawColourGrid(m_levelGrid, pal.data(), 4);
}

// Sub-palette 0 of an enemy palette is neither shown nor editable.
void PaletteDialog::drawEnemyGrid() {
    // Skipping four bytes makes grid row 0 show slots 4 to 7; setSlot() adds the same 4 when it
    // writes.
    const auto& pal =
        m_sets.enemyPalettes[static_cast<size_t>(set())][static_cast<size_t>(enemyPalette())];
    drawColourGrid(m_enemyGrid, pal.data() + 4, 3);
}

// `rows` sub-palettes of four colours from `colours` on, a 16-pixel square each.
void PaletteDialog::drawColourGrid(gfx::Surface& grid, const uint8_t* colours, int rows) const {
    // Row 2, column 1 takes colours[9]. The byte is used directly as an index into m_nesColours,
    // so it must lie within that table.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c)
            grid.fillRect(c * 16, r * 16, c * 16 + 16, r * 16 + 16,
                          m_nesColours[colours[4 * r + c]]);
}

void PaletteDialog::drawColourChoice() {
    // Repainting all 64 squares also wipes the frames around the previously picked colour.
    for (int n = 0; n < 64; ++n) {
        const int x = (n % 16) * 16, y = (n / 16) * 16;
        m_picker.fillRect(x, y, x + 16, y + 16, m_nesColours[static_cast<size_t>(n)]);
    }
    const int c = m_pickedColour % 16, r = m_pickedColour / 16;
    // The frames lie just outside the square, over its neighbours. Colour 17 fills pixels 16 to 31
    // both ways, so the inner frame runs from 15 to 32 and the outer one from 14 to 33. At the
    // border they partly leave the surface.
    m_picker.rectOutline(16 * c - 1, 16 * r - 1, 16 * c + 16, 16 * r + 16, gfx::rgb(255, 240, 0));
    m_picker.rectOutline(16 * c - 2, 16 * r - 2, 16 * c + 17, 16 * r + 17, gfx::rgb(255, 120, 0));
}

// The picker also follows a drag with button 1, but the grids react to a press alone, so dragging
// across them does not paint a row of slots.
void PaletteDialog::mouse(const std::string& surface, int button, double x, double y, bool press) {
    if (surface == "pals2" && (press || button == 1))
        pick(game::viewPixel(x), game::viewPixel(y));
    else if (press && (surface == "pals0" || surface == "pals1"))
        setSlot(surface == "pals1", game::viewPixel(x), game::viewPixel(y));
}

// A drag may leave the picker: positions above, below or left of it are ignored, so
// only colours 0-63 are picked; to the right the column wraps within the row.
void PaletteDialog::pick(int x, int y) {
    if (x < 0 || y < 0 || y >= 64)
        return;
    // x 40 and y 20 give row 1, column 2, colour 18; x 260 is column 16 and wraps to column 0.
    m_pickedColour = 16 * (y / 16) + (x / 16) % 16;
    drawColourChoice();
}

void PaletteDialog::setSlot(bool enemyGrid, int x, int y) {
    const gfx::Surface& grid = enemyGrid ? m_enemyGrid : m_levelGrid;
    // Clicks outside the grid stop here, which bounds r and c and so keeps the slot index at 15 or
    // less.
    if (!grid.contains(x, y))
        return;
    // A click at x 20, y 40 is row 2, column 1: slot 9 of a level palette, but slot 13 of an enemy
    // palette.
    const int c = x / 16, r = y / 16;
    const auto colour = static_cast<uint8_t>(m_pickedColour);
    if (enemyGrid) {
        m_sets.enemyPalettes[static_cast<size_t>(set())][static_cast<size_t>(enemyPalette())]
                            [static_cast<size_t>(4 * r + c + 4)] = colour;
        drawEnemyGrid();
    } else {
        m_sets.levelPalettes[static_cast<size_t>(set())][static_cast<size_t>(levelPalette())]
                            [static_cast<size_t>(4 * r + c)] = colour;
        drawLevelGrid();
    }
}

// The edits are already in m_sets, so the callback takes no arguments. If it returns false, the
// dialog stays open.
void PaletteDialog::ok() {
    if (!m_actions.onOk || m_actions.onOk())
        finish();
}

// Closes under the same condition as ok(). Without a callback the edits stay in m_sets.
void PaletteDialog::cancel() {
    if (!m_actions.onCancel || m_actions.onCancel())
        finish();
}

} // namespace smb3::dialogs

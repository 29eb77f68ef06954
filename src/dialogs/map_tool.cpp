/*
 * Shows the map tile sheet as a palette and writes the picked tile and the chosen tool straight
 * into two variables owned by the caller. Those are held by reference and must outlive the window.
 * mouse() leads to pick(), which also redraws the frame, while the buttons go through changed() to
 * selectTool().
 */
#include "dialogs/map_tool.h"

#include "game/view_size.h"

namespace smb3::dialogs {

using game::kBlockPixels;

namespace {

constexpr window::LayoutRow kLayout[] = {
    {"Map", window::ControlKind::Surface, 0, 0, 256, 256, ""},
    {"Draw", window::ControlKind::Button, 0, 256, 129, 21, "Draw"},
    {"ReplaceAll", window::ControlKind::Button, 128, 256, 128, 21, "Replace all"},
};

} // namespace

MapToolModel::MapToolModel(const gfx::Surface& mapSheet, uint8_t& mapToolTile, uint8_t& mapToolMode,
                           std::function<void()> onClose)
    : m_sheet(mapSheet), m_palette(mapSheet), m_tile(mapToolTile), m_mode(mapToolMode),
      m_onClose(std::move(onClose)) {
    setSize(256, 277);
    addLayout(kLayout);
    control("Map").surface = &m_palette;
    control("Map").toolTip = "Click a tile to pick it";
    control("Draw").toolTip = "A click on the map puts the picked tile on the square";
    control("ReplaceAll").toolTip =
        "A click on the map puts the picked tile in place of every tile like the one clicked";
    // A window created again shows the tool still in force, not always "Draw".
    showTool();
}

void MapToolModel::changed(const std::string& name) {
    if (name == "Draw")
        selectTool(0);
    else if (name == "ReplaceAll")
        selectTool(1);
}

void MapToolModel::selectTool(int mode) {
    // Any mode other than 1 is stored as 0, so exactly one button shows as active.
    m_mode = static_cast<uint8_t>(mode == 1 ? 1 : 0);
    showTool();
}

void MapToolModel::showTool() {
    control("Draw").background = m_mode == 0 ? kActive : kInactive;
    control("ReplaceAll").background = m_mode == 1 ? kActive : kInactive;
}

// The picked tile in m_tile stays valid; its frame returns with the next pick.
void MapToolModel::setSheet(const gfx::Surface& mapSheet) {
    m_sheet = mapSheet;
    m_palette = mapSheet;
}

// A press with any button picks, and so does a drag with button 1 held.
void MapToolModel::mouse(const std::string& surface, int button, double x, double y, bool press) {
    if (surface == "Map" && (press || button == 1))
        pick(game::viewPixel(x), game::viewPixel(y));
}

// A drag can leave the palette: above, below or left of it nothing is picked. Right of
// it the column wraps within the row under the pointer.
void MapToolModel::pick(int x, int y) {
    if (x < 0 || y < 0 || y >= 256)
        return;
    // With 16-pixel blocks, x 40 and y 70 give column 2 of row 4, tile 66; x 300 is column 18 and
    // wraps to 2.
    m_tile = static_cast<uint8_t>(game::blockAt(y) * 16 + game::blockAt(x) % 16); // 16 a row
    // Starting again from the clean sheet removes the previous frame.
    m_palette = m_sheet;
    const int fx = (m_tile % 16) * kBlockPixels, fy = (m_tile / 16) * kBlockPixels;
    const int last = kBlockPixels - 1;
    m_palette.rectOutline(fx, fy, fx + last, fy + last, gfx::rgb(255, 240, 0));
    m_palette.rectOutline(fx - 1, fy - 1, fx + kBlockPixels, fy + kBlockPixels,
                          gfx::rgb(0, 0, 192));
}

// The first check keeps the callback from running twice. finished() is still false while the
// callback runs, so it must not call close() itself.
void MapToolModel::close() {
    if (finished())
        return;
    if (m_onClose)
        m_onClose();
    finish();
}

} // namespace smb3::dialogs

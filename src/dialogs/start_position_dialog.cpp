#include "dialogs/start_position_dialog.h"

#include <algorithm>

#include "game/view_size.h"
#include "mapview/map_view.h"
#include "rom/hex.h"

namespace smb3::dialogs {

namespace {

using game::kBlockPixels;
using window::ControlKind;
using worldmap::kMapRows;
using worldmap::kSpriteSlots;

constexpr window::LayoutRow kLayout[] = {
    {"lvl", ControlKind::Surface, 8, 8, 256, 224, ""},
    {"Label1", ControlKind::Label, 272, 8, 177, 17, "Y start point (pixels) : (hex)"},
    {"Label2", ControlKind::Label, 272, 24, 21, 17, ""},
    {"HScroll1", ControlKind::ScrollBar, 296, 24, 105, 17, ""},
    {"OK", ControlKind::Button, 296, 168, 73, 25, "OK"},
    {"Cancel", ControlKind::Button, 296, 200, 73, 25, "Cancel"},
};

// Where the preview shows the map, and the strip below it that takes one world colour.
constexpr int kMapLeft = 16, kMapTop = 25;
constexpr int kStripTop = 169, kStripBottom = 176, kStripRight = 239;

// The slot of the world palette that the strip below the map shows.
int stripSlot(int world) {
    if (world == 8)
        return 1;
    if (world == 9)
        return 9;
    return 15;
}

} // namespace

StartPositionDialog::StartPositionDialog(uint8_t startY, StartPreviewSources sources,
                                         WriteStart onOk)
    : m_startY(startY), m_src(sources), m_onOk(std::move(onOk)) {
    setSize(456, 240);
    addLayout(kLayout);
    control("lvl").surface = &m_lvl;
    window::Control& scroll = control("HScroll1");
    scroll.maximum = 255;
    scroll.largeStep = 16; // one map row
    scroll.value = m_startY;
    control("Label2").text = rom::hexPadded(m_startY, 2);
    redrawMapPicture();
}

void StartPositionDialog::changed(const std::string& name) {
    if (name != "HScroll1")
        return;
    m_startY = static_cast<uint8_t>(std::clamp(control(name).value, 0, 255));
    control("Label2").text = rom::hexPadded(m_startY, 2);
    redrawMapPicture();
}

void StartPositionDialog::redrawMapPicture() {
    const mapview::MapGraphics& g = m_src.graphics;
    const int world = std::clamp(m_src.map.curWorld, 1, 9);
    m_lvl.clear();
    m_lvl.blit(g.frame, 0, 0, 256, 224, 0, 0);
    // Always columns 1-14 of the first screen, whatever the main view shows.
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < 14; ++c) {
            const int t = m_src.map.tiles[static_cast<size_t>(r)][static_cast<size_t>(c + 1)];
            m_lvl.blit(g.mapSheet, (t % 16) * kBlockPixels, (t / 16) * kBlockPixels, kBlockPixels,
                       kBlockPixels, kMapLeft + kBlockPixels * c, kMapTop + kBlockPixels * r);
        }
    const auto& palette =
        m_src.palettes.levelPalettes[0][static_cast<size_t>(palette::worldPalette(world))];
    m_lvl.fillRect(kMapLeft, kStripTop, kStripRight + 1, kStripBottom + 1,
                   m_src.nesColours[palette[static_cast<size_t>(stripSlot(world))]]);
    if (world <= 8)
        drawSprites();
    // The figure's picture is carried in its final colours, with its mask beside it.
    const int figureY = m_startY - 7;
    m_lvl.blit(g.spriteGrey, 16, 32, 16, 16, 32, figureY, gfx::Blit::And);
    m_lvl.blit(g.spriteGrey, 0, 32, 16, 16, 32, figureY, gfx::Blit::Or);
    // The frame's status bar shows the world number.
    m_lvl.blit(g.font, world * 8, 24, 8, 8, 48, 194);
}

// Map sprites at their screen positions; the preview does not scroll.
void StartPositionDialog::drawSprites() {
    const worldmap::WorldMap& m = m_src.map;
    for (int i = 0; i < kSpriteSlots; ++i) {
        const int type = m.sprites[static_cast<size_t>(i)].type;
        if (type < 1 || type > 16)
            continue;
        mapview::drawSpritePicture(m_lvl, m_src.graphics, type,
                                   m.sprites[static_cast<size_t>(i)].xPixels,
                                   m.sprites[static_cast<size_t>(i)].yPixels - 7);
    }
}

void StartPositionDialog::ok() {
    if (!m_onOk || m_onOk(m_startY))
        finish();
}

} // namespace smb3::dialogs

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gfx/master_palette.h"
#include "gfx/surface.h"
#include "palette/palette_sets.h"
#include "window/dialog_model.h"
#include "worldmap/map_colours.h"
#include "worldmap/world_map.h"

namespace smb3::worldmap {

// What the preview is drawn from, borrowed from the editor for the dialog's life. The
// frame and font must have been coloured for the world (colourFrame) first.
struct StartPreviewSources {
    const WorldMap& map;
    const MapGraphics& graphics;
    const palette::PaletteSets& palettes;
    const gfx::NesColours& nesColours;
};

// "Move map start position": the first screen of the current world inside the game's
// screen frame, with the player's figure at the start position startY (screen pixels;
// the first map row starts at 32), moved by a scroll bar.
class StartPositionDialog : public window::DialogModel {
public:
    // Writes the start position byte of the current world; false keeps the dialog open.
    using WriteStart = std::function<bool(uint8_t startY)>;

    StartPositionDialog(uint8_t startY, StartPreviewSources sources, WriteStart onOk);
    // The controls point at the dialog's own preview surface.
    StartPositionDialog(const StartPositionDialog&) = delete;
    StartPositionDialog& operator=(const StartPositionDialog&) = delete;

    std::string title() const override { return "Move map start position"; }
    void changed(const std::string& name) override;
    void ok() override;

    uint8_t startY() const { return m_startY; }
    const gfx::Surface& preview() const { return m_lvl; }

    // Draws the preview into lvl.
    void redrawMapPicture();

private:
    void drawSprites();

    uint8_t m_startY = 0;
    StartPreviewSources m_src;
    WriteStart m_onOk;
    gfx::Surface m_lvl{256, 224};
};

} // namespace smb3::worldmap

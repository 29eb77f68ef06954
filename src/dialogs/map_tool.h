#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gfx/surface.h"
#include "window/dialog_model.h"

namespace smb3::dialogs {

// The "Map objects" tool window: all 256 map tiles as one palette (tile t at
// ((t mod 16) * 16, (t / 16) * 16)) to pick from, and the two tools "Draw" and
// "Replace all". The pick and the tool live in the editor (mapToolTile, mapToolMode)
// and outlast the window. Not modal: it is shown beside the main window until close().
class MapToolModel : public window::DialogModel {
public:
    static constexpr gfx::Rgb kActive = gfx::rgb(255, 255, 192);
    static constexpr gfx::Rgb kInactive = gfx::rgb(192, 192, 192);

    // onClose runs whenever the window closes (the editor clears its check mark).
    MapToolModel(const gfx::Surface& mapSheet, uint8_t& mapToolTile, uint8_t& mapToolMode,
                 std::function<void()> onClose);
    // The controls point at the window's own palette surface.
    MapToolModel(const MapToolModel&) = delete;
    MapToolModel& operator=(const MapToolModel&) = delete;

    std::string title() const override { return "Map objects"; }
    // A press of the "Draw" or "ReplaceAll" button.
    void changed(const std::string& name) override;
    void mouse(const std::string& surface, int button, double x, double y, bool press) override;
    void closeBox() override { close(); }

    // 0 "Draw", 1 "Replace all"; the button of the chosen tool shows as active.
    void selectTool(int mode);
    // The coloured map tile sheet changed (another world): shown again, without a frame.
    void setSheet(const gfx::Surface& mapSheet);
    void close();

    const gfx::Surface& palette() const { return m_palette; }

private:
    void pick(int x, int y);
    void showTool();

    gfx::Surface m_sheet;   // the coloured sheet as given
    gfx::Surface m_palette; // what the window shows: the sheet and the pick frame
    uint8_t& m_tile;
    uint8_t& m_mode;
    std::function<void()> m_onClose;
};

} // namespace smb3::dialogs

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gfx/master_palette.h"
#include "gfx/surface.h"
#include "palette/palette_sets.h"
#include "window/dialog_model.h"

namespace smb3::dialogs {

// What the editor shows when the palette dialog opens; it chooses the set and
// palettes the dialog starts with.
struct PaletteDialogStart {
    int mode = 0;                 // editing mode 0-4
    int levelObjectSet = 0;       // the level's object set (level modes)
    int curWorld = 1;             // 1-9 (map modes)
    uint8_t levelPaletteByte = 0; // the level's palette byte (level modes)
};

// Effects of the two buttons on the image and the views; false when the image could
// not be used, and the dialog then stays open.
struct PaletteDialogActions {
    std::function<bool()> onOk;     // paletteWrites, recolour, redraw
    std::function<bool()> onCancel; // readPalettes
};

// "Edit color palettes": edits the palette sets in memory directly. A NES colour is
// picked on pals2 (64 colours, 16 x 16 pixels each) and given to slots on pals0 (the
// shown level palette, one row per sub-palette) and pals1 (the enemy palette's slots
// 4-15). The close box leaves the edits in memory, neither written nor dropped.
class PaletteDialog : public window::DialogModel {
public:
    PaletteDialog(palette::PaletteSets& sets, const gfx::NesColours& nesColours,
                  const PaletteDialogStart& start, PaletteDialogActions actions);
    // The controls point at the dialog's own surfaces.
    PaletteDialog(const PaletteDialog&) = delete;
    PaletteDialog& operator=(const PaletteDialog&) = delete;

    std::string title() const override { return "Edit color palettes"; }
    void changed(const std::string& name) override;
    void mouse(const std::string& surface, int button, double x, double y, bool press) override;
    void ok() override;
    void cancel() override;
    void closeBox() override { finish(); }

    int pickedColour() const { return m_pickedColour; }
    int set() const;
    int levelPalette() const;
    int enemyPalette() const;
    const gfx::Surface& levelGrid() const { return m_levelGrid; }
    const gfx::Surface& enemyGrid() const { return m_enemyGrid; }
    const gfx::Surface& picker() const { return m_picker; }

    // Draws the picker with the frames around the picked colour.
    void drawColourChoice();

private:
    void setChanged();
    void drawLevelGrid();
    void drawEnemyGrid();
    void drawColourGrid(gfx::Surface& grid, const uint8_t* colours, int rows) const;
    void pick(int x, int y);
    void setSlot(bool enemyGrid, int x, int y);
    int selection(const std::string& name) const;

    palette::PaletteSets& m_sets;
    gfx::NesColours m_nesColours;
    PaletteDialogActions m_actions;
    int m_pickedColour = 0;
    gfx::Surface m_levelGrid{64, 64};
    gfx::Surface m_enemyGrid{64, 48};
    gfx::Surface m_picker{256, 64};
};

} // namespace smb3::dialogs

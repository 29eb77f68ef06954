#pragma once

#include "gfx/slot_pictures.h"
#include "level/enemy_names.h"
#include "level/footprints.h"
#include "level/four_byte_table.h"
#include "level/level_data.h"
#include "levelview/level_colours.h"
#include "objpics/obj_palette.h"
#include "objpics/obj_pic_table.h"
#include "window/panel_texts.h"

namespace smb3::levelview {

// Everything the level view reads.
struct LevelDrawInput {
    const level::LevelState& lvl;
    int mode;                  // 2 objects, 3 enemies
    bool viewBg;               // "View level background"
    bool viewSheets;           // show the two level sheets over the view
    bool showSelection = true; // false for whole-level renders
    const level::ObjectFootprints& objectSizes;
    const level::EnemyFootprints& enemySizes;
    const level::FourByteTable& fourByteTable;
    const objpics::ObjPicTable& objPic;
    const objpics::ObjPalTable& objPal;
    const GraphicSetBanks& graphicSetBanks;
    const LevelGraphics& graphics;
    const level::EnemyNames& enemyNames;
    int scrollX = 0; // the view's left column and top row in blocks; 0 for whole levels
    int scrollY = 0;
    // "Enemy labels": the carried font each enemy's box is labelled in; none without.
    const gfx::SlotPicture* labelFont = nullptr;
};

// drawLevel: draws the view of the level at scrollX/scrollY into `lvl`
// (cleared to its background colour first) and, for a selection, sets the panel.
// The surface is the view, of any size: it shows as many blocks as it holds, each
// as the game-sized 256 x 240 view shows it at a scroll that brings it into view.
void drawLevel(const LevelDrawInput& in, gfx::Surface& lvl, window::PanelTexts& panel);

} // namespace smb3::levelview

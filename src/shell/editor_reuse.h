#pragma once

#include <array>
#include <memory>

#include "gfx/level_colours.h"
#include "gfx/master_palette.h"
#include "gfx/slot_pictures.h"
#include "objpics/obj_pic_table.h"
#include "objpics/obj_pic_writes.h"
#include "shell/tables.h"
#include "worldmap/map_colours.h"

namespace smb3::shell {

// Everything start-up makes without reading the image, the object pictures of every
// object set, and the large buffers as a new editor has them, taken from an editor
// that started. Constant once made; shared by the editors that reuse it.
struct StartupTables {
    Tables tables;
    gfx::SlotPicture mapGrey, sprGrey, frameGrey, fontGrey; // the carried map pictures
    gfx::Surface spriteGrey;
    gfx::NesColors nesColor{};
    std::array<objpics::ObjPicWrites, 16> objPics; // by object set
    objpics::ObjPicTable newObjPic;
    worldmap::MapGraphics newMapGfx;
    gfx::LevelGraphics newLevelGfx;
};

// What an editor hands on to the next one of the same process, so that a process
// running many editors in turn (the fuzz targets) builds and allocates these once:
// the start-up tables, which the next start-up copies instead of building them (the
// same steps and progress values), and the large buffers, which the next editor sets
// back to their new state instead of allocating them.
struct EditorReuse {
    std::shared_ptr<const StartupTables> tables;
    std::unique_ptr<objpics::ObjPicTable> objPic;
    std::unique_ptr<worldmap::MapGraphics> mapGfx;
    std::unique_ptr<gfx::LevelGraphics> levelGfx;
};

} // namespace smb3::shell

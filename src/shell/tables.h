/*
 * Holds the lookup tables that Editor::buildTables fills one step at a time.
 */
#pragma once

#include "level/chr_sheets.h"
#include "level/enemy_names.h"
#include "level/footprints.h"
#include "level/four_byte_table.h"
#include "objpics/obj_palette.h"
#include "worldmap/catalogues.h"

namespace smb3::shell {

// The constant tables built once at start-up.
struct Tables {
    worldmap::Catalogues names;
    level::EnemyNames enemyNames;
    // The braces value-initialize this table, so it has defined contents before buildTables
    // reaches its step.
    level::GraphicSetBanks graphicSetBanks{};
    level::FourByteTable fourByteTable{};
    level::ObjectFootprints objectSizes;
    level::EnemyFootprints enemySizes;
    objpics::ObjPalTable objPal{};
};

} // namespace smb3::shell

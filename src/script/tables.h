#pragma once

#include <string>
#include <string_view>

#include "level/enemy_names.h"
#include "level/footprints.h"
#include "level/four_byte_table.h"

namespace smb3::script {

// The constant tables the scripting interface reads records with, made once.
struct ScriptTables {
    level::FourByteTable fourByteTable{};
    level::EnemyNames enemyNames;
    level::EnemyFootprints enemySizes{};
};
const ScriptTables& tables();

// The name of enemy type 0x00-0xFF, as the editor shows it.
const std::string& enemyName(int type);
// The blocks an enemy of type 0x00-0xFF covers around its own, as the editor outlines
// it.
const level::Footprint& enemyFootprint(int type);
// The name of object set 0-15 ("Plain").
std::string_view objectSetName(int objectSet);
// The bytes an object record of that kind takes in object set `objectSet`: 4 for a kind
// with a length byte, else 3.
int recordSize(int objectSet, int bank, int type);

} // namespace smb3::script

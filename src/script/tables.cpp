/*
 * Builds the lookup tables once and answers questions about single types from them.
 */
#include "script/tables.h"

#include "game/object_sets.h"

namespace smb3::script {

const ScriptTables& tables() {
    // A function's static is made on the first call, and the language guards that against several
    // threads; the references handed out below stay valid until the program ends.
    static const ScriptTables made = [] {
        ScriptTables t;
        level::initFourByteTable(t.fourByteTable);
        level::initEnemyNames(t.enemyNames);
        level::initEnemyFootprints(t.enemySizes);
        return t;
    }();
    return made;
}

const std::string& enemyName(int type) {
    // The mask keeps the index within 256 entries: 0x1FF looks up 0xFF.
    return tables().enemyNames[static_cast<size_t>(type & 0xFF)];
}

const level::Footprint& enemyFootprint(int type) {
    return tables().enemySizes[static_cast<size_t>(type & 0xFF)];
}

std::string_view objectSetName(int objectSet) {
    return game::objectSet(objectSet).name;
}

int recordSize(int objectSet, int bank, int type) {
    return level::hasLengthByte(tables().fourByteTable, objectSet, bank, type) ? 4 : 3;
}

} // namespace smb3::script

/*
 * Picks one of three exports from the form and returns its text. An address wins over world and
 * pointer; without one the world number is checked first, and then the world is written whole or
 * its pointer is resolved to an address. Both level routes end in the same exportLevel call.
 */
#include "script/export_text.h"

#include "script/level_values.h"
#include "script/record_checks.h"
#include "script/tables.h"
#include "textio/level_text.h"
#include "textio/world_text.h"
#include "worldmap/catalogues.h"
#include "worldmap/world_map.h"

namespace smb3::script {

namespace {

std::string worldText(const rom::RomFile& image, int world) {
    worldmap::Catalogues names;
    worldmap::fillSpriteNames(names);
    worldmap::fillItemNames(names);
    return textio::exportWorld(image, world, names);
}

} // namespace

Result<std::string> exportText(const rom::RomFile& image, const ExportForm& form) {
    level::LevelAddress address;
    if (form.level) {
        address = *form.level;
    } else {
        if (auto fault = checkField(kWorldRange, form.world))
            return *fault;
        if (!form.pointer)
            return worldText(image, form.world);
        auto pointed =
            pointerLevelAddress(worldmap::readWorldMap(image, form.world), *form.pointer);
        if (!pointed)
            return pointed.failure();
        address = *pointed;
    }
    // Filled by exportLevel with the reason when it gives no text.
    std::string error;
    auto text = textio::exportLevel(image, address, tables().fourByteTable, error);
    if (!text)
        return fail(FailureKind::Text, error);
    return *text;
}

} // namespace smb3::script

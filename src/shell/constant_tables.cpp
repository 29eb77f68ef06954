/*
 * Builds the tables that need no image file and hands them out through PendingTables. Given tables
 * are used as they are; otherwise one build runs on another thread, and the first get() waits for
 * it and keeps the result. The build shares no members with the caller, so its result crosses over
 * only through the future.
 */
#include "shell/constant_tables.h"

#include "game/object_sets.h"
#include "level/enemy_names.h"
#include "mapview/map_colours.h"
#include "resources/carried_pictures.h"

namespace smb3::shell {

ConstantTables buildConstantTables(bool withPictureWrites) {
    ConstantTables c;
    Tables& t = c.tables;
    level::initEnemyNames(t.enemyNames);
    worldmap::fillTileNames(t.names);
    worldmap::fillSpriteNames(t.names);
    worldmap::fillItemNames(t.names);
    objpics::initObjectPalettes(t.objPal);
    mapview::MapGraphics greys;
    mapview::readGreys(greys);
    c.mapGrey = std::move(greys.mapGrey);
    c.sprGrey = std::move(greys.sprGrey);
    c.frameGrey = std::move(greys.frameGrey);
    c.fontGrey = std::move(greys.fontGrey);
    c.spriteGrey = std::move(greys.spriteGrey);
    c.nesColours = gfx::readNesPalette(resources::makeNesPalettePicture());
    worldmap::fillObjectSetNames(t.names);
    levelview::initGraphicSets(t.graphicSetBanks);
    level::initFourByteTable(t.fourByteTable);
    level::initObjectFootprints(t.objectSizes);
    level::initEnemyFootprints(t.enemySizes);
    if (withPictureWrites)
        for (int set = 0; set < game::kObjectSetCount; ++set)
            c.pictureWrites.emplace_back(set);
    return c;
}

void PendingTables::start() {
    if (!m_given && !m_own && !m_making.valid())
        m_making = std::async(std::launch::async, [] { return buildConstantTables(); });
}

const ConstantTables& PendingTables::get() {
    if (m_given)
        return *m_given;
    if (!m_own) {
        start();
        // Taking the result leaves the future invalid, so from here on m_own is what stops start()
        // from building again.
        m_own = std::make_unique<ConstantTables>(m_making.get());
    }
    return *m_own;
}

StartupTables& PendingTables::forStartup() {
    if (!m_given) {
        get();
        return *m_own;
    }
    // The given tables are const and may be shared, so parts can be moved only out of a copy. It
    // is made once, and later calls return the same one, with whatever was already moved out gone.
    if (!m_givenCopy)
        m_givenCopy = std::make_unique<StartupTables>(*m_given);
    return *m_givenCopy;
}

} // namespace smb3::shell

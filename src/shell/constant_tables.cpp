#include "shell/constant_tables.h"

#include "game/object_sets.h"
#include "level/enemy_names.h"
#include "resources/carried_pictures.h"
#include "worldmap/map_colours.h"

namespace smb3::shell {

ConstantTables buildConstantTables(bool withPictureWrites) {
    ConstantTables c;
    Tables& t = c.tables;
    level::initEnemyNames(t.enemyNames);
    worldmap::fillTileNames(t.names);
    worldmap::fillSpriteNames(t.names);
    worldmap::fillItemNames(t.names);
    objpics::initObjectPalettes(t.objPal);
    worldmap::MapGraphics greys;
    worldmap::readGreys(greys);
    c.mapGrey = std::move(greys.mapGrey);
    c.sprGrey = std::move(greys.sprGrey);
    c.frameGrey = std::move(greys.frameGrey);
    c.fontGrey = std::move(greys.fontGrey);
    c.spriteGrey = std::move(greys.spriteGrey);
    c.nesColours = gfx::readNesPalette(resources::makeNesPalettePicture());
    worldmap::fillObjectSetNames(t.names);
    level::initGraphicSets(t.graphicSetBanks);
    level::initFourByteTable(t.fourByteTable);
    level::initObjectFootprints(t.objectSizes);
    level::initEnemyFootprints(t.enemySizes);
    if (withPictureWrites)
        for (int set = 0; set < game::kObjectSetCount; ++set)
            c.pictureWrites.emplace_back(set);
    return c;
}

void PendingTables::start() {
    if (!m_ready && !m_making.valid())
        m_making = std::async(std::launch::async, [] { return buildConstantTables(); });
}

const ConstantTables& PendingTables::get() {
    if (!m_ready) {
        start();
        m_ready = std::make_shared<const ConstantTables>(m_making.get());
    }
    return *m_ready;
}

} // namespace smb3::shell

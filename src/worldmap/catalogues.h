#pragma once

#include <array>
#include <string>

namespace smb3::worldmap {

// The fixed name tables of the world map side, built once at start-up.
struct Catalogues {
    std::array<std::string, 256> tileNames;
    std::array<std::string, 16> objectSetNames;
    std::array<std::string, 256> spriteNames;
    std::array<std::string, 256> itemNames;
};

void fillTileNames(Catalogues& c);
void fillObjectSetNames(Catalogues& c);
void fillSpriteNames(Catalogues& c);
void fillItemNames(Catalogues& c);

} // namespace smb3::worldmap

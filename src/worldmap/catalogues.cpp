#include "worldmap/catalogues.h"

namespace smb3::worldmap {

void tilenames(Catalogues& c) { c.tileNames.fill("Blank square"); }
void objsetnames(Catalogues& c) { c.objSetNames.fill("?"); }
void spritenames(Catalogues& c) { c.spriteNames.fill("Crashes game"); }
void itemnames(Catalogues& c) { c.itemNames.fill("Can crash game when used (weird)"); }

} // namespace smb3::worldmap

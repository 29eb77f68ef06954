#include "edit/keys.h"

#include "edit/level_keys.h"
#include "edit/map_keys.h"

namespace smb3::edit {

KeyRequest keyDown(EditState& s, int keyCode, int shift) {
    if (keyCode == kKeyS)
        s.viewSheets = !s.viewSheets; // shows at the next level drawing
    switch (s.mode) {
    case worldmap::kMapEditingMode:
        return mapTileKey(s, keyCode, shift);
    case worldmap::kMapPointersMode:
        return mapPointerKey(s, keyCode, shift);
    case worldmap::kMapSpritesMode:
        return mapSpriteKey(s, keyCode, shift);
    case worldmap::kObjectEditingMode:
        return objectKey(s, keyCode, shift);
    case worldmap::kEnemyEditingMode:
        return enemyKey(s, keyCode, shift);
    default:
        return {};
    }
}

} // namespace smb3::edit

#include "level/list_room.h"

namespace smb3::level {

namespace {

// The list's bytes up to `endOfs`, plus its end byte when one lies there in the file.
std::optional<int64_t> withEndByte(int64_t startOfs, int64_t endOfs, rom::RomFile& file) {
    // Reads past the end give 0xFF too: only a byte inside the file ends a list.
    if (endOfs < 0 || endOfs >= file.size() || file.read8(endOfs) != 0xFF)
        return std::nullopt;
    return endOfs - startOfs + 1;
}

} // namespace

ListRoom listRoom(const LevelState& loaded, rom::RomFile& file) {
    ListRoom room;
    const int64_t objStart = int64_t{loaded.lvlHdrOfs} + 9;
    int64_t objEnd = objStart;
    for (int i = 0; i < loaded.lvlObjCount; ++i)
        objEnd += objectRecordBytes(loaded, i);
    room.objectBytes = withEndByte(objStart, objEnd, file);
    if (loaded.lvlObjSet != 0) {
        const int64_t enemyStart = int64_t{loaded.lvlEnemyOfs} + 1;
        room.enemyBytes = withEndByte(enemyStart, enemyStart + 3 * loaded.lvlEnemyCount, file);
    }
    return room;
}

} // namespace smb3::level

/*
 * Turns exported JSON into image writes. A document with an objectOffset member is a level and
 * passes through the room rule, while one without it is handed to textio. For a level, the address
 * in the text picks the home, the reader places the lists under the rule, and levelWrites makes
 * the bytes and pointer changes.
 */
#include "space/level_import.h"

#include "space/known_lists.h"
#include "space/level_room.h"
#include "space/list_moves.h"
#include "space/space_map.h"
#include "textio/json_value.h"
#include "textio/level_text.h"
#include "textio/text_import.h"

namespace smb3::space {

std::optional<ImportWrites> importText(std::string_view json, const rom::RomFile& file,
                                       const level::FourByteTable& fourByteTable,
                                       const FreeMarks& marks, std::string& error,
                                       std::vector<std::string>* notes) {
    const auto doc = textio::parseJson(json, &error);
    if (!doc)
        return std::nullopt;
    if (!doc->member("objectOffset")) {
        auto patch = textio::importText(*doc, file, fourByteTable, error, notes);
        if (!patch)
            return std::nullopt;
        return ImportWrites{std::move(*patch), "", {}};
    }
    const auto home = textio::importedAddress(*doc, file.size(), error);
    if (!home)
        return std::nullopt;
    const LevelRoom room(SpaceMap(findKnownLists(file, fourByteTable), marks), *home);
    const auto imported = textio::readImportedLevel(*doc, file, fourByteTable, error, notes, &room);
    if (!imported)
        return std::nullopt;
    // A list moves when its place in imported->level differs from the one in imported->home.
    LevelWrites writes = levelWrites(file, fourByteTable, imported->level, imported->home);
    // Braced members are evaluated left to right, so text() reads the moves before they are moved
    // out.
    return ImportWrites{std::move(writes.patch), writes.text(), std::move(writes.moves)};
}

} // namespace smb3::space

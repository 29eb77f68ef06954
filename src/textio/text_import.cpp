/*
 * Chooses the world or the level importer by a field that marks the kind of document. The text
 * form parses first and passes the result to the JSON form, so both make the same choice. The
 * image is not changed here; the caller gets the writes as a patch.
 */
#include "textio/text_import.h"

#include "textio/json_value.h"
#include "textio/level_text.h"
#include "textio/world_text.h"

namespace smb3::textio {

std::optional<rom::RomPatch> importText(std::string_view json, const rom::RomFile& file,
                                        const level::FourByteTable& fourByteTable,
                                        std::string& error, std::vector<std::string>* notes) {
    const auto doc = parseJson(json, &error);
    if (!doc)
        return std::nullopt;
    return importText(*doc, file, fourByteTable, error, notes);
}

std::optional<rom::RomPatch> importText(const JsonValue& doc, const rom::RomFile& file,
                                        const level::FourByteTable& fourByteTable,
                                        std::string& error, std::vector<std::string>* notes) {
    // This test comes first, so a document with both fields is imported as a world.
    if (doc.member("world"))
        return importWorld(doc, file, error, notes);
    if (doc.member("objectOffset"))
        return importLevel(doc, file, fourByteTable, error, notes);
    error = "the file holds neither a world (a \"world\" field) nor a level (an "
            "\"objectOffset\" field)";
    return std::nullopt;
}

} // namespace smb3::textio

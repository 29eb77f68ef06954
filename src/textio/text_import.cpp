#include "textio/text_import.h"

#include "textio/json_value.h"
#include "textio/level_text.h"
#include "textio/world_text.h"

namespace smb3::textio {

std::optional<rom::RomPatch> importText(std::string_view json, const rom::RomFile& file,
                                        const level::FourByteTable& fourByteTable,
                                        std::string& error) {
    const auto doc = parseJson(json, &error);
    if (!doc)
        return std::nullopt;
    if (doc->member("world"))
        return importWorld(*doc, file, error);
    if (doc->member("objectOffset"))
        return importLevel(*doc, file, fourByteTable, error);
    error = "the file holds neither a world (a \"world\" field) nor a level (an "
            "\"objectOffset\" field)";
    return std::nullopt;
}

} // namespace smb3::textio

// JSON import of exported worlds and levels into the demo image. The first byte names
// what is exported again afterwards (1-9 that world, 16 + i the demo's level i);
// the rest is the text. A text the import accepts must, imported again into the image
// it made, change nothing; and the named world or level exported from that image
// must import into it without a change.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "demo/demo_description.h"
#include "level/four_byte_table.h"
#include "require.h"
#include "rom/rom_file.h"
#include "textio/level_text.h"
#include "textio/text_import.h"
#include "textio/world_text.h"
#include "worldmap/catalogues.h"

namespace {

using namespace smb3;

void require(bool holds, const char* what) {
    fuzz::require(holds, "json", what);
}

// What every input starts from, made once per process.
struct JsonTarget {
    demo::DemoBuild demo = demo::buildDemo();
    level::FourByteTable fourByteTable{};
    worldmap::Catalogues names;

    JsonTarget() {
        level::initFourByteTable(fourByteTable);
        worldmap::fillSpriteNames(names);
        worldmap::fillItemNames(names);
    }
};

// The text exported of what `pick` names, nullopt when it names nothing or the
// export refuses.
std::optional<std::string> exportPicked(const JsonTarget& t, const rom::RomFile& file,
                                        uint8_t pick) {
    if (pick >= 1 && pick <= 9)
        return textio::exportWorld(file, pick, t.names);
    const size_t i = pick - 16u;
    if (pick < 16 || i >= t.demo.description.levels.size())
        return std::nullopt;
    const demo::DemoLevel& l = t.demo.description.levels[i];
    std::string error;
    return textio::exportLevel(file, {l.headerOfs, l.enemyOfs, l.objectSet}, t.fourByteTable,
                               error);
}

// `text` imported into `file` must be accepted and leave it as it is.
void requireNoChange(const JsonTarget& t, const rom::RomFile& file, std::string_view text,
                     const char* what) {
    std::string error;
    const auto again = textio::importText(text, file, t.fourByteTable, error);
    require(again.has_value(), what);
    rom::RomFile after = file;
    after.apply(*again);
    require(after.bytes() == file.bytes(), what);
}

void runJson(std::span<const uint8_t> data) {
    static const JsonTarget target;
    if (data.empty())
        return;
    const std::string_view text(reinterpret_cast<const char*>(data.data()) + 1, data.size() - 1);
    const rom::RomFile demo = rom::RomFile::fromBytes(target.demo.image);
    std::string error;
    const auto patch = textio::importText(text, demo, target.fourByteTable, error);
    if (!patch)
        return;
    rom::RomFile edited = demo;
    edited.apply(*patch);
    requireNoChange(target, edited, text, "an accepted text imported again changed the image");
    if (const auto exported = exportPicked(target, edited, data[0]))
        requireNoChange(target, edited, *exported, "an exported text did not import unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runJson({data, size});
    return 0;
}

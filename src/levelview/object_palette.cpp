#include "levelview/object_palette.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "level/record_groups.h"
#include "levelview/level_view_parts.h"
#include "rom/hex.h"

namespace smb3::levelview {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Whether any cell the kind draws holds a tile: a 4-byte kind draws from its 3 x 3
// grid, a 3-byte one from the rows and columns of its footprint.
bool holdsTile(const objpics::ObjPicTable& pic, int bank, int type, bool is4, int rows,
               int columns) {
    if (bank >= objpics::kPicBanks)
        return false;
    const int lastRow = is4 ? 3 : std::min(rows, objpics::kPicRows);
    const int lastColumn = is4 ? 3 : std::min(columns, objpics::kPicCols);
    for (int r = 0; r < lastRow; ++r)
        for (int c = 0; c < lastColumn; ++c)
            if (pic.at(bank, type, r, c) != objpics::kEmptyCell)
                return true;
    return false;
}

// What one kind's picture is drawn from: a level of that one record (kept for the next
// kind), its footprint's top-left block at the picture's.
struct LoneRecord {
    level::LevelState lvl;
    BlockArea area{0, 0, 0, 0}; // the record's footprint, in blocks from (0, 0)
    bool drawsTile = false;

    // Puts the kind in place; false when none of the cells it draws holds a tile.
    bool take(const LevelDrawInput& level, int bank, int type, int length) {
        lvl.objectSet = level.lvl.objectSet;
        lvl.header = level.lvl.header;
        const level::LevelObject o =
            level::makeObject(level.lvl.objectSet, level.fourByteTable, bank, type, length, 0, 0);
        if (lvl.objects.empty())
            lvl.objects.push(o);
        else
            lvl.objects[0] = o;
        area = objectArea(loneLevelInput(level, lvl), 0);
        // The record's own block lies right and down of the area's corner by as much
        // as the footprint reaches left and up of it.
        lvl.objects[0].column = static_cast<uint8_t>(-area.left / kBlockPixels);
        lvl.objects[0].row = static_cast<uint8_t>(-area.top / kBlockPixels);
        drawsTile = area.columns > 0 && area.rows > 0 &&
                    holdsTile(level.objPic, bank, type, o.hasLength, area.rows, area.columns);
        return drawsTile;
    }
    // The view's own object drawing, on a surface cleared to the background.
    gfx::Surface draw(const LevelDrawInput& level, gfx::Rgb background) const {
        const int columns = std::clamp(area.columns, 1, kPictureMaxBlocks);
        const int rows = std::clamp(area.rows, 1, kPictureMaxBlocks);
        gfx::Surface picture(columns * kBlockPixels, rows * kBlockPixels, background);
        picture.setBackground(background);
        const LevelDrawInput in = loneLevelInput(level, lvl);
        drawObjects(in, TilePainter(in, picture), picture);
        return picture;
    }
};

} // namespace

gfx::Surface objectPicture(const LevelDrawInput& level, gfx::Rgb background, int bank, int type,
                           int length, bool& drawsTile) {
    auto alone = std::make_unique<LoneRecord>();
    drawsTile = alone->take(level, bank, type, length);
    return alone->draw(level, background);
}

std::vector<PaletteEntry> objectPaletteEntries(const LevelDrawInput& level, gfx::Rgb background,
                                               int sizeDigit, int length) {
    std::vector<PaletteEntry> out;
    out.reserve(static_cast<size_t>(objpics::kPicBanks) * 31);
    auto alone = std::make_unique<LoneRecord>();
    for (int bank = 0; bank < objpics::kPicBanks; ++bank)
        for (int k = 0; k < 31; ++k) {
            const int type = k < 16 ? k : (k - 15) * 16 + (sizeDigit & 15);
            if (!alone->take(level, bank, type, length))
                continue;
            const bool is4 = alone->lvl.objects[0].hasLength;
            out.push_back({bank, type, std::to_string(bank) + " " + rom::hexPadded(type, 2),
                           std::string(is4 ? "4" : "3") + " bytes, " +
                               std::to_string(alone->area.columns) + " x " +
                               std::to_string(alone->area.rows) + " blocks",
                           alone->draw(level, background), false});
        }
    return out;
}

std::vector<PaletteEntry> enemyPaletteEntries(const level::EnemyNames& names) {
    std::vector<PaletteEntry> out;
    for (int type = 0; type < 0xFF; ++type)
        out.push_back({0, type, rom::hexPadded(type, 2) + " " + names[type], "3 bytes", {}, true});
    return out;
}

std::vector<const PaletteEntry*> filterEntries(const std::vector<PaletteEntry>& entries,
                                               const std::string& filter) {
    std::vector<const PaletteEntry*> out;
    const std::string f = lower(filter);
    for (const PaletteEntry& e : entries) {
        const std::string type = lower(rom::hexPadded(e.type, 2));
        const std::string name = e.enemy ? lower(e.label) : "";
        if (f.empty() || type.find(f) != std::string::npos || name.find(f) != std::string::npos)
            out.push_back(&e);
    }
    return out;
}

} // namespace smb3::levelview

/*
 * Checks rendered demo levels against colours worked out a second time from the image's own data.
 * For each object set a new editor renders a whole level, then loads the same level so that its
 * records, header and palettes can be read. From these the test picks one object whose top-left
 * block nothing covers, follows its picture cell to a tile, a CHR sheet and a palette, and
 * compares 64 pixels. Picture and records must come from the same pointer, or the comparison means
 * nothing.
 */
#include <gtest/gtest.h>

#include "game/object_sets.h"

#include <optional>

#include "gfx/master_palette.h"
#include "levelview/chr_sheets.h"
#include "levelview/level_colours.h"
#include "objpics/obj_pic_table.h"
#include "resources/carried_pictures.h"
#include "shell/editor_fixture.h"
#include "support/documented_offsets.h"
#include "support/image_bytes.h"

using namespace smb3;
using test::EditorFixture;

namespace {

// `world` counts from 1, as the editor's curWorld does, while `pointer` is an index from 0, with
// -1 for none.
struct Place {
    int world = 0, pointer = -1;
};

std::optional<Place> pointerToSet(const demo::DemoDescription& d, int objectSet) {
    for (size_t w = 0; w < 8; ++w)
        for (size_t i = 0; i < d.worlds[w].pointers.size(); ++i) {
            const int level = d.worlds[w].pointers[i].level;
            // A negative level is no index into d.levels, so it is ruled out before the lookup.
            if (level >= 0 && d.levels[level].objectSet == objectSet)
                return Place{static_cast<int>(w + 1), static_cast<int>(i)};
        }
    return std::nullopt;
}

struct Rect {
    int l, t, r, b; // blocks, ends included
    bool contains(int x, int y) const { return x >= l && x <= r && y >= t && y <= b; }
};

// The drawn extent of record i, blocks.
Rect extentOf(const level::LevelState& lv, const shell::Tables& t, int i) {
    const int s = lv.objectSet, b = lv.objects[i].bank, ty = lv.objects[i].type;
    if (lv.objects[i].hasLength) {
        // Length gives the width and the type's low digit the height: type 0x23 with length 4 is 5
        // blocks wide and 4 high. In set 2, bank 0, types from 0xF0 run downwards, so 0xF2 with
        // length 4 is 3 wide and 5 high.
        int w = lv.objects[i].length + 1, h = ty % 16 + 1;
        if (s == 2 && b == 0 && ty >= 0xF0)
            std::swap(w, h);
        return {lv.objects[i].column, lv.objects[i].row, lv.objects[i].column + w - 1,
                lv.objects[i].row + h - 1};
    }
    // `left` and `top` reach back from the record's own block, while width and height count on
    // from it: column 10 with left 1 and width 3 covers columns 9 to 12.
    return {lv.objects[i].column - t.objectSizes[s][b][ty].left,
            lv.objects[i].row - t.objectSizes[s][b][ty].top,
            lv.objects[i].column + t.objectSizes[s][b][ty].width - 1,
            lv.objects[i].row + t.objectSizes[s][b][ty].height - 1};
}

} // namespace

// For one level of each object picture family, the top-left tile of an object of the
// family's own banks, drawn where nothing later covers it, has exactly the colours its
// picture cell, the level's CHR sheet and palette give.
TEST(FamilyPixels, ADemoLevelOfEachFamilyShowsItsOwnPictures) {
    for (int objectSet : {2, 3, 4, 5, 11, 12, 14}) {
        SCOPED_TRACE("object set " + std::to_string(objectSet));
        EditorFixture f;
        auto& e = f.start();
        const auto place = pointerToSet(f.demo.description, objectSet);
        ASSERT_TRUE(place);
        // The pointer index holds for this world only, so the world is loaded before anything is
        // rendered through it.
        e.world().curWorld = place->world;
        ASSERT_TRUE(e.loadWorld());
        const auto picture = e.renderWholeLevel(place->pointer);
        ASSERT_TRUE(picture);
        // The state the picture was drawn from.
        ASSERT_TRUE(e.loadLevel({e.world().pointers[place->pointer].objectOfs,
                                 e.world().pointers[place->pointer].enemyOfs, objectSet}));
        const auto& lv = e.level();
        const auto& t = e.tables();
        objpics::ObjPicTable pics;
        objpics::buildObjectPictures(pics, objectSet);
        levelview::ChrSheets chr;
        const auto image = f.image();
        const auto nes = gfx::readNesPalette(resources::makeNesPalettePicture());
        // Only the low five bits of header byte 7 choose the graphic set, and the low three of
        // byte 5 the palette; the other bits must not reach the table index.
        const int g = lv.header[7] % 32;
        const auto& pal =
            e.palettes().levelPalettes[levelview::levelPaletteSet(objectSet)][lv.header[5] % 8];

        bool checked = false;
        // Goes from the last record back, since later records are drawn over earlier ones and the
        // last have the fewest above them. One object that passes is enough.
        for (int i = lv.objects.size() - 1; i >= 0 && !checked; --i) {
            const int bank = lv.objects[i].bank, type = lv.objects[i].type;
            if (lv.objects[i].hasLength || (bank != 0 && bank != 3) ||
                (objectSet == game::kFortressSet && bank == 0 && type == 3) ||
                ((objectSet == game::kHillsSet || objectSet == game::kUndergroundSet) &&
                 bank == 3 && type <= 1) ||
                ((objectSet == game::kSkySet || objectSet == game::kIceSet) && bank == 0 &&
                 type >= 0x30 && type <= 0x4F))
                continue; // kinds whose first cells the drawing recolours on its own
            const Rect r = extentOf(lv, t, i);
            const uint32_t cell = static_cast<uint32_t>(pics.at(bank, type, 0, 0));
            // The cell's top byte is the tile. The cell was made unsigned first, so that a tile
            // from 0x80 up does not come out of the shift negative.
            const int tile = static_cast<int>(cell >> 24);
            // Leaves out empty cells, extents that end before they start, and objects that begin
            // above or left of the level, whose pixels would have negative coordinates.
            if (cell == 0 || tile == 0xFF || r.r < r.l || r.b < r.t || r.t < 0 || r.l < 0)
                continue;
            bool covered = false;
            for (int j = i + 1; j < lv.objects.size(); ++j)
                covered = covered || extentOf(lv, t, j).contains(r.l, r.t);
            // Enemies count as cover whatever their index, unlike objects, of which only the later
            // ones matter.
            for (int j = 0; j < lv.enemies.size(); ++j) {
                const int et = lv.enemies[j].type;
                const Rect er{lv.enemies[j].column - t.enemySizes[et].left,
                              lv.enemies[j].row - t.enemySizes[et].top,
                              lv.enemies[j].column + t.enemySizes[et].width - 1,
                              lv.enemies[j].row + t.enemySizes[et].height - 1};
                covered = covered || er.contains(r.l, r.t);
            }
            if (covered)
                continue;
            // Each sheet holds 128 tiles, 16 to a row, in 2048 bytes. Tile 0x8A takes the set's
            // second sheet and there starts at x 80, y 0, moved down 64 pixels for each step of
            // the palette number k.
            const int sheet = t.graphicSetBanks[g][tile / 128];
            const int32_t bankOfs = test::kChrBankOfs[sheet];
            levelview::decodeChrBank(chr, sheet, test::bytesAt(image, bankOfs, 2048));
            const int k = t.objPal[objectSet][bank][type];
            for (int py = 0; py < 8; ++py)
                for (int px = 0; px < 8; ++px) {
                    const int slot =
                        chr.at(sheet, (tile % 16) * 8 + px, ((tile / 16) * 8) % 64 + 64 * k + py) %
                        16;
                    // Blocks are 16 pixels wide and tiles 8, so this compares the top-left quarter
                    // of the block. A mismatch ends the whole test, the remaining sets included.
                    ASSERT_EQ(picture->pixel(r.l * 16 + px, r.t * 16 + py), nes[pal[slot]])
                        << "object " << i << " bank " << bank << " type " << type << " pixel " << px
                        << "," << py;
                }
            checked = true;
        }
        EXPECT_TRUE(checked) << "no object of the family's own banks stands free";
    }
}

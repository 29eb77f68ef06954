#include <algorithm>

#include "game/editing_modes.h"
#include "game/object_sets.h"
#include "levelview/level_view_parts.h"

namespace smb3::levelview {

using namespace gfx;

using game::isFamily;
using game::kFortressSet;
using game::kPlainSet;
using game::objectSetIs;
using game::PictureFamily;

using objpics::kPicBanks;
using objpics::kPicCols;
using objpics::kPicRows;

const level::Footprint& objectFootprint(const LevelDrawInput& in, int i) {
    const level::LevelState& lvl = in.lvl;
    return in.objectSizes[lvl.objectSet][lvl.objects[i].bank][lvl.objects[i].type];
}

BlockSize fourByteSize(const level::LevelState& lvl, int i) {
    const int across = lvl.objects[i].length + 1;
    const int down = lvl.objects[i].type % 16 + 1;
    // Fortress bank 0 types F0-FF are vertical: the length runs downward.
    if (objectSetIs(lvl.objectSet, kFortressSet) && lvl.objects[i].bank == 0 &&
        lvl.objects[i].type >= 0xF0)
        return {down, across};
    return {across, down};
}

BlockArea objectArea(const LevelDrawInput& in, int i) {
    const level::LevelState& lvl = in.lvl;
    const int x0 = viewX(in, lvl.objects[i].column), y0 = viewY(in, lvl.objects[i].row);
    if (lvl.objects[i].hasLength) {
        const BlockSize s = fourByteSize(lvl, i);
        return {x0, y0, s.width, s.height};
    }
    const level::Footprint& f = objectFootprint(in, i);
    return {x0 - kBlockPixels * f.left, y0 - kBlockPixels * f.top, f.left + f.width,
            f.top + f.height};
}

namespace {

// The kinds whose own palette entry some of their cells override.
bool isFortressWall(int set, int bank, int type) {
    return objectSetIs(set, kFortressSet) && bank == 0 && type == 3;
}

int baseSubPalette(const LevelDrawInput& in, int bank, int type) {
    const int set = in.lvl.objectSet;
    // The world map and Spade bonus sets have no palette entries (the table holds
    // zeros there): their objects use sub-palette 0.
    if (!game::objectSet(set).hasLevels || bank >= kPicBanks)
        return 0;
    return in.objPal[set][bank][type];
}

// The Fortress wall (set 2, bank 0, type 3) mixes sub-palettes by picture row and
// column; the rules apply in order, later ones overriding.
int fortressWallSubPalette(int k, int r, int c) {
    if (r < 15)
        k = 1;
    if (r == 15)
        k = 2;
    if (r == 24 && c >= 8)
        k = 1;
    if ((c == 1 || c == 15) && r > 15)
        k = 2;
    if ((c == 12 || c == 13) && r >= 21)
        k = 1;
    if (r >= 25)
        k = 0;
    return k;
}

int cellSubPalette(int k, int set, int bank, int type, int r, int c) {
    if (isFamily(set, PictureFamily::HillsUnderground) && bank == 3 && type <= 0x01 && r == 0)
        k = 0;
    if (isFamily(set, PictureFamily::SkyIce) && bank == 0 && type >= 0x30 && type <= 0x4F && r == 0)
        k = 2;
    if (isFortressWall(set, bank, type))
        k = fortressWallSubPalette(k, r, c);
    return k;
}

// The picture column that a 3-byte object's column c is drawn from: wide objects
// repeat their columns 16-19, except the bank 3 pictures of the Hills and
// Underground sets, which are drawn 32 columns wide.
int pictureColumn(int set, int bank, int c) {
    if (c > 19 && !(bank == 3 && isFamily(set, PictureFamily::HillsUnderground)))
        return 16 + c % 4;
    return c;
}

// What the ground scan sees of object j: exclusive column limits and top row.
struct ScanSpan {
    int left, right, top; // left and right lie just outside the object's columns
};

ScanSpan scanSpan(const LevelDrawInput& in, int j) {
    const level::LevelState& lvl = in.lvl;
    const int x = lvl.objects[j].column, y = lvl.objects[j].row;
    if (lvl.objects[j].hasLength)
        return {x - 1, x + fourByteSize(lvl, j).width, y};
    const level::Footprint& f = objectFootprint(in, j);
    return {x - f.left - 1, x + f.width, y - f.top};
}

// The last picture row of an object that reaches down to the ground: it is cut off
// one row above the first other object beneath it. `last` is the footprint's own
// last row.
int groundLast(const LevelDrawInput& in, int i, int last) {
    const level::LevelState& lvl = in.lvl;
    const int set = lvl.objectSet, bank = lvl.objects[i].bank, type = lvl.objects[i].type;
    const bool slope = type == 5 && isFamily(set, PictureFamily::PirhanaGiant);
    const bool pillar = type >= 0x60 && type <= 0x6F && isFamily(set, PictureFamily::SkyIce);
    if (bank != 0 || !(slope || pillar))
        return last;
    const int x = lvl.objects[i].column, y = lvl.objects[i].row;
    const int ownLast = last;
    for (int j = 0; j < lvl.objects.size(); ++j) {
        if (lvl.objects[j].bank == bank && lvl.objects[j].type == type)
            continue;
        const ScanSpan s = scanSpan(in, j);
        const int d = s.top - y;
        if (d <= 0)
            continue;
        if (slope) {
            // The slope widens by one block on each side per row. The object examined
            // latest decides, but never beyond the footprint's own last row, so that
            // no row past the picture is read.
            if (s.left < x + d && s.right > x - d)
                last = std::min(d - 1, ownLast);
        } else if (s.left < x + type % 16 && s.right > x && d - 1 <= last) {
            last = d - 1; // the nearest one wins
        }
    }
    return last;
}

// The cell a 3-byte object draws at picture row r and column c, or the empty cell.
int32_t threeByteCell(const LevelDrawInput& in, int i, int r, int c) {
    const level::LevelState& lvl = in.lvl;
    const int set = lvl.objectSet, bank = lvl.objects[i].bank, type = lvl.objects[i].type;
    const int col = pictureColumn(set, bank, c);
    // Columns beyond the table's 32 (bank 3 of the Hills and Underground sets, wider
    // than 32 blocks) are not drawn.
    if (col >= kPicCols)
        return objpics::kEmptyCell;
    int32_t cell = in.objPic.at(bank, type, r, col);
    // Plain ground (set 1, bank 0, types 10-4F): level row 25 takes picture row 25 of
    // the unwrapped column, and nothing is drawn from row 26 down.
    if (objectSetIs(set, kPlainSet) && bank == 0 && type >= 0x10 && type <= 0x4F) {
        if (lvl.objects[i].row + r == 25 && c < kPicCols)
            cell = in.objPic.at(bank, type, 25, c);
        else if (lvl.objects[i].row + r >= level::kLastLevelRow)
            cell = objpics::kEmptyCell;
    }
    return cell;
}

void drawThreeByte(const LevelDrawInput& in, const TilePainter& tiles, Surface& lvl, int i) {
    const level::LevelState& L = in.lvl;
    const int set = L.objectSet, bank = L.objects[i].bank, type = L.objects[i].type;
    const BlockArea a = objectArea(in, i);
    if (a.offSurface(lvl))
        return;
    if (bank >= kPicBanks)
        return; // bank 7 has no pictures
    // The Fortress wall erases a 256 x 432 pixel area before it is drawn.
    if (isFortressWall(set, bank, type)) {
        const int x0 = viewX(in, L.objects[i].column), y0 = viewY(in, L.objects[i].row);
        lvl.fillRect(x0, y0, x0 + 256, y0 + 432, lvl.background());
    }
    // Rows beyond the table's 27 (some footprints are 32 rows tall) are not drawn.
    const int rLast = std::min({a.lastRow(lvl), groundLast(in, i, a.rows - 1), kPicRows - 1});
    const int cLast = a.lastColumn(lvl);
    const int k = baseSubPalette(in, bank, type);
    for (int c = a.firstColumn(); c <= cLast; ++c)
        for (int r = a.firstRow(); r <= rLast; ++r)
            tiles.cell(threeByteCell(in, i, r, c), cellSubPalette(k, set, bank, type, r, c),
                       a.left + kBlockPixels * c, a.top + kBlockPixels * r);
}

// Part of the 3 x 3 picture grid for block b of n: first, middle or last.
int gridPart(int b, int n) {
    if (b == 0)
        return 0;
    return n > 1 && b == n - 1 ? 2 : 1;
}

// A one-row object shows the bottom part of a column whose top and middle parts are
// equal and whose bottom part differs.
bool oneRowTakesBottom(const objpics::ObjPicTable& pic, int bank, int type, int pc) {
    const int32_t top = pic.at(bank, type, 0, pc);
    return top == pic.at(bank, type, 1, pc) && pic.at(bank, type, 2, pc) != top;
}

void drawPictureless(Surface& lvl, const BlockArea& a) {
    const Rgb fill = rgb(0, 150, 255);
    hatchedBox(lvl, a.left, a.top, a.right(), a.bottom(), rgb(0, 0, 255), fill);
    hatchedBox(lvl, a.left + 1, a.top + 1, a.right() - 1, a.bottom() - 1, rgb(0, 100, 255), fill);
}

void drawFourByte(const LevelDrawInput& in, const TilePainter& tiles, Surface& lvl, int i) {
    const level::LevelState& L = in.lvl;
    const int bank = L.objects[i].bank, type = L.objects[i].type;
    const BlockArea a = objectArea(in, i);
    if (a.offSurface(lvl))
        return;
    if (!level::hasLengthByte(in.fourByteTable, L.objectSet, bank, type)) {
        drawPictureless(lvl, a);
        return;
    }
    if (bank >= kPicBanks)
        return; // bank 7 has no pictures
    const int cLast = a.lastColumn(lvl), rLast = a.lastRow(lvl);
    const int k = baseSubPalette(in, bank, type);
    for (int c = a.firstColumn(); c <= cLast; ++c) {
        const int pc = gridPart(c, a.columns);
        const bool bottomOnly = a.rows == 1 && oneRowTakesBottom(in.objPic, bank, type, pc);
        for (int r = a.firstRow(); r <= rLast; ++r) {
            const int pr = bottomOnly ? 2 : gridPart(r, a.rows);
            tiles.cell(in.objPic.at(bank, type, pr, pc), k, a.left + kBlockPixels * c,
                       a.top + kBlockPixels * r);
        }
    }
}

} // namespace

void drawObjects(const LevelDrawInput& in, const TilePainter& tiles, Surface& lvl) {
    for (int i = 0; i < in.lvl.objects.size(); ++i) {
        if (in.lvl.objects[i].hasLength)
            drawFourByte(in, tiles, lvl, i);
        else
            drawThreeByte(in, tiles, lvl, i);
    }
}

LevelDrawInput loneLevelInput(const LevelDrawInput& in, const level::LevelState& lone, int scrollX,
                              int scrollY) {
    return {lone,
            game::kObjectEditingMode,
            false,
            false,
            false,
            in.objectSizes,
            in.enemySizes,
            in.fourByteTable,
            in.objPic,
            in.objPal,
            in.graphicSetBanks,
            in.graphics,
            in.enemyNames,
            scrollX,
            scrollY};
}

} // namespace smb3::levelview

#include "levelview/level_view.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "game/editing_modes.h"
#include "game/object_sets.h"
#include "game/view_size.h"
#include "levelview/enemy_labels.h"
#include "levelview/level_view_parts.h"
#include "rom/hex.h"

namespace smb3::levelview {

using namespace gfx;

using rom::decimalPad;
using rom::hex;
using rom::hexPadded;

TilePainter::TilePainter(const LevelDrawInput& in, Surface& target) : m_sheets{}, m_target(target) {
    const auto& sheets = levelSheets(in.graphicSetBanks, in.lvl);
    m_sheets = {&in.graphics.gfxo[sheets[0]], &in.graphics.gfxo[sheets[1]]};
}

void TilePainter::tile(int t, int subPalette, int x, int y) const {
    if (t == 255)
        return;
    const Surface& sheet = *m_sheets[t / 128];
    const int sx = (t % 16) * 8;
    const int sy = ((t / 16) * 8) % 64 + 64 * subPalette;
    // Most tiles lie wholly inside the surface: copy their eight rows directly, as
    // fixed-size copies. Tiles at the edges go through the clipping block copy.
    const bool inside = x >= 0 && y >= 0 && x + 8 <= m_target.width() &&
                        y + 8 <= m_target.height() && subPalette >= 0 && subPalette < 4;
    if (!inside) {
        m_target.blit(sheet, sx, sy, 8, 8, x, y);
        return;
    }
    for (int r = 0; r < 8; ++r)
        std::memcpy(m_target.row(y + r) + x, sheet.row(sy + r) + sx, 8 * sizeof(uint32_t));
}

void TilePainter::cell(int32_t cell, int subPalette, int x, int y) const {
    if (cell == objpics::kEmptyCell)
        return;
    const auto u = static_cast<uint32_t>(cell);
    tile(static_cast<int>(u >> 24), subPalette, x, y);
    tile(static_cast<int>((u >> 16) & 255), subPalette, x + 8, y);
    tile(static_cast<int>((u >> 8) & 255), subPalette, x, y + 8);
    tile(static_cast<int>(u & 255), subPalette, x + 8, y + 8);
}

void hatchedBox(Surface& s, int x1, int y1, int x2, int y2, Rgb colour, Rgb fill) {
    s.hatchRect(x1, y1, x2, y2, fill);
    s.rectOutline(x1, y1, x2, y2, colour);
}

namespace {

// The block that the background pattern repeats, by object set.
struct PatternBlock {
    int32_t cell;
    int subPalette;
};

PatternBlock backgroundBlock(int objectSet) {
    if (game::objectSetIs(objectSet, game::kFortressSet))
        return {objpics::cell(0x60626163), 2};
    if (game::isFamily(objectSet, game::PictureFamily::SkyIce))
        return {objpics::cell(0x05070608), 2};
    if (game::objectSetIs(objectSet, game::kMushroomSet))
        return {objpics::cell(0x99999999), 1};
    return {objpics::cell(0x05070608), 3};
}

// The pattern covers the whole surface and stays put when the view scrolls. Its
// block is drawn once at (0, 0), then copied across the first block row and that
// row down the surface, which gives the same pixels as drawing every block.
void drawBackgroundPattern(const LevelDrawInput& in, const TilePainter& tiles, Surface& lvl) {
    const PatternBlock b = backgroundBlock(in.lvl.objectSet);
    tiles.cell(b.cell, b.subPalette, 0, 0);
    const int width = lvl.width(), height = lvl.height();
    for (int y = 0; y < std::min(kBlockPixels, height); ++y)
        for (int x = kBlockPixels; x < width; x += kBlockPixels)
            std::copy_n(lvl.row(y), std::min(kBlockPixels, width - x), lvl.row(y) + x);
    for (int y = kBlockPixels; y < height; ++y)
        std::copy_n(lvl.row(y % kBlockPixels), width, lvl.row(y));
}

// Clears to the background colour by filling one row and copying it down, which
// is several times quicker than filling every pixel.
void clearToBackground(Surface& lvl) {
    if (lvl.height() == 0)
        return;
    lvl.fillRect(0, 0, lvl.width(), 1, lvl.background());
    for (int y = 1; y < lvl.height(); ++y)
        std::copy_n(lvl.row(0), lvl.width(), lvl.row(y));
}

std::string positionText(int x, int y) {
    return "X: " + hexPadded(x, 2) + "   Y: " + hexPadded(y, 2);
}

std::string objectSetText(const LevelDrawInput& in) {
    const int set = in.lvl.objectSet;
    return "Obj. set: " + hex(set) + " -- " + std::string(game::objectSet(set).name);
}

void describeObject(const LevelDrawInput& in, int i, window::PanelTexts& panel) {
    const level::LevelState& L = in.lvl;
    const bool is4 = L.objects[i].hasLength;
    panel[0] = "Object #" + decimalPad(i + 1, 3) + "/" + decimalPad(L.objects.size(), 3) +
               (is4 ? " (4 bytes)" : " (3 bytes)");
    panel[1] = positionText(L.objects[i].column, L.objects[i].row);
    panel[2] = objectSetText(in);
    panel[3] = "Object bank: " + std::to_string(L.objects[i].bank) + "\n\r" +
               "Object type: " + hexPadded(L.objects[i].type, 2);
    if (is4)
        panel[3] += "\n\rObject length: " + hexPadded(L.objects[i].length, 2);
}

void drawObjectSelection(const LevelDrawInput& in, Surface& lvl, window::PanelTexts& panel) {
    const level::LevelState& L = in.lvl;
    const int i = L.objectSelection.primary;
    // A level without objects has no record to outline or describe: the labels keep
    // their texts.
    if (i < 0 || i >= L.objects.size())
        return;
    // The others selected with it: a white outline each.
    for (int j : L.objectSelection.indices(L.objects.size()))
        if (j != i) {
            const BlockArea o = objectArea(in, j);
            lvl.rectOutline(o.left, o.top, o.right(), o.bottom(), rgb(255, 255, 255));
        }
    const BlockArea a = objectArea(in, i);
    lvl.rectOutline(a.left - 1, a.top - 1, a.right() + 1, a.bottom() + 1, rgb(0, 0, 0));
    lvl.rectOutline(a.left, a.top, a.right(), a.bottom(),
                    L.objects[i].hasLength ? rgb(160, 240, 255) : rgb(255, 240, 200));
    describeObject(in, i, panel);
}

void describeEnemy(const LevelDrawInput& in, int i, window::PanelTexts& panel) {
    const level::LevelState& L = in.lvl;
    panel[0] = "Enemy #" + decimalPad(i + 1, 3) + "/" + decimalPad(L.enemies.size(), 3);
    panel[1] = positionText(L.enemies[i].column, L.enemies[i].row);
    panel[2] = objectSetText(in);
    panel[3] = "Enemy type: " + hexPadded(L.enemies[i].type, 2) + "\n\r" +
               in.enemyNames[L.enemies[i].type];
}

void drawEnemies(const LevelDrawInput& in, Surface& lvl, window::PanelTexts& panel) {
    const level::LevelState& L = in.lvl;
    const bool showSelected = in.showSelection && in.mode == game::kEnemyEditingMode;
    for (int i = 0; i < L.enemies.size(); ++i) {
        const BlockArea a = enemyArea(in, L.enemies[i].type, L.enemies[i].column, L.enemies[i].row);
        if (!a.offSurface(lvl))
            hatchedBox(lvl, a.left, a.top, a.right(), a.bottom(), rgb(255, 0, 0),
                       rgb(128, 100, 128));
        if (showSelected && i != L.enemySelection.primary && L.enemySelection.contains(i))
            lvl.rectOutline(a.left, a.top, a.right(), a.bottom(), rgb(255, 255, 255));
        // The selected enemy is described even when it lies outside the view.
        if (showSelected && i == L.enemySelection.primary) {
            hatchedBox(lvl, a.left, a.top, a.right(), a.bottom(), rgb(255, 200, 200),
                       rgb(255, 200, 200));
            describeEnemy(in, i, panel);
        }
        if (in.labelFont && !a.offSurface(lvl))
            drawEnemyLabel(lvl, *in.labelFont, a.left, a.top, a.right(), a.bottom(),
                           L.enemies[i].type, in.enemyNames[L.enemies[i].type]);
    }
}

// The sheets stand over the game-sized view at the top-left, whatever the view's
// size: cut at its 240th row as that view cuts them.
void drawSheets(const LevelDrawInput& in, Surface& lvl) {
    const auto& sheets = levelSheets(in.graphicSetBanks, in.lvl);
    const int height = std::min(kSheetHeight, game::kGameViewRows * kBlockPixels);
    lvl.blit(in.graphics.gfxo[sheets[0]], 0, 0, kSheetWidth, height, 0, 0);
    lvl.blit(in.graphics.gfxo[sheets[1]], 0, 0, kSheetWidth, height, kSheetWidth, 0);
}

} // namespace

void drawLevel(const LevelDrawInput& in, Surface& lvl, window::PanelTexts& panel) {
    const TilePainter tiles(in, lvl);
    // The pattern's tiles have no transparent quarter: it covers every pixel the
    // clearing would.
    if (in.viewBg)
        drawBackgroundPattern(in, tiles, lvl);
    else
        clearToBackground(lvl);
    drawObjects(in, tiles, lvl);
    if (in.showSelection && in.mode == game::kObjectEditingMode)
        drawObjectSelection(in, lvl, panel);
    drawEnemies(in, lvl, panel);
    if (in.viewSheets)
        drawSheets(in, lvl);
}

} // namespace smb3::levelview

#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "levelview/level_colours.h"
#include "levelview/level_view.h"

namespace smb3::levelview::test {

using namespace smb3::gfx;

// The graphic set every scene uses and its two sheets (tiles 00-7F, 80-FF).
constexpr int kGraphicSet = 9;
constexpr int kFirstSheet = 3;
constexpr int kSecondSheet = 20;
constexpr int kLevelPalette = 5;

// Sixteen NES colour numbers whose master colours all differ, one per palette slot,
// so that every pixel tells which slot painted it.
constexpr std::array<uint8_t, 16> kSlotColours = {0x21, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                                  0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x11, 0x12, 0x13};

// Fills every tile of every sheet with a picture that names it: pixel row 0 spells
// the tile's place in its sheet (0-127) and row 1 the sheet number, bit by bit from
// the left as colour values 1 (bit clear) and 2 (bit set); the other rows hold 3,
// except the bottom-right pixel, which is 0.
void fillNamedTiles(levelview::ChrSheets& chr);

// A small level with every table the view reads, all under the test's control:
// footprints start 1 x 1 for every kind, no kind has a fourth byte or a picture
// (cells 0), palettes are kSlotColours everywhere, no selection is drawn.
struct LevelScene {
    LevelScene(int objectSet, int width = 256, int height = 240);

    level::LevelState lvl;
    int scrollX = 0, scrollY = 0; // the view's left column and top row
    int mode = 2;
    bool viewBg = false;
    bool viewSheets = false;
    bool showSelection = false;                  // on only where a test looks at the selection
    const gfx::SlotPicture* labelFont = nullptr; // "Enemy labels" off
    level::ObjectFootprints objectSizes;
    level::EnemyFootprints enemySizes;
    level::FourByteTable fourByteTable{};
    objpics::ObjPicTable objPic;
    objpics::ObjPalTable objPal{};
    levelview::GraphicSetBanks banks{};
    LevelGraphics graphics;
    level::EnemyNames enemyNames;
    palette::PaletteSets pal;
    NesColours nesColours{};
    Surface view;
    window::PanelTexts panel;

    int set() const { return lvl.objectSet; }
    void footprint(int bank, int type, int w, int h, int l = 0, int u = 0);
    void enemyFootprint(int type, int w, int h, int l = 0, int u = 0);
    // Every cell of the picture of (bank, type).
    void fillPicture(int bank, int type, int32_t cell);

    int object(int bank, int x, int y, int type);
    int object4(int bank, int x, int y, int type, int len);
    int enemy(int type, int x, int y);

    // colourLevelSheets, then drawLevel, as entering the level and redrawing do.
    void draw();

    Rgb background() const { return nesColours[kSlotColours[0]]; }
    Rgb slotColour(int slot) const { return nesColours[kSlotColours[slot]]; }

    // What the 8 x 8 tile at (x, y) of the view shows: "TT.k" for tile TT (hex) drawn
    // with sub-palette k from the sheet it belongs to, "----" for background only,
    // "????" for anything else.
    std::string tileAt(int x, int y) const;
    // tileAt for `rows` x `cols` tiles from (x, y), one line per tile row.
    std::string tiles(int x, int y, int cols, int rows) const;
    // The top-left tile of each block in a rectangle of blocks from (x, y).
    std::string blocks(int x, int y, int cols, int rows) const;
};

// Builds an expected grid line by line ("05.3 07.3\n...").
std::string grid(std::initializer_list<const char*> lines);

// The token tileAt gives for tile t drawn with sub-palette k.
std::string token(int t, int k);

// A cell of four tiles.
constexpr int32_t cellOf(int tl, int tr, int bl, int br) {
    return static_cast<int32_t>((static_cast<uint32_t>(tl) << 24) | (tr << 16) | (bl << 8) | br);
}

} // namespace smb3::levelview::test

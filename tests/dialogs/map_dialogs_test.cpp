/*
 * Drives two windows of the map editor through their models: the dialog that moves a map's start
 * position, and the tool window where a tile and a drawing mode are picked. StartFixture fills a
 * map, graphics and palettes with flat, distinct colours before it builds its dialog, so a single
 * preview pixel tells which source square was drawn there. ToolFixture lends its own tile and mode
 * to the tool model, and the tests read the picks back from those variables. Callbacks record what
 * the windows report, and the start dialog's write can be made to fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "support/dialog_driver.h"
#include "worldmap/map_tool.h"
#include "worldmap/start_position_dialog.h"

using namespace smb3;
using namespace smb3::worldmap;
using test::setValue;
using test::textOf;

namespace {

constexpr gfx::Rgb kFrame = 0x112233;
constexpr gfx::Rgb kFigure = 0xFACE00;
// Tiles, sprites and digits get separate colour ranges, here 0x400000 to 0x4000FF for tiles 0 to
// 255, so a wrong pixel also shows which kind of source it came from.
gfx::Rgb tileColour(int t) {
    return 0x400000 + static_cast<gfx::Rgb>(t);
}
gfx::Rgb spriteColour(int type) {
    return 0x00A000 + static_cast<gfx::Rgb>(type);
}
gfx::Rgb digitColour(int w) {
    return 0x0F0000 + static_cast<gfx::Rgb>(w);
}

// Every tile a flat colour of its own.
gfx::Surface tileSheet(gfx::Rgb offset = 0) {
    gfx::Surface s(256, 256);
    for (int t = 0; t < 256; ++t)
        s.fillRect((t % 16) * 16, (t / 16) * 16, (t % 16) * 16 + 16, (t / 16) * 16 + 16,
                   tileColour(t) + offset);
    return s;
}

// Sprites and the figure cover the left half of their square: black mask and
// coloured picture there, white mask and black picture on the right.
std::unique_ptr<MapGraphics> graphics() {
    auto g = std::make_unique<MapGraphics>();
    g->frame.fill(kFrame);
    g->mapSheet = tileSheet();
    // White in a mask keeps the map, so the masks start out fully transparent and the black fills
    // below cut the opaque halves.
    g->spriteGrey.fill(0xFFFFFF);
    for (int type = 1; type <= 16; ++type) {
        // Type 1 sits in column 0 of both sheets, so type 16 starts at x 240. The mask lies in the
        // second row of spriteGrey, the picture in the first row of spriteSheet.
        const int sx = (type - 1) * 16;
        g->spriteGrey.fillRect(sx, 16, sx + 8, 32, 0);
        g->spriteSheet.fillRect(sx, 0, sx + 8, 16, spriteColour(type));
    }
    // The figure has its picture at x 0 to 15 and its mask beside it at x 16 to 31. The mask's
    // right half needs no fill, being white already, but the picture's right half has to be made
    // black.
    g->spriteGrey.fillRect(0, 32, 8, 48, kFigure);
    g->spriteGrey.fillRect(8, 32, 16, 48, 0);
    g->spriteGrey.fillRect(16, 32, 24, 48, 0);
    for (int w = 0; w <= 9; ++w)
        g->font.fillRect(w * 8, 24, w * 8 + 8, 32, digitColour(w));
    return g;
}

struct StartFixture {
    WorldMap map;
    std::unique_ptr<MapGraphics> gfx = graphics();
    palette::PaletteSets pal;
    gfx::NesColours nes{};
    std::optional<int> written;
    bool writeWorks = true;
    // Declared last, so it is destroyed before the map, graphics and palettes it was built from.
    std::unique_ptr<StartPositionDialog> dialog;

    // The sources are filled before the dialog is built, because tests read the preview straight
    // after construction. The callback holds this, so the fixture must stay where it was made.
    // Tile numbers r * 16 + c are unambiguous within the first 16 columns; column 16 would repeat
    // column 0 of the next row.
    StartFixture(int world, uint8_t startY) {
        map.curWorld = world;
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapColumns; ++c)
                map.tiles[r][c] = static_cast<uint8_t>(r * 16 + c);
        // Types 1-16 are drawn; 0 and 17 are not.
        const int sprites[4][3] = {{3, 100, 60}, {0, 150, 60}, {17, 180, 100}, {16, 200, 140}};
        for (int i = 0; i < 4; ++i) {
            map.sprites[i].type = static_cast<uint8_t>(sprites[i][0]);
            map.sprites[i].xPixels = static_cast<uint16_t>(sprites[i][1]);
            map.sprites[i].yPixels = static_cast<uint8_t>(sprites[i][2]);
        }
        // Values repeat after four palettes: palette 7, slot 1 holds 113 % 64 = 49, and so does
        // palette 3, slot 1.
        for (int p = 0; p < 8; ++p)
            for (int s = 0; s < 16; ++s)
                pal.levelPalettes[0][p][s] = static_cast<uint8_t>((p * 16 + s) % 64);
        for (int n = 0; n < 64; ++n)
            nes[static_cast<size_t>(n)] = 0x200000 + static_cast<gfx::Rgb>(n) * 0x010203;
        dialog = std::make_unique<StartPositionDialog>(
            startY, StartPreviewSources{map, *gfx, pal, nes}, [this](uint8_t y) {
                // The value is recorded even when the write is set to fail, so written alone does
                // not prove success.
                written = y;
                return writeWorks;
            });
    }
    gfx::Rgb at(int x, int y) const { return dialog->preview().pixel(x, y); }
    // Top row of the figure in its column.
    int figureTop() const {
        // x 32 is the left edge of the figure, inside its opaque half; -1 means that no row shows
        // its colour.
        for (int y = 0; y < 224; ++y)
            if (at(32, y) == kFigure)
                return y;
        return -1;
    }
};

} // namespace

// The map's column 1 is at x 16 and its row 0 at y 25, so (108, 53) is column 108 / 16 = 6 and row
// (53 - 25) / 16 = 1, tile 22. Points on both sides of an edge, such as y 168 and 169, catch a
// shift of one pixel.
TEST(StartPositionDialog, PreviewShowsFrameFirstScreenStripSpritesFigureAndWorldDigit) {
    StartFixture f(4, 0x20);
    struct Point {
        int x, y;
        gfx::Rgb colour;
        const char* what;
    };
    const gfx::Rgb strip = f.nes[(3 * 16 + 15) % 64]; // world 4: palette 3, slot 15
    const Point points[] = {
        {0, 0, kFrame, "frame"},
        {15, 100, kFrame, "frame left of the map"},
        {16, 24, kFrame, "frame above the map"},
        {16, 26, tileColour(1), "row 0 starts with column 1"},
        {239, 168, tileColour(8 * 16 + 14), "row 8 ends with column 14"},
        {16, 169, strip, "strip"},
        {239, 176, strip, "strip"},
        {240, 176, kFrame, "right of the strip"},
        {16, 177, kFrame, "below the strip"},
        {100, 53, spriteColour(3), "sprite type 3 at (mspX, mspY - 7)"},
        {107, 68, spriteColour(3), "sprite"},
        {108, 53, tileColour(16 + 6), "the mask keeps the map"},
        {150, 53, tileColour(16 + 9), "type 0 is not drawn"},
        {180, 93, tileColour(4 * 16 + 11), "type 17 is not drawn"},
        {200, 133, spriteColour(16), "type 16"},
        {32, 25, kFigure, "figure at (32, startY - 7)"},
        {39, 40, kFigure, "figure"},
        {40, 25, tileColour(2), "the figure's mask keeps the map"},
        {48, 194, digitColour(4), "world digit"},
        {55, 201, digitColour(4), "world digit"},
        {56, 194, kFrame, "right of the digit"},
    };
    for (const Point& p : points)
        EXPECT_EQ(f.at(p.x, p.y), p.colour) << p.what << " at " << p.x << "," << p.y;
    // Compares addresses: the control has to show the dialog's own preview, not a copy that would
    // miss later redraws.
    EXPECT_EQ(f.dialog->find("lvl")->surface, &f.dialog->preview());
}

TEST(StartPositionDialog, StripSlotSpritesAndDigitDependOnTheWorld) {
    struct Case {
        int world, stripColour;
        bool sprites;
    };
    // stripColour is an index into the NES colours, already reduced modulo 64. World 8 expects
    // palette 7, slot 1, which is 112 + 1 - 64 = 49; world 9 expects palette 2, slot 9, which is
    // 41, and no sprites.
    const Case cases[] = {
        {1, 15, true}, {3, 15, true}, {8, 7 * 16 + 1 - 64, true}, {9, 2 * 16 + 9, false}};
    for (const Case& c : cases) {
        StartFixture f(c.world, 0x20);
        EXPECT_EQ(f.at(100, 170), f.nes[static_cast<size_t>(c.stripColour)]) << c.world;
        // Compares two truth values, so world 9 passes when the sprite's colour is absent at that
        // point.
        EXPECT_EQ(f.at(100, 53) == spriteColour(3), c.sprites) << c.world;
        EXPECT_EQ(f.at(50, 196), digitColour(c.world));
        EXPECT_EQ(f.at(32, 25), kFigure);
    }
}

TEST(StartPositionDialog, ScrollBarMovesTheFigureAndOkWritesTheValue) {
    StartFixture f(4, 0x20);
    EXPECT_EQ(textOf(*f.dialog, "Label2"), "20");
    EXPECT_EQ(f.dialog->find("HScroll1")->value, 0x20);
    EXPECT_EQ(f.figureTop(), 25);
    setValue(*f.dialog, "HScroll1", 0x40);
    EXPECT_EQ(textOf(*f.dialog, "Label2"), "40");
    EXPECT_EQ(f.figureTop(), 25 + 32);
    // The old place has to show the map again, here column 2 of row 0, or the figure would leave a
    // trail as it moves.
    EXPECT_EQ(f.at(32, 25), tileColour(2));
    // A one-digit value checks the leading zero of the label.
    setValue(*f.dialog, "HScroll1", 5);
    EXPECT_EQ(textOf(*f.dialog, "Label2"), "05");

    // A failed write has to leave the dialog open, so that OK can be tried again with the same
    // value.
    f.writeWorks = false;
    f.dialog->ok();
    EXPECT_FALSE(f.dialog->finished());
    f.writeWorks = true;
    f.dialog->ok();
    EXPECT_TRUE(f.dialog->finished());
    EXPECT_EQ(f.written, 5);

    StartFixture cancelled(4, 0x20);
    setValue(*cancelled.dialog, "HScroll1", 0x40);
    cancelled.dialog->cancel();
    EXPECT_TRUE(cancelled.dialog->finished());
    EXPECT_FALSE(cancelled.written.has_value());
    EXPECT_EQ(textOf(*cancelled.dialog, "Label1"), "Y start point (pixels) : (hex)");
    EXPECT_EQ(cancelled.dialog->title(), "Move map start position");
}

namespace {

// tile and mode play the editor's variables. The model works on them directly, so they are
// declared before tool and the fixture must not move while the tool exists.
struct ToolFixture {
    gfx::Surface sheet = tileSheet();
    uint8_t tile = 0, mode = 0;
    int closes = 0;
    std::unique_ptr<MapToolModel> tool;

    explicit ToolFixture(uint8_t startMode = 0) : mode(startMode) {
        tool = std::make_unique<MapToolModel>(sheet, tile, mode, [this] { ++closes; });
    }
    gfx::Rgb at(int x, int y) const { return tool->palette().pixel(x, y); }
};

} // namespace

TEST(MapTool, PressesOfAnyButtonAndLeftDragsPickTheTileUnderThePointer) {
    struct Step {
        bool press;
        int button;
        double x, y;
        int tile;
    };
    // The steps share one fixture, so an ignored step must keep the pick before it. (40, 200) is
    // column 2, row 12, hence 0xC2. A y of -0.6 has to count as lying above the palette: cut to 0,
    // it would pick tile 0x01.
    const Step steps[] = {
        {true, 1, 40, 200, 0xC2},      {false, 2, 100, 100, 0xC2}, // right drag: nothing
        {false, 1, 20, 20, 0x11},      {false, 1, -1, 20, 0x11},   // left of the palette
        {false, 1, 20, -0.6, 0x11},                                // above
        {false, 1, 20, 256, 0x11},                                 // below
        {false, 1, 260, 20, 0x10}, // right of it: column 16 wraps to 0 in the same row
        {true, 2, 255.4, 255.4, 0xFF},
    };
    ToolFixture f;
    for (const Step& s : steps) {
        f.tool->mouse("Map", s.button, s.x, s.y, s.press);
        EXPECT_EQ(f.tile, s.tile) << s.x << "," << s.y;
    }
}

TEST(MapTool, PickFrameIsDrawnOnlyAroundTheLastPick) {
    ToolFixture f;
    EXPECT_TRUE(f.tool->palette() == f.sheet);
    EXPECT_EQ(f.tool->find("Map")->surface, &f.tool->palette());
    const gfx::Rgb yellow = gfx::rgb(255, 240, 0), blue = gfx::rgb(0, 0, 192);
    f.tool->mouse("Map", 1, 40, 200, true); // tile 0xC2 at (32, 192)
    // The yellow ring lies on the tile's own outermost pixels, 32 to 47 across, and the blue ring
    // one pixel outside them, so the tile's colour shows from (33, 193) on.
    EXPECT_EQ(f.at(32, 192), yellow);
    EXPECT_EQ(f.at(47, 207), yellow);
    EXPECT_EQ(f.at(31, 191), blue);
    EXPECT_EQ(f.at(48, 208), blue);
    EXPECT_EQ(f.at(33, 193), tileColour(0xC2));
    // Tile 0 sits in the corner, where the upper and left sides of the blue ring fall outside the
    // surface, so blue is checked at (16, 16).
    f.tool->mouse("Map", 1, 8, 8, true);
    EXPECT_EQ(f.at(32, 192), tileColour(0xC2));
    EXPECT_EQ(f.at(0, 0), yellow);
    EXPECT_EQ(f.at(16, 16), blue);

    // Another world's colours replace the palette, frame and all; the pick stays.
    const gfx::Surface other = tileSheet(0x100);
    f.tool->setSheet(other);
    EXPECT_TRUE(f.tool->palette() == other);
    EXPECT_EQ(f.tile, 0x00);
}

TEST(MapTool, ButtonsChooseTheToolAndShowItActive) {
    ToolFixture f;
    const window::Control* draw = f.tool->find("Draw");
    const window::Control* all = f.tool->find("ReplaceAll");
    EXPECT_EQ(draw->text, "Draw");
    EXPECT_EQ(all->text, "Replace all");
    // The extra parentheses keep the macro from splitting the braced lists at their commas. Draw
    // is 129 pixels wide and so shares x 128 with the other button.
    EXPECT_EQ((std::array{draw->x, draw->y, draw->width, draw->height}),
              (std::array{0, 256, 129, 21}));
    EXPECT_EQ((std::array{all->x, all->y, all->width, all->height}),
              (std::array{128, 256, 128, 21}));
    EXPECT_EQ(f.tool->clientHeight(), 277);
    EXPECT_EQ(draw->background, MapToolModel::kActive);
    EXPECT_EQ(all->background, MapToolModel::kInactive);

    // The pointers fetched above are read again after the change, so the controls have to be
    // recoloured in place rather than replaced.
    f.tool->changed("ReplaceAll");
    EXPECT_EQ(f.mode, 1);
    EXPECT_EQ(draw->background, MapToolModel::kInactive);
    EXPECT_EQ(all->background, MapToolModel::kActive);
    f.tool->changed("Draw");
    EXPECT_EQ(f.mode, 0);
    EXPECT_EQ(draw->background, MapToolModel::kActive);

    // A window created again shows the tool in force.
    ToolFixture again(1);
    EXPECT_EQ(again.tool->find("ReplaceAll")->background, MapToolModel::kActive);
    EXPECT_EQ(again.tool->find("Draw")->background, MapToolModel::kInactive);
    EXPECT_EQ(again.tool->title(), "Map objects");
}

TEST(MapTool, ClosingTellsTheEditorOnce) {
    ToolFixture f;
    f.tool->closeBox();
    EXPECT_TRUE(f.tool->finished());
    // The window has already ended here, so this second way of closing it must not run the
    // callback again.
    f.tool->close();
    EXPECT_EQ(f.closes, 1);
}

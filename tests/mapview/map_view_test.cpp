/*
 * Draws small made-up world maps through drawMap and reads pixels back to tell which layer painted
 * them: a map tile, a sprite, a frame or the background. MapScene holds the map, the view, the
 * sheets and the target surface; a test sets fields, calls draw, then asks what() for the name of
 * a pixel's painter. The size test instead compares a wide surface, column by column, with the
 * 256-pixel game view at other scrolls. A change to the map or view shows only after another draw,
 * since lvl and panel keep the last result.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "mapview/map_view.h"

using namespace smb3;
using namespace smb3::mapview;
using namespace smb3::worldmap;
using gfx::Rgb;
using gfx::rgb;

namespace {

// Sheets in which every pixel tells what painted it: each map tile one colour of its
// own, each sprite another, with a transparent top-left pixel (mask white, sprite
// black) so that the mask and the sprite both show.
Rgb tileColour(int tile) {
    // The tile number is the green byte, so tile 45 is 0x104520 and what() can read the number
    // back.
    return rgb(0x10, tile, 0x20);
}
Rgb spriteColour(int type) {
    // Here the number is the blue byte: type 16 is 0x400810. Red differs from that of the tiles,
    // so the two kinds of colour can't be confused.
    return rgb(0x40, 0x08, type);
}

struct MapScene {
    WorldMap map;
    MapView view;
    int mode = game::kMapPointersMode;
    Catalogues names;
    MapGraphics graphics;
    // One game view, 16 columns of 16 pixels. A test may put a wider surface here before draw to
    // get a view of more columns.
    gfx::Surface lvl{256, 240};
    PanelTexts panel;

    MapScene() {
        // Tile t sits at column t % 16, row t / 16 of the sheet: tile 45 fills (80, 64) to (95,
        // 79).
        for (int t = 0; t < 256; ++t)
            graphics.mapSheet.fillRect((t % 16) * 16, (t / 16) * 16, (t % 16) * 16 + 16,
                                       (t / 16) * 16 + 16, tileColour(t));
        graphics.spriteGrey.fill(0);
        graphics.spriteSheet.fill(0);
        // Type n takes the 16 pixels from x = (n - 1) * 16, so type 16 starts at 240. The sprite
        // starts at y 0 of its sheet but its mask at y 16 of the grey one, hence the two different
        // rows for the transparent pixel.
        for (int type = 1; type <= 16; ++type) {
            const int x = (type - 1) * 16;
            graphics.spriteSheet.fillRect(x, 0, x + 16, 16, spriteColour(type));
            graphics.spriteSheet.setPixel(x, 0, 0);
            graphics.spriteGrey.setPixel(x, 16, 0xFFFFFF);
        }
        for (auto& row : map.tiles)
            row.fill(0x45);
    }

    void sprite(int slot, int type, int x, int y) {
        map.sprites[slot].type = static_cast<uint8_t>(type);
        map.sprites[slot].xPixels = static_cast<uint16_t>(x);
        map.sprites[slot].yPixels = static_cast<uint8_t>(y);
    }
    // Pointers are numbered in the order of these calls, from 0; pointerSelection.primary in the
    // tests relies on that.
    void pointer(int column, int row) {
        const int i = map.pointers.size();
        map.pointers.push({});
        map.pointers[i].screenColumn = static_cast<uint8_t>(column);
        map.pointers[i].row = static_cast<int8_t>(row);
    }
    // Drawing can change the view as well as the surface: the cursor test reads a corrected
    // mapCurX back after this call.
    void draw() { drawMap({map, view, mode, names, graphics}, lvl, panel); }

    // What painted the pixel: "tile 45", "sprite 10", a frame's name or "background".
    std::string what(int x, int y) const {
        struct Named {
            Rgb colour;
            const char* name;
        };
        static constexpr Named kFrames[] = {
            {rgb(0, 128, 255), "pointer outer"},     {rgb(0, 192, 255), "pointer inner"},
            {rgb(255, 255, 92), "selected outer"},   {rgb(255, 255, 160), "selected inner"},
            {rgb(160, 0, 0), "sprite outer"},        {rgb(240, 0, 0), "sprite inner"},
            {rgb(200, 170, 170), "selection outer"}, {rgb(250, 190, 190), "selection inner"},
            {rgb(224, 224, 224), "background"},
        };
        const Rgb p = lvl.pixel(x, y);
        for (const Named& f : kFrames)
            if (p == f.colour)
                return f.name;
        char buf[16];
        // Masking out green leaves 0x100020 for every tile colour; the byte masked out is the tile
        // number.
        if ((p & 0xFF00FF) == tileColour(0)) {
            std::snprintf(buf, sizeof buf, "tile %02X", static_cast<unsigned>((p >> 8) & 0xFF));
            return buf;
        }
        if ((p & 0xFFFF00) == spriteColour(0)) {
            std::snprintf(buf, sizeof buf, "sprite %02X", static_cast<unsigned>(p & 0xFF));
            return buf;
        }
        return "something else";
    }
};

struct SpriteCase {
    const char* what;
    int world, mode;
    bool viewMapSprites;
    int type;
    const char* centre;   // the sprite square's pixel (8, 8)
    const char* topLeft;  // its pixel (0, 0): the mask's white pixel lets the tile show
    const char* topLeft1; // pixel (1, 1), where Map Sprites mode draws the frame
};

TEST(MapViewSprites, AreDrawnForTypesOneToSixteenInWorldsOneToEight) {
    const SpriteCase cases[] = {
        {"type 1", 1, 1, true, 1, "sprite 01", "tile 45", "sprite 01"},
        {"type 16", 1, 1, true, 16, "sprite 10", "tile 45", "sprite 10"},
        {"type 0 is an unused slot", 1, 1, true, 0, "tile 45", "tile 45", "tile 45"},
        {"type 17", 1, 1, true, 17, "tile 45", "tile 45", "tile 45"},
        {"type 255", 1, 1, true, 255, "tile 45", "tile 45", "tile 45"},
        {"world 8", 8, 1, true, 14, "sprite 0E", "tile 45", "sprite 0E"},
        {"world 8, Map Sprites mode", 8, 4, false, 16, "sprite 10", "sprite outer", "sprite inner"},
        {"world 9 keeps the sprites of the world before", 9, 1, true, 14, "tile 45", "tile 45",
         "tile 45"},
        {"world 9, Map Sprites mode", 9, 4, false, 16, "tile 45", "tile 45", "tile 45"},
        {"viewing sprites off outside Map Sprites mode", 1, 1, false, 3, "tile 45", "tile 45",
         "tile 45"},
        {"viewing sprites off in Map Sprites mode", 1, 4, false, 3, "sprite 03", "sprite outer",
         "sprite inner"},
    };
    // Each case gets a fresh scene, so no sprite or frame of an earlier case can remain on the
    // surface.
    for (const SpriteCase& c : cases) {
        MapScene s;
        s.map.curWorld = c.world;
        // Four screens of 16 columns, less the 16 in view: 64 - 16 = 48.
        s.map.maxScroll = 48;
        s.mode = c.mode;
        s.view.viewMapSprites = c.viewMapSprites;
        s.sprite(4, c.type, 0x60, 0x50);   // drawn at (96, 48)
        // Slot 0 is the selected sprite, parked at x 512 of a 256-pixel view, so that the sprite
        // in slot 4 is drawn with the ordinary frame and not the selection's.
        s.map.spriteSelection.primary = 0; // slot 0, type 0, lies outside the view
        s.sprite(0, 0, 0x200, 0x50);
        s.draw();
        // The square covers (96, 48) to (111, 63). The points are its middle, its two top-left
        // frame pixels, and the first pixels past its right and bottom edges.
        EXPECT_EQ(s.what(104, 56), c.centre) << c.what;
        EXPECT_EQ(s.what(96, 48), c.topLeft) << c.what;
        EXPECT_EQ(s.what(97, 49), c.topLeft1) << c.what;
        EXPECT_EQ(s.what(112, 56), "tile 45") << c.what << ": right of the square";
        EXPECT_EQ(s.what(104, 64), "tile 45") << c.what << ": below the square";
    }
}

TEST(MapViewSprites, StandAtTheirMapPixelLessTheScrolledColumns) {
    MapScene s;
    s.map.maxScroll = 48;
    s.view.viewMapSprites = true;
    // The scroll counts columns, not pixels: 16 columns are 256 pixels.
    s.view.mapScroll = 16;
    s.sprite(2, 7, 0x123, 0x40); // left edge at 0x123 - 256 = 35, top at 64 - 32 = 32
    s.draw();
    // The left edge at 35 is no multiple of 16, so a sprite snapped to the map's squares would
    // fail here. Its last pixel is (50, 47), from 35 + 15 and 32 + 15.
    EXPECT_EQ(s.what(34, 40), "tile 45");
    EXPECT_EQ(s.what(35, 32), "tile 45"); // the transparent top-left pixel
    EXPECT_EQ(s.what(36, 32), "sprite 07");
    EXPECT_EQ(s.what(50, 47), "sprite 07");
    EXPECT_EQ(s.what(51, 47), "tile 45");
    EXPECT_EQ(s.what(50, 48), "tile 45");
}

TEST(MapViewPointers, FramesStandOnEveryColumnOfTheViewFromFirstToLast) {
    MapScene s;
    s.map.curWorld = 8;
    s.map.maxScroll = 48;
    s.view.mapScroll = 16;
    s.pointer(15, 1); // left of the view
    s.pointer(16, 2); // first view column
    s.pointer(31, 3); // last view column
    s.pointer(32, 4); // right of the view
    s.pointer(20, 8);
    // The fifth pointer added, at column 20, row 8: its square starts at x (20 - 16) * 16 = 64, y
    // 8 * 16 = 128.
    s.map.pointerSelection.primary = 4;
    s.draw();
    struct Point {
        int x, y;
        const char* expected;
    };
    // A frame is two pixels wide, with the tile visible inside it. Rows 1 and 4 must stay plain at
    // both ends of the view: a pointer just outside it is dropped, not moved to the nearest edge
    // column. Row 8 is the last one drawn, so y 144 is background.
    const Point points[] = {
        {0, 16, "tile 45"},          {15, 31, "tile 45"},         {0, 32, "pointer outer"},
        {15, 47, "pointer outer"},   {1, 33, "pointer inner"},    {14, 46, "pointer inner"},
        {2, 34, "tile 45"},          {240, 48, "pointer outer"},  {255, 63, "pointer outer"},
        {241, 49, "pointer inner"},  {254, 62, "pointer inner"},  {248, 56, "tile 45"},
        {255, 64, "tile 45"},        {240, 64, "tile 45"},        {64, 128, "selected outer"},
        {65, 129, "selected inner"}, {79, 143, "selected outer"}, {72, 136, "tile 45"},
        {72, 144, "background"},
    };
    for (const Point& p : points)
        EXPECT_EQ(s.what(p.x, p.y), p.expected) << "(" << p.x << ", " << p.y << ")";
}

// A map of 8 screens whose squares all differ along a row, with pointers and sprites
// across it.
MapScene busyMap(int mode) {
    MapScene s;
    s.map.curWorld = 3;
    s.map.maxScroll = 112;
    s.mode = mode;
    s.view.viewMapSprites = true;
    // Steps of 2 over 128 columns give each square of a row its own value even after the cast
    // wraps: column 127 of row 2 is 256, stored as 0. A view drawn one column off therefore can't
    // pass for the right one.
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c)
            s.map.tiles[r][c] = static_cast<uint8_t>(c * 2 + r);
    // A spacing of 9 columns puts the pointers at varying places within a 16-column screen. Number
    // 5, selected below, is at column 3 + 5 * 9 = 48.
    for (int c = 3; c < kMapColumns; c += 9)
        s.pointer(c, c % kMapRows);
    s.map.pointerSelection.primary = 5;
    // Some sprites straddle two columns: slot 3 starts at x 600, halfway through column 37. This
    // tests that a sprite is drawn whole across the old 256-pixel edge.
    for (int i = 0; i < kSpriteSlots; ++i)
        s.sprite(i, 1 + i, 200 * i + 8 * (i % 3), 32 + 16 * (i % 6));
    s.map.spriteSelection.primary = 4;
    return s;
}

// Where the surfaces' 16 x 240 pixel columns from ax and bx first differ, or "".
std::string columnDifference(const gfx::Surface& a, int ax, const gfx::Surface& b, int bx) {
    // The position returned is in a's coordinates, so a failure points into the wide view.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 16; ++x)
            if (a.pixel(ax + x, y) != b.pixel(bx + x, y))
                return "pixel (" + std::to_string(ax + x) + ", " + std::to_string(y) + ")";
    return "";
}

struct MapSizeCase {
    int columns, scroll, mode;
};

TEST(MapViewSize, ShowsTheGameViewAtTheLeftAndWhatItShowsAtOtherScrollsBeyond) {
    // The widths run from one column more than the game view to the whole map; 48 at 80 and 100 at
    // 28 both end exactly at its last column, 127.
    const MapSizeCase cases[] = {
        {17, 0, game::kMapPointersMode},  {32, 40, game::kMapPointersMode},
        {48, 80, game::kMapSpritesMode},  {100, 28, game::kMapSpritesMode},
        {128, 0, game::kMapPointersMode}, {128, 0, game::kMapSpritesMode},
    };
    for (const MapSizeCase& c : cases) {
        const std::string what = std::to_string(c.columns) + " columns at " +
                                 std::to_string(c.scroll) + ", mode " + std::to_string(c.mode);
        MapScene s = busyMap(c.mode);
        s.view.mapScroll = c.scroll;
        s.lvl = gfx::Surface(16 * c.columns, 240);
        s.draw();
        // Kept as a copy because s.lvl is replaced by the small surface and drawn over in the
        // loop.
        const gfx::Surface big = s.lvl;
        const PanelTexts bigPanel = s.panel;
        s.lvl = gfx::Surface(256, 240);
        for (int column = 0; column < c.columns; ++column) {
            // The game view with this column as far left in it as the map lets it be.
            const int seedScroll = std::min(c.scroll + column, s.map.maxScroll);
            // The first 16 columns are compared at the wide view's own scroll. Beyond them the
            // small view scrolls until the column is its first, or stops at 112: with scroll 0,
            // column 60 is compared with small column 0, and column 120 with small column 8.
            s.view.mapScroll = column < 16 ? c.scroll : seedScroll;
            s.draw();
            const int seedColumn = c.scroll + column - s.view.mapScroll;
            ASSERT_EQ(columnDifference(big, 16 * column, s.lvl, 16 * seedColumn), "")
                << what << ", column " << column;
            // The panel texts are compared where both views have the same scroll.
            if (column == 0) {
                EXPECT_EQ(bigPanel, s.panel) << what;
            }
        }
    }
}

TEST(MapViewSize, TheCursorStaysWithinTheWiderView) {
    struct CursorCase {
        int columns, scroll, cursorBefore, cursorAfter;
    };
    // The cursor is a map column and is held from scroll to scroll + columns - 1: 32 columns at
    // scroll 10 move 5 up to 10, and 32 at scroll 0 move 40 down to 31. A cursor already inside
    // stays.
    const CursorCase cases[] = {
        {16, 0, 20, 15}, {32, 0, 20, 20}, {32, 0, 40, 31}, {32, 10, 5, 10}, {128, 0, 127, 127},
    };
    for (const CursorCase& c : cases) {
        MapScene s = busyMap(game::kMapEditingMode);
        s.lvl = gfx::Surface(16 * c.columns, 240);
        s.view.mapScroll = c.scroll;
        s.view.mapCurX = c.cursorBefore;
        s.draw();
        EXPECT_EQ(s.view.mapCurX, c.cursorAfter) << c.columns << " columns";
        EXPECT_EQ(s.lvl.pixel(16 * (c.cursorAfter - c.scroll) + 1, 1), rgb(255, 240, 0))
            << c.columns << " columns"; // the cursor's inner frame
    }
}

} // namespace

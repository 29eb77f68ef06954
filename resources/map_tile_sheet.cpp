/*
 * Draws all 256 map tiles into one 256 x 256 picture of palette slots given as grey levels. An
 * entry of kTiles is a TileLook, put together at compile time by chained setters. drawTile turns
 * it into pixels in layers: the base, a procedural overlay, up to two pictures and, on water, the
 * waves. makeMapTileSheet first paints every tile as blank ground and then the table's entries
 * over that. The tile number in an entry decides where it is drawn, so the order of the table
 * matters only if a number is repeated.
 */
#include "resources/carried_pictures.h"
#include "resources/slot_canvas.h"
#include "resources/tile_art.h"
#include "resources/tile_brush.h"
#include "resources/tile_shapes.h"

#include <cstdint>

namespace smb3::resources {

namespace {

// What lies at the bottom of a tile.
enum class Base : uint8_t {
    // Drawn exactly like Ground without grass. It is the default, so a tile that sets nothing
    // still gets a surface.
    Blank,
    Ground,
    Sand,
    Water,
    Clouds,
    Panel,
    // Goes through the same drawPanel as Panel, with its last argument true.
    WeirdPanel,
    Mark,
    // Laid over plain ground, with the ink taken from value.
    Bars,
    Zigzag,
    Line,
    LineWithGround,
    Square,
    // Comes from the picture table, like the art layers, but takes the place of the base.
    Ice
};

// What is drawn over the base before the picture.
enum class Over : uint8_t {
    None,
    Road,
    SmallRoad,
    WaterRoad,
    // Has one fixed form, so the sides and the hub flag have no effect on it.
    RoadTurn,
    Bridge,
    BigBridge,
    Island,
    // Takes three forms, chosen by overSides: kH, kBottom alone, or anything else.
    Wall,
};

// The description of one map tile: a base, something procedural over it, then up
// to two pictures. Made with the chained setters below so that the table reads
// like the tile names.
struct TileLook {
    // Place on the sheet and colours both follow from this number. Tile 0x4B is 75, so it stands
    // at x = 11 * 16 = 176, y = 4 * 16 = 64, and lies in band 1 with sub-palette 1.
    uint8_t tile = 0;
    Base base = Base::Blank;
    uint8_t sides = 0;   // water: ground sides; clouds: cloud sides
    uint8_t corners = 0; // water: ground corners; clouds: cloud corners
    // What it means depends on base. Ground reads it as a flag, where nonzero asks for grass, and
    // Bars reads it as an Ink; bases not named here ignore it.
    int value = 0;       // panel number, mark letter, clouds: phase of the puffs
    Over over = Over::None;
    // For bridges and walls drawOver compares the whole mask with kH, so the left and right bits
    // are both needed to select that direction.
    uint8_t overSides = 0; // roads: sides reached; bridges and walls: kLeft = across
    // Read for the three kinds of road only.
    bool hub = false;
    Art art = Art::None;
    // Stamped after art and so on top of it, as the cracks of tile 0x51 are on its rock.
    Art art2 = Art::None;
    // Applies to both pictures, but not to the base or the overlay.
    bool mirror = false;
    bool swap = false;

    // Sets all four base fields at once, so arguments left out go back to 0 and a second base
    // setter fully replaces the first. The overlay and picture fields are kept. The setters work
    // on a copy and are const, which lets the whole chain run at compile time.
    constexpr TileLook with(Base b, uint8_t s = 0, uint8_t c = 0, int v = 0) const {
        TileLook t = *this;
        t.base = b;
        t.sides = s;
        t.corners = c;
        t.value = v;
        return t;
    }
    constexpr TileLook ground() const { return with(Base::Ground); }
    // Same base as ground(); only the 1 in value makes the difference.
    constexpr TileLook grass() const { return with(Base::Ground, 0, 0, 1); }
    // The letter travels as an int, 'M' as 77, and drawBase casts it back to char.
    constexpr TileLook mark(char letter) const { return with(Base::Mark, 0, 0, letter); }
    constexpr TileLook panel(int n) const { return with(Base::Panel, 0, 0, n); }
    constexpr TileLook oddPanel(int n) const { return with(Base::WeirdPanel, 0, 0, n); }
    // The ink is stored as an int in value and cast back in drawBase.
    constexpr TileLook bars(Ink ink) const { return with(Base::Bars, 0, 0, static_cast<int>(ink)); }
    constexpr TileLook water(uint8_t s, uint8_t c = 0) const { return with(Base::Water, s, c); }
    // Tiles with the same sides can still differ by phase: 0xCE and 0xD2 both have cloud on the
    // right, with phase 0 and 4.
    constexpr TileLook clouds(uint8_t s, uint8_t c, int phase = 0) const {
        return with(Base::Clouds, s, c, phase);
    }
    // Replaces the overlay, its sides and the hub flag together, so a tile has one overlay and the
    // last call wins. It leaves the base alone, which is why a road can lie on ground or on water.
    constexpr TileLook draw(Over o, uint8_t s = 0, bool h = false) const {
        TileLook t = *this;
        t.over = o;
        t.overSides = s;
        t.hub = h;
        return t;
    }
    constexpr TileLook road(uint8_t s, bool h = false) const { return draw(Over::Road, s, h); }
    constexpr TileLook waterRoad(uint8_t s, bool h = false) const {
        return draw(Over::WaterRoad, s, h);
    }
    // Sets both pictures; with one argument the second goes back to None.
    constexpr TileLook picture(Art a, Art a2 = Art::None) const {
        TileLook t = *this;
        t.art = a;
        t.art2 = a2;
        return t;
    }
    // Lets one picture serve as the left and right half of a pair, as tiles 0x5D and 0x5E do with
    // the small hills.
    constexpr TileLook mirrored() const {
        TileLook t = *this;
        t.mirror = true;
        return t;
    }
    // Gives a second look to the same picture: 0x6A is the fortress of 0x67 with the swap flag
    // passed to stamp.
    constexpr TileLook swapped() const {
        TileLook t = *this;
        t.swap = true;
        return t;
    }
};

// Starts each chain, and gives a complete blank tile when no setter follows.
constexpr TileLook tile(uint8_t t) {
    TileLook look;
    look.tile = t;
    return look;
}

// Side masks for straight roads: left to right, top to bottom, and the crossing that reaches all
// four sides.
constexpr uint8_t kH = kLeft | kRight;
constexpr uint8_t kV = kTop | kBottom;
constexpr uint8_t kHV = kH | kV;

// clang-format off
// Every tile with a picture of its own; all others are blank squares (plain ground).
constexpr TileLook kTiles[] = {
    // Band 0: finished marks and level panels.
    tile(0x00).mark('M'), tile(0x01).mark('L'),
    tile(0x03).panel(1), tile(0x04).panel(2),
    tile(0x05).panel(3), tile(0x06).panel(4),
    tile(0x07).panel(5), tile(0x08).panel(6),
    tile(0x09).panel(7), tile(0x0A).panel(8),
    tile(0x0B).panel(9), tile(0x0C).panel(10),
    tile(0x0D).oddPanel(1), tile(0x0E).oddPanel(2),
    tile(0x0F).oddPanel(3), tile(0x10).oddPanel(4),
    tile(0x11).oddPanel(5), tile(0x12).oddPanel(6),
    tile(0x13).oddPanel(7), tile(0x14).oddPanel(8),
    tile(0x15).oddPanel(9),
    // Band 1: land, roads and buildings in beige and red.
    tile(0x40).mark('M'), tile(0x41).mark('L'),
    tile(0x42).grass(), tile(0x43).with(Base::Sand),
    tile(0x44).ground().road(0, true), tile(0x45).ground().road(kH),
    tile(0x46).ground().road(kV), tile(0x47).ground().road(kH, true),
    tile(0x48).ground().road(kV, true), tile(0x49).ground().road(kH),
    tile(0x4A).ground().road(kHV, true), tile(0x4B).ground().picture(Art::BoatDock),
    tile(0x4C).bars(Ink::Feature),
    tile(0x4D).with(Base::Zigzag), tile(0x4E).with(Base::Line),
    tile(0x4F).with(Base::LineWithGround), tile(0x50).ground().picture(Art::MushroomHouse),
    tile(0x51).ground().picture(Art::Rock, Art::Cracks), tile(0x52).ground().picture(Art::Rock),
    tile(0x53).ground().picture(Art::Rock, Art::Studs),
    tile(0x54).ground().road(kV).picture(Art::LockedDoor), tile(0x55).ground().picture(Art::Star),
    tile(0x56).ground().road(kH).picture(Art::LockedDoor),
    tile(0x57).ground().draw(Over::SmallRoad, kLeft),
    tile(0x58).ground().draw(Over::SmallRoad, kRight),
    tile(0x59).ground().draw(Over::SmallRoad, kBottom).picture(Art::SmallHill),
    tile(0x5A).ground().draw(Over::SmallRoad, kBottom).picture(Art::SmallTower),
    tile(0x5B).ground().draw(Over::SmallRoad, kBottom), tile(0x5C).ground().draw(Over::RoadTurn),
    tile(0x5D).ground().picture(Art::SmallHills),
    tile(0x5E).ground().picture(Art::SmallHills).mirrored(),
    tile(0x5F).ground().picture(Art::Tower),
    tile(0x60).ground().picture(Art::Rubble), tile(0x61).ground().picture(Art::CastleTop),
    tile(0x62).ground().picture(Art::CastleColumns), tile(0x63).ground().draw(Over::Wall, kH),
    tile(0x64).ground().draw(Over::Wall, kV), tile(0x65).ground().draw(Over::Wall, kBottom),
    tile(0x66).ground().road(kH, true), tile(0x67).ground().picture(Art::Fortress),
    tile(0x68).with(Base::Sand).picture(Art::Quicksand), tile(0x69).ground().picture(Art::Pyramid),
    tile(0x6A).ground().picture(Art::Fortress).swapped(),
    // Band 2: water, banks and green things.
    tile(0x80).mark('M'), tile(0x81).mark('L'),
    tile(0x82).water(kLeft | kRight | kTop), tile(0x83).water(kLeft | kRight | kBottom),
    tile(0x84).water(kLeft | kTop), tile(0x85).water(kTop), tile(0x86).water(kTop | kRight),
    tile(0x87).water(0, kBottomRight), tile(0x88).water(0, kBottomLeft),
    tile(0x89).water(0, kBottomLeft | kBottomRight), tile(0x8A).water(kRight | kTop | kBottom),
    tile(0x8B).water(kLeft | kTop | kBottom), tile(0x8C).water(kLeft), tile(0x8D).water(0),
    tile(0x8E).water(kRight), tile(0x8F).water(0, kTopRight), tile(0x90).water(0, kTopLeft),
    tile(0x91).water(0, kTopLeft | kTopRight), tile(0x92).water(0, kTopRight | kBottomRight),
    tile(0x93).water(0, kTopLeft | kBottomLeft), tile(0x94).water(kLeft | kBottom),
    // "bottom-right ground" on its own closes the lake's lower right, like 84-86 and
    // 94-95 around it; next to a side (97, 98, 9B, ...) such a name is a corner.
    tile(0x95).water(kBottom), tile(0x96).water(kBottom | kRight),
    tile(0x97).water(kLeft, kBottomRight), tile(0x98).water(kRight, kBottomLeft),
    tile(0x99).water(kRight | kBottom), tile(0x9A).water(kLeft | kBottom),
    tile(0x9B).water(kTop, kBottomRight), tile(0x9C).water(kTop, kBottomLeft),
    tile(0x9D).water(kTop | kBottom), tile(0x9E).water(0, kTopLeft | kBottomRight),
    tile(0x9F).water(0, kTopRight | kBottomLeft), tile(0xA0).water(0, 15),
    tile(0xA1).water(kRight), tile(0xA2).water(kLeft | kRight), tile(0xA3).water(kLeft),
    tile(0xA4).water(kLeft, kTopRight), tile(0xA5).water(kRight, kTopLeft),
    tile(0xA6).water(kRight | kTop), tile(0xA7).water(kLeft | kTop),
    tile(0xA8).water(kBottom, kTopRight), tile(0xA9).water(kBottom, kTopLeft),
    tile(0xAA).water(kTop).waterRoad(kV), tile(0xAB).water(kBottom).waterRoad(kV),
    tile(0xAC).water(0).waterRoad(kH), tile(0xAD).water(0).draw(Over::Island),
    tile(0xAE).water(0).waterRoad(kH, true), tile(0xAF).water(0).waterRoad(kHV, true),
    tile(0xB0).water(0).waterRoad(kV), tile(0xB1).water(0).draw(Over::Bridge, kV),
    tile(0xB2).water(0).draw(Over::Bridge, kH), tile(0xB3).water(0).draw(Over::BigBridge, kH),
    tile(0xB4).ground().picture(Art::Hills), tile(0xB5).water(0).waterRoad(kV, true),
    tile(0xB6).water(0).waterRoad(0, true), tile(0xB7).water(kLeft).waterRoad(kH),
    tile(0xB8).water(kRight).waterRoad(kH), tile(0xB9).water(kH).waterRoad(kH),
    tile(0xBA).water(kV).waterRoad(kV), tile(0xBB).ground().picture(Art::PalmTree),
    tile(0xBC).ground().picture(Art::Pipe), tile(0xBD).ground().picture(Art::Flower),
    tile(0xBE).ground().picture(Art::PirhanaPlant), tile(0xBF).ground().picture(Art::Pond),
    // Band 3: clouds, castles and the rest in white and red.
    tile(0xC0).mark('M'), tile(0xC1).mark('L'),
    tile(0xC2).clouds(0, kBottomRight), tile(0xC3).clouds(kBottom, 0),
    tile(0xC4).clouds(kBottom, 0), tile(0xC5).clouds(0, kBottomLeft),
    tile(0xC6).clouds(kTop | kLeft, 0), tile(0xC7).clouds(kTop | kRight, 0),
    tile(0xC8).ground().picture(Art::KingCastleTop),
    tile(0xC9).ground().picture(Art::KingCastleBottom),
    tile(0xCA).ground().picture(Art::BowserTop),
    tile(0xCB).ground().picture(Art::BowserTop).mirrored(),
    tile(0xCC).ground().picture(Art::BowserBottom),
    tile(0xCD).ground().picture(Art::BowserBottom).mirrored(), tile(0xCE).clouds(kRight, 0),
    tile(0xCF).clouds(kBottom | kLeft, 0), tile(0xD0).clouds(kBottom | kRight, 0),
    tile(0xD1).ground().picture(Art::Fire), tile(0xD2).clouds(kRight, 0, 4),
    tile(0xD3).clouds(kTop, 0, 4), tile(0xD4).clouds(0, kTopLeft),
    tile(0xD5).bars(Ink::Second),
    tile(0xD6).with(Base::Square), tile(0xD7).grass(),
    tile(0xD9).ground().road(0, true), tile(0xDA).ground().road(kH), tile(0xDB).ground().road(kV),
    tile(0xDC).ground().road(kH, true), tile(0xDD).ground().road(kV, true),
    tile(0xDE).ground().road(kHV, true), tile(0xDF).ground().picture(Art::Tower),
    tile(0xE0).ground().picture(Art::MushroomHouse), tile(0xE1).ground().picture(Art::Mushroom),
    tile(0xE2).ground().picture(Art::Skull), tile(0xE3).ground().picture(Art::Rubble),
    tile(0xE4).ground().road(kV).picture(Art::LockedDoor),
    tile(0xE5).ground().picture(Art::StartPoint), tile(0xE6).ground().picture(Art::HandTrap),
    tile(0xE7).with(Base::LineWithGround), tile(0xE8).ground().picture(Art::Spade),
    tile(0xE9).ground().picture(Art::Star), tile(0xEA).with(Base::Ice),
    tile(0xEB).ground().picture(Art::Fortress),
};
// clang-format on

void drawBase(TileBrush& b, const TileLook& t) {
    // There is no default case, so a new Base value needs its own case here; without one the tile
    // keeps the blank ground of the first pass.
    switch (t.base) {
    case Base::Blank:
        drawGround(b, false);
        break;
    case Base::Ground:
        // Tile 0x42 is made by grass(), so value is 1 and the flag is true; ground() leaves it 0.
        drawGround(b, t.value != 0);
        break;
    case Base::Sand:
        drawSand(b);
        break;
    case Base::Water:
        drawWater(b, t.sides, t.corners);
        break;
    case Base::Clouds:
        drawClouds(b, t.sides, t.corners, t.value);
        break;
    case Base::Panel:
        drawPanel(b, t.value, false);
        break;
    case Base::WeirdPanel:
        drawPanel(b, t.value, true);
        break;
    case Base::Mark:
        drawMark(b, static_cast<char>(t.value));
        break;
    case Base::Bars:
        // The ground has to come first, as the bars are drawn on top of it.
        drawGround(b, false);
        drawBars(b, static_cast<Ink>(t.value));
        break;
    case Base::Zigzag:
        drawZigzag(b);
        break;
    case Base::Line:
        drawLine(b, false);
        break;
    case Base::LineWithGround:
        drawLine(b, true);
        break;
    case Base::Square:
        drawSquare(b, Ink::Second);
        break;
    case Base::Ice:
        // Stamped without the mirror and swap flags, which belong to the picture layer.
        b.stamp(artRows(Art::Ice));
        break;
    }
}

void drawOver(TileBrush& b, const TileLook& t) {
    switch (t.over) {
    case Over::None:
        break;
    case Over::Road:
        drawRoad(b, RoadKind::Land, t.overSides, t.hub);
        break;
    case Over::SmallRoad:
        drawRoad(b, RoadKind::Small, t.overSides, t.hub);
        break;
    case Over::WaterRoad:
        drawRoad(b, RoadKind::Water, t.overSides, t.hub);
        break;
    case Over::RoadTurn:
        drawRoadTurn(b);
        break;
    case Over::Bridge:
        // Tile 0xB2 has kH and passes true; 0xB1 has kV and passes false.
        drawBridge(b, t.overSides == kH, false);
        break;
    case Over::BigBridge:
        drawBridge(b, t.overSides == kH, true);
        break;
    case Over::Island:
        drawIsland(b);
        break;
    case Over::Wall:
        // Tile 0x65 has the bottom side alone and gets the limits 7 and 15. Tiles 0x63 and 0x64
        // share 4 and 11 and differ only in direction.
        if (t.overSides == kBottom)
            drawWall(b, true, 7, 15);
        else
            drawWall(b, t.overSides == kH, 4, 11);
        break;
    }
}

// Later layers cover earlier ones, so this order is part of the look: the locked door of tile 0x54
// has to be stamped after its road.
void drawTile(SlotCanvas& canvas, const TileLook& t) {
    TileBrush b(canvas, t.tile);
    drawBase(b, t);
    drawOver(b, t);
    // A picture for which artRows gives null is skipped, so tiles without art pass through here
    // unchanged.
    for (Art a : {t.art, t.art2})
        if (const auto* rows = artRows(a))
            b.stamp(rows, t.mirror, t.swap);
    // Waves come last, so that drawWaves works on the water as roads, bridges and islands have
    // left it.
    if (t.base == Base::Water)
        drawWaves(b);
}

} // namespace

Picture makeMapTileSheet() {
    SlotCanvas canvas(256, 256, 0);
    // Gives a surface to the numbers missing from kTiles, such as 0x02 and 0xD8. The counter is an
    // int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int t = 0; t < 256; ++t)
        drawTile(canvas, tile(static_cast<uint8_t>(t)));
    // Has to follow the blank pass, which would otherwise wipe out these tiles. Pixels that an
    // entry doesn't set keep the ground from that pass.
    for (const TileLook& t : kTiles)
        drawTile(canvas, t);
    // The result holds slots, not final colours: slot 15, for example, becomes level 16 * 15 - 4 =
    // 236.
    return canvas.toGrey();
}

} // namespace smb3::resources

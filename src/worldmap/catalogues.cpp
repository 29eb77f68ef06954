/*
 * Fills the name lists of a Catalogues, so that a tile, object set, map sprite or item number can
 * be shown as text. Map tiles are listed as pairs of number and name because their numbers have
 * gaps; sprites and items are listed without gaps, and the position in the list is the number.
 * Numbers outside those three lists get a filler text, while object set names are taken from the
 * game's own table. Each fill function writes one array and needs none of the others, so their
 * order is free. Checks at compile time guard the hand-written lists.
 */
#include "worldmap/catalogues.h"

#include "game/object_sets.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace smb3::worldmap {

namespace {

// The number is stored with the name, so a row can be left out without shifting those after it.
struct TileName {
    uint8_t tile;
    std::string_view name;
};

// Map tiles that have a picture of their own, in the four colour bands of the map
// tile sheet (64 tiles each). Every number missing here is a "Blank square". Some
// names really occur twice (42 and D7, C3 and C4, 66 and DC).
constexpr TileName kTileNames[] = {
    // White band: finished marks and the level panels; 16-3F have no tile.
    {0x00, "Mario Finished Stage (white)"},
    {0x01, "Luigi Finished Stage (white)"},
    {0x03, "Level 1"},
    {0x04, "Level 2"},
    {0x05, "Level 3"},
    {0x06, "Level 4"},
    {0x07, "Level 5"},
    {0x08, "Level 6"},
    {0x09, "Level 7"},
    {0x0A, "Level 8"},
    {0x0B, "Level 9"},
    {0x0C, "Level 10"},
    {0x0D, "Level 1 (weird)"},
    {0x0E, "Level 2 (weird)"},
    {0x0F, "Level 3 (weird)"},
    {0x10, "Level 4 (weird)"},
    {0x11, "Level 5 (weird)"},
    {0x12, "Level 6 (weird)"},
    {0x13, "Level 7 (weird)"},
    {0x14, "Level 8 (weird)"},
    {0x15, "Level 9 (weird)"},

    // Yellow band: land, roads and buildings; 6B-7F have no tile.
    {0x40, "Mario Finished Stage (yellow)"},
    {0x41, "Luigi Finished Stage (yellow)"},
    {0x42, "Ground"},
    {0x43, "Sand"},
    {0x44, "Road connector (A)"},
    {0x45, "Road (horizontal) (A)"},
    {0x46, "Road (vertical) (A)"},
    {0x47, "Road connector, horizontal road (A)"},
    {0x48, "Road connector, vertical road (A)"},
    {0x49, "Road (horizontal) (C)"},
    {0x4A, "Road connector, horizontal and vertical roads (A)"},
    {0x4B, "Boat dock"},
    {0x4C, "IIII (weird)"},
    {0x4D, "ZZZZ (weird)"},
    {0x4E, "Line (weird)"},
    {0x4F, "Line with ground (weird) (A)"},
    {0x50, "Mushroom house (A)"},
    {0x51, "Rock (breakable)"},
    {0x52, "Rock"},
    {0x53, "Rock (unbreakable)"},
    {0x54, "Locked door (A)"},
    {0x55, "Star (A)"},
    {0x56, "Locked door (B)"},
    {0x57, "Small left road"},
    {0x58, "Small right road"},
    {0x59, "Small bottom road"},
    {0x5A, "Small tower and road"},
    {0x5B, "Small bottom road, no hills"},
    {0x5C, "Small bottom-right road"},
    {0x5D, "Small hills (A)"},
    {0x5E, "Small hills (B)"},
    {0x5F, "Tower"},
    {0x60, "Destroyed fortress (A)"},
    {0x61, "Castle top"},
    {0x62, "Castle columns"},
    {0x63, "Castle wall (horizontal) (A)"},
    {0x64, "Castle wall (vertical)"},
    {0x65, "Castle wall (horizontal) (B)"},
    {0x66, "Road connector, horizontal road (B)"},
    {0x67, "Fortress (A)"},
    {0x68, "Quicksand level"},
    {0x69, "Pyramid"},
    {0x6A, "Weird fortress"},

    // Green band: water, bridges and plants.
    {0x80, "Mario Finished Stage (green)"},
    {0x81, "Luigi Finished Stage (green)"},
    {0x82, "Water (left, right, top)"},
    {0x83, "Water (left, right, bottom)"},
    {0x84, "Water (left and top ground)"},
    {0x85, "Water (top ground)"},
    {0x86, "Water (top and right ground)"},
    {0x87, "Water (bottom-right corner)"},
    {0x88, "Water (bottom-left corner)"},
    {0x89, "Water (bottom corners)"},
    {0x8A, "Water (right, top, bottom)"},
    {0x8B, "Water (left, top, bottom)"},
    {0x8C, "Water (left ground)"},
    {0x8D, "Water"},
    {0x8E, "Water (right ground)"},
    {0x8F, "Water (top-right corner)"},
    {0x90, "Water (top-left corner)"},
    {0x91, "Water (top corners)"},
    {0x92, "Water (right corners)"},
    {0x93, "Water (left corners)"},
    {0x94, "Water (left and bottom ground)"},
    {0x95, "Water (bottom ground)"},
    {0x96, "Water (bottom-right ground)"},
    {0x97, "Water (left and bottom-right ground)"},
    {0x98, "Water (right and bottom-left ground)"},
    {0x99, "Water (right, bottom)"},
    {0x9A, "Water (left, bottom)"},
    {0x9B, "Water (top and bottom-right ground)"},
    {0x9C, "Water (top and bottom-left ground)"},
    {0x9D, "Water (top and bottom)"},
    {0x9E, "Water (top-left and bottom-right corners)"},
    {0x9F, "Water (top-right and bottom-left corners)"},
    {0xA0, "Water (all corners)"},
    {0xA1, "Water (right)"},
    {0xA2, "Water (left, right)"},
    {0xA3, "Water (left)"},
    {0xA4, "Water (left and top-right ground)"},
    {0xA5, "Water (right and top-left ground)"},
    {0xA6, "Water (right, top)"},
    {0xA7, "Water (left, top)"},
    {0xA8, "Water (bottom and top-right ground)"},
    {0xA9, "Water (bottom and top-left ground)"},
    {0xAA, "Water road (vertical), top ground"},
    {0xAB, "Water road (vertical), bottom ground"},
    {0xAC, "Water road (horizontal)"},
    {0xAD, "Small island"},
    {0xAE, "Water road (horizontal), road connector"},
    {0xAF, "Water road (horizontal and vertical), road connector"},
    {0xB0, "Water road (vertical)"},
    {0xB1, "Bridge (vertical)"},
    {0xB2, "Bridge (horizontal)"},
    {0xB3, "Big bridge"},
    {0xB4, "Hills"},
    {0xB5, "Water road (vertical), road connector"},
    {0xB6, "Water road connector"},
    {0xB7, "Water road (horizontal), left ground"},
    {0xB8, "Water road (horizontal), right ground"},
    {0xB9, "Water road (horizontal), left and right grounds"},
    {0xBA, "Water road (vertical), top and bottom grounds"},
    {0xBB, "Palm tree"},
    {0xBC, "Pipe"},
    {0xBD, "Flower"},
    {0xBE, "Pirhana plant"},
    {0xBF, "Water pond"},

    // Red band: clouds, castles and World 8; D8 and EC-FF have no tile.
    {0xC0, "Mario Finished Stage (red)"},
    {0xC1, "Luigi Finished Stage (red)"},
    {0xC2, "Clouds (bottom-right)"},
    {0xC3, "Clouds (bottom) (A)"},
    {0xC4, "Clouds (bottom) (A)"},
    {0xC5, "Clouds (bottom-left)"},
    {0xC6, "Clouds (top and left) (weird)"},
    {0xC7, "Clouds (top and right)"},
    {0xC8, "Castle (top)"},
    {0xC9, "Castle (bottom)"},
    {0xCA, "Bowser's castle (top-left)"},
    {0xCB, "Bowser's castle (top-right)"},
    {0xCC, "Bowser's castle (bottom-left)"},
    {0xCD, "Bowser's castle (bottom-right)"},
    {0xCE, "Clouds (right) (A)"},
    {0xCF, "Clouds (bottom and left) (weird)"},
    {0xD0, "Clouds (bottom and right)"},
    {0xD1, "Fire"},
    {0xD2, "Clouds (right) (B)"},
    {0xD3, "Clouds (top) (B)"},
    {0xD4, "Clouds (top-left)"},
    {0xD5, "Red IIII (weird)"},
    {0xD6, "Red square"},
    {0xD7, "Ground"},
    {0xD9, "Road connector (B)"},
    {0xDA, "Road (horizontal) (B)"},
    {0xDB, "Road (vertical) (B)"},
    {0xDC, "Road connector, horizontal road (B)"},
    {0xDD, "Road connector, vertical road (B)"},
    {0xDE, "Road connector, horizontal and vertical roads (B)"},
    {0xDF, "Tower (World 5) (B)"},
    {0xE0, "Mushroom house (B)"},
    {0xE1, "Mushroom (World 8)"},
    {0xE2, "Skull"},
    {0xE3, "Destroyed dungeon (B)"},
    {0xE4, "Locked door (C)"},
    {0xE5, "Start point"},
    {0xE6, "Hand trap"},
    {0xE7, "Line with ground (weird) (B)"},
    {0xE8, "Spade bonus"},
    {0xE9, "Star (B)"},
    {0xEA, "Ice"},
    {0xEB, "Fortress (B)"},
};
// Also the name of numbers inside a band that have no row, such as 02 and D8.
constexpr std::string_view kBlankTile = "Blank square";

// Checks the rows from `first` up to but not including `last`, each against the next. Equal
// neighbours fail as well as falling ones, while gaps are allowed: D7 followed by D9 passes, 42
// followed by 42 doesn't. It is constexpr so that the static_assert below can call it.
constexpr bool strictlyIncreasing(const TileName* first, const TileName* last) {
    // The bound is p + 1 because the body reads the row after p; with `p < last` the final step
    // would read past the table. With a single row the loop doesn't run and the answer is true.
    for (const TileName* p = first; p + 1 < last; ++p)
        if (p->tile >= (p + 1)->tile)
            return false;
    return true;
}
// Filling goes by number and would work in any row order. What the strict order secures is that no
// tile is listed twice: of two rows for one tile the later would silently replace the earlier. A
// row typed out of place stops the build here.
static_assert(strictlyIncreasing(std::begin(kTileNames), std::end(kTileNames)));

// Map sprite types 00-10; every higher type crashes the game.
constexpr std::string_view kSpriteNames[] = {
    "Ship start point (or nothing when unused)", // 00
    "Help!",                                     // 01
    "Ship",                                      // 02
    "Hammer brother",                            // 03
    "Boomerang brother",                         // 04
    "Sledge hammer brother",                     // 05
    "Fire brother",                              // 06
    "Pirhana plant",                             // 07
    "xx's and half N-Spade (weird)",             // 08
    "N-Spade bonus",                             // 09
    "White mushroom house",                      // 0A
    "Coin ship",                                 // 0B
    "White little ship",                         // 0C
    "Battleship",                                // 0D
    "Tank",                                      // 0E
    "Little ship",                               // 0F
    "Boat",                                      // 10
};
// 17 names for types 00 to 10 (hex). A dropped or doubled line would shift every name after it to
// the wrong type, and this count catches that. It can't notice two lines that were swapped, so the
// numbers at the right need checking by eye when the list is edited.
static_assert(std::size(kSpriteNames) == 0x11);
// Given to every type from 11 (hex) up, so the warning stands where the name would.
constexpr std::string_view kCrashingSprite = "Crashes game";

// Items 00-0D that a map sprite can give; higher numbers are not items.
constexpr std::string_view kItemNames[] = {
    "Nothing",            // 00
    "Mushroom",           // 01
    "Flower",             // 02
    "Leaf",               // 03
    "Frog suit",          // 04
    "Tanooki suit",       // 05
    "Hammer suit",        // 06
    "Cloud (level skip)", // 07
    "P wing",             // 08
    "Star",               // 09
    "Anchor",             // 0A
    "Hammer",             // 0B
    "Whistle",            // 0C
    "Music box",          // 0D
};
// 14 names for items 00 to 0D (hex), counted for the same reason as the sprite names: the position
// of a line is its item number.
static_assert(std::size(kItemNames) == 0x0E);
// Given to every item number from 0E (hex) up.
constexpr std::string_view kCrashingItem = "Can crash game when used (weird)";

// Fills `names` from the listed names, the rest with `other`.
template <size_t N, size_t M>
void fillNames(std::array<std::string, N>& names, const std::string_view (&listed)[M],
               std::string_view other) {
    // N is the size of the array to fill and M the number of listed names, both deduced from the
    // arguments. If the list were longer than the array, the loop would leave out its last names
    // without a word; this makes it a compile error.
    static_assert(M <= N);
    // Every entry is written, so nothing from an earlier fill remains. With the 17 sprite names,
    // entry 0x10 gets "Boat" and an entry 0x11 gets the filler. The test i < M comes before the
    // read, so `listed` is not read past its end. The std::string is spelled out because a
    // string_view doesn't convert to one by itself.
    for (size_t i = 0; i < N; ++i)
        names[i] = std::string(i < M ? listed[i] : other);
}

} // namespace

// The result is complete whatever the array held before, and calling it again changes nothing.
void fillTileNames(Catalogues& c) {
    // The filler has to go in first: the loop below overwrites only the numbers that have a row,
    // so the other order would wipe out every name.
    c.tileNames.fill(std::string(kBlankTile));
    // The tile number is the index, and operator[] does not check it. The array must therefore
    // reach at least to EB, the highest number listed.
    for (const TileName& t : kTileNames)
        c.tileNames[t.tile] = std::string(t.name);
}

// Unlike the other three, this puts in no filler: an entry whose number is not in the game's table
// keeps the text it had.
void fillObjectSetNames(Catalogues& c) {
    // The index is the number of the set, not its place in the table, so the table's order doesn't
    // matter. Each number must lie inside the array: nothing checks it here, and the cast would
    // turn a negative one into a huge index.
    for (const game::ObjectSetInfo& set : game::kObjectSets)
        c.objectSetNames[static_cast<size_t>(set.number)] = std::string(set.name);
}

// The array's size decides how many types past the listed ones get the crash warning.
void fillSpriteNames(Catalogues& c) {
    fillNames(c.spriteNames, kSpriteNames, kCrashingSprite);
}

// Item 0D becomes "Music box", and any entry after it the warning. Item 00 is "Nothing", a real
// entry for a sprite that gives no item, and not the filler.
void fillItemNames(Catalogues& c) {
    fillNames(c.itemNames, kItemNames, kCrashingItem);
}

} // namespace smb3::worldmap

/*
 * Holds map pictures as compile-time text and hands them out by Art value. A picture is 16 rows
 * reached through its entry in kArt; landArt searches that table and returns a pointer to the
 * first row, or nullptr so that artRows can try the other table. The letters are those of
 * TileBrush::stamp: K black, G ground, F feature, S second, and a dot for no change. In band 0 S
 * lands on the same slot as F, so there the two need a black line between them to stay distinct.
 */
#include "resources/tile_art_parts.h"

namespace smb3::resources {

namespace {

// clang-format off
constexpr ArtRows kBoatDock = {
    "................",
    "................",
    "................",
    "..KKK......KKK..",
    ".KSSSK....KSSSK.",
    "KKKKKKKKKKKKKKKK",
    "KFFFKFFFKFFFKFFF",
    "KFFFKFFFKFFFKFFF",
    "KFFFKFFFKFFFKFFF",
    "KKKKKKKKKKKKKKKK",
    ".KSSSK....KSSSK.",
    ".KSSSK....KSSSK.",
    ".KKKKK....KKKKK.",
    "................",
    "................",
    "................",
};

// The cap is S with F spots that have no black edge, so the spots vanish in band 0. The single K
// at column 9 of row 13 is a knob on the S door.
constexpr ArtRows kMushroomHouse = {
    "......KKKK......",
    "....KKSSSSKK....",
    "...KSSSSFFFSK...",
    "..KSFFSSFFFSSK..",
    ".KSFFFFSSSSSSSK.",
    ".KSFFFFSSSFFSSK.",
    "KSSSFFSSSFFFFSSK",
    "KSSSSSSSSFFFFSSK",
    "KKKSSSSSSSFFSKKK",
    "..KKKKKKKKKKKK..",
    "..KFFFFFFFFFFK..",
    "..KFFFKKKKFFFK..",
    "..KFFKSSSSKFFK..",
    "..KFFKSSSKKFFK..",
    "..KFFKSSSSKFFK..",
    "..KKKKKKKKKKKK..",
};

// The cap mixes S and F without outlines, while the face below is F alone, with K eyes at columns
// 6 and 9.
constexpr ArtRows kMushroom = {
    "................",
    "......KKKK......",
    "....KKFFSSKK....",
    "...KFFFFSSSSK...",
    "..KSFFFFSSFFSK..",
    ".KSSSFFSSFFFFSK.",
    ".KSSSSSSSFFFFSK.",
    "KFFSSSSSSSFFSSSK",
    "KFFFSSSSSSSSSFFK",
    "KKFFSKKKKKKSSFKK",
    ".KKKKFFFFFFKKKK.",
    "....KFKFFKFK....",
    "....KFKFFKFK....",
    "....KFFFFFFK....",
    ".....KKKKKK.....",
    "................",
};

// Serves as the base for kCracks and kStuds, which must be stamped after it. Their marks fall on
// rows 4 to 12, wholly on F pixels of this rock, so a change to its outline has to keep that area
// filled.
constexpr ArtRows kRock = {
    "................",
    "................",
    ".....KKKKK......",
    "...KKFFFFFKK....",
    "..KFFFFFFFFFK...",
    "..KFFFFFFFFFFKK.",
    ".KFFFFFFFFFFFFFK",
    ".KFFFFFFFFFFFFFK",
    "KFFFFFFFFFFFFKFK",
    "KFFFFFFFFFFFFKFK",
    "KFFFFFFFFFFFKFFK",
    "KKFFFFFFFFFFFFKK",
    ".KKFFFFFFFFFFKK.",
    "...KKKKKKKKKK...",
    "................",
    "................",
};

// Laid over a rock: the cracks of a breakable one.
constexpr ArtRows kCracks = {
    "................",
    "................",
    "................",
    "................",
    ".......K........",
    "......KK........",
    ".......K...K....",
    "....K...K.K.....",
    ".....K..KK......",
    "......KK........",
    ".......K........",
    "......K.........",
    "................",
    "................",
    "................",
    "................",
};

// Laid over a rock: the red bolts of one that cannot be broken.
constexpr ArtRows kStuds = {
    "................",
    "................",
    "................",
    "................",
    ".....KK...KK....",
    "....KSSK.KSSK...",
    "....KSSK.KSSK...",
    ".....KK...KK....",
    "................",
    "...KK...KK......",
    "..KSSK.KSSK.....",
    "..KSSK.KSSK.....",
    "...KK...KK......",
    "................",
    "................",
    "................",
};

// The keyhole is an F centre ringed in K with a K slot below it. K lines also part the F frame
// from the S door, so the picture still reads in band 0. It is symmetric, so mirroring changes
// nothing.
constexpr ArtRows kLockedDoor = {
    "................",
    "....KKKKKKKK....",
    "...KFFFFFFFFK...",
    "..KFFKKKKKKFFK..",
    "..KFKSSSSSSKFK..",
    "..KFKSSSSSSKFK..",
    "..KFKSSKKSSKFK..",
    "..KFKSKFFKSKFK..",
    "..KFKSKFFKSKFK..",
    "..KFKSSKKSSKFK..",
    "..KFKSSKKSSKFK..",
    "..KFKSSKKSSKFK..",
    "..KFKSSSSSSKFK..",
    "..KFKKKKKKKKFK..",
    "..KKKKKKKKKKKK..",
    "................",
};

// Uses only K and F, so swapFeatures recolours the whole body to the second ink, except in band 0,
// where both inks share a slot.
constexpr ArtRows kStar = {
    ".......KK.......",
    "......KFFK......",
    "......KFFK......",
    ".....KFFFFK.....",
    "KKKKKKFFFFKKKKKK",
    "KFFFFFFFFFFFFFFK",
    ".KFFFFKFFKFFFFK.",
    "..KFFFKFFKFFFK..",
    "...KFFKFFKFFK...",
    "...KFFFFFFFFK...",
    "..KFFFFFFFFFFK..",
    "..KFFFFKKFFFFK..",
    ".KFFFKK..KKFFFK.",
    ".KFFK......KFFK.",
    ".KKK........KKK.",
    "................",
};

// Fills columns 4 to 12 of rows 1 to 9 and leaves the rest of the tile as it was. Mirrored, it
// moves one pixel left, to columns 3 to 11.
constexpr ArtRows kSmallTower = {
    "................",
    "....KK.KK.KK....",
    "....KFKKFKKFK...",
    "....KFFFFFFFK...",
    "....KKKKKKKKK...",
    ".....KFFFFFK....",
    ".....KFKKKFK....",
    ".....KFKSKFK....",
    ".....KFFFFFK....",
    ".....KKKKKKK....",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// The slopes are written as G, not as dots, so they paint ground over a road or anything else
// already on the tile. Lone F pixels are highlights.
constexpr ArtRows kSmallHills = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "....KKKK........",
    "...KGGGGK.......",
    "..KGFGGGGK......",
    "..KGGGGGGKKKK...",
    ".KGFGGGGGKGGGK..",
    ".KGGGGGGKGFGGGK.",
    "KGGGGGGGKGGGGGGK",
    "KKKKKKKKKKKKKKKK",
    "................",
};

// Sits in the lower right corner, columns 10 to 15; stamping it mirrored puts it at columns 0 to 5
// instead.
constexpr ArtRows kSmallHill = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "............KK..",
    "...........KGGK.",
    "..........KGFGGK",
    "..........KGGGGK",
    "..........KGGGGK",
    "..........KGGGGK",
    "..........KKKKKK",
    "................",
};

// Reaches from row 0 to row 15, so it touches the tiles above and below. The loose K pixels in
// rows 10 to 12 mark stones, and S appears just in the two openings.
constexpr ArtRows kTower = {
    "...KK.KKKK.KK...",
    "...KFKKFFKKFK...",
    "...KFFFFFFFFK...",
    "...KKKKKKKKKK...",
    "....KFFFFFFK....",
    "....KFFKKFFK....",
    "....KFKSSKFK....",
    "....KFKSSKFK....",
    "....KFFFFFFK....",
    "....KKKKKKKK....",
    "....KFFKFFFK....",
    "...KFFFFFKFFK...",
    "...KFKFFFFFFK...",
    "..KFFFFKKKFFFK..",
    "..KFFFFKSKFFFK..",
    "..KKKKKKKKKKKK..",
};

// Some dots lie between the blocks, as at column 6 of row 12, so the layer below shows through the
// heap there.
constexpr ArtRows kRubble = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "......KK........",
    ".....KFFK..KK...",
    "..KK.KFFK.KFFK..",
    ".KFFKKKKKKKFFK..",
    ".KFFKFFFFKKKKKK.",
    "..KKKFFFFKFFFFFK",
    ".KFFKKKKKKFFFFFK",
    "KFFFFK.KFFKKKKK.",
    "KFFFFKKFFFFK.KK.",
    "KKKKKKKKKKKKKFFK",
    "............KKK.",
};

// The wall has no black edge at the sides or the bottom, so that it can run on into other tiles.
// In rows 8, 9, 14 and 15 the joints stand four apart, at 2, 6, 10 and 14; in a copy to the right
// the next one falls at 16 + 2 = 18, which keeps the spacing.
constexpr ArtRows kCastleTop = {
    "................",
    "................",
    "................",
    "KKKK..KKKK..KKKK",
    "KFFK..KFFK..KFFK",
    "KFFKKKKFFKKKKFFK",
    "KFFFFFFFFFFFFFFK",
    "KKKKKKKKKKKKKKKK",
    "FFKFFFKFFFKFFFKF",
    "FFKFFFKFFFKFFFKF",
    "KKKKKKKKKKKKKKKK",
    "FFFFKFFFKFFFKFFF",
    "FFFFKFFFKFFFKFFF",
    "KKKKKKKKKKKKKKKK",
    "FFKFFFKFFFKFFFKF",
    "FFKFFFKFFFKFFFKF",
};

// The solid K of row 0 closes the open bottom of kCastleTop when this tile lies under it. The gaps
// between the columns are dots and show what was drawn before. The right column is three pixels
// wide, not four, so a mirrored copy differs.
constexpr ArtRows kCastleColumns = {
    "KKKKKKKKKKKKKKKK",
    "KFFFFFFFFFFFFFFK",
    "KKKKKKKKKKKKKKKK",
    ".KFFK..KFFK..KFK",
    ".KFFK..KFFK..KFK",
    ".KFFK..KFFK..KFK",
    ".KFFK..KFFK..KFK",
    ".KFFK..KFFK..KFK",
    ".KFFK..KFFK..KFK",
    ".KFFK..KFFK..KFK",
    ".KFFK..KFFK..KFK",
    ".KFFK..KFFK..KFK",
    ".KFFK..KFFK..KFK",
    "KKKKKKKKKKKKKKKK",
    "KFFFFFFFFFFFFFFK",
    "KKKKKKKKKKKKKKKK",
};

// Only the flag and its pole at column 7 are off the axis: mirroring turns the flag to the left
// and moves the pole to column 8, while the walls and the S door stay in place.
constexpr ArtRows kFortress = {
    ".......K........",
    ".......KSS......",
    ".......KSSS.....",
    "KK.KK..K...KK.KK",
    "KFKFK..K...KFKFK",
    "KFFFKK.KK.KKFFFK",
    "KFFFKKKKKKKKFFFK",
    "KFKFKFFFFFFKFKFK",
    "KFFFKFKFFKFKFFFK",
    "KFFFKFFFFFFKFFFK",
    "KFKFKFFKKFFKFKFK",
    "KFFFKFKSSKFKFFFK",
    "KFFFKFKSSKFKFFFK",
    "KFFFKFKSSKFKFFFK",
    "KKKKKKKKKKKKKKKK",
    "................",
};

// Drawn in K lines on F alone, so the rings stay visible in every band, with or without
// swapFeatures.
constexpr ArtRows kQuicksand = {
    "................",
    "...KKKKKKKKKK...",
    ".KKFFFFFFFFFFKK.",
    "KFFFFKKKKKKFFFFK",
    "KFFKKFFFFFFKKFFK",
    "KFKFFFKKKKFFFKFK",
    "KFKFFKFFFFKFFKFK",
    "KFKFKFFKKFFKFKFK",
    "KFKFKFKFFKFKFKFK",
    "KFKFKFFFFKFKFKFK",
    "KFKFFKKKKFFKFKFK",
    "KFFKFFFFFFKFFKFK",
    ".KFFKKKKKKFFKFK.",
    "..KKFFFFFFFFKK..",
    "....KKKKKKKK....",
    "................",
};

// The outline grows by two pixels every two rows: row 2 is 4 wide, row 4 is 6, and row 14 spans
// all 16. The joints inside are not symmetric, so mirroring shifts them but keeps the outline.
constexpr ArtRows kPyramid = {
    "................",
    ".......KK.......",
    "......KFFK......",
    "......KFFK......",
    ".....KFFFFK.....",
    ".....KKKKKK.....",
    "....KFFKFFFK....",
    "....KFFKFFFK....",
    "...KKKKKKKKKK...",
    "...KFFFFKFFFK...",
    "..KFFFFFKFFFFK..",
    "..KKKKKKKKKKKK..",
    ".KFFFKFFFFKFFFK.",
    ".KFFFKFFFFKFFFK.",
    "KKKKKKKKKKKKKKKK",
    "................",
};
// clang-format on

constexpr ArtEntry kArt[] = {
    {Art::BoatDock, kBoatDock},
    {Art::MushroomHouse, kMushroomHouse},
    {Art::Mushroom, kMushroom},
    {Art::Rock, kRock},
    {Art::Cracks, kCracks},
    {Art::Studs, kStuds},
    {Art::LockedDoor, kLockedDoor},
    {Art::Star, kStar},
    {Art::SmallTower, kSmallTower},
    {Art::SmallHills, kSmallHills},
    {Art::SmallHill, kSmallHill},
    {Art::Tower, kTower},
    {Art::Rubble, kRubble},
    {Art::CastleTop, kCastleTop},
    {Art::CastleColumns, kCastleColumns},
    {Art::Fortress, kFortress},
    {Art::Quicksand, kQuicksand},
    {Art::Pyramid, kPyramid},
};
// Runs at compile time over the pictures listed in kArt. stamp indexes a row without checking its
// length, so a row of 15 characters would be read past its end. A picture with a row missing fails
// too, because the absent row is an empty string_view of size 0.
static_assert(allRowsAreTileWide(kArt), "every row of tile art is 16 pixels wide");

} // namespace

// Band 1 and the buildings that band 3 shares with it.
const std::string_view* landArt(Art art) {
    // The pointer leads to static data: it stays valid for the whole run and the caller must not
    // free it.
    return findArt(kArt, art);
}

} // namespace smb3::resources

/*
 * Holds the second set of map pictures and looks them up by Art value through its own kArt table.
 * artRows comes here after landArt has returned nullptr, so a nullptr from this table means that
 * no picture exists. Several pictures cover more than one tile and share a seam, so their edge
 * rows have to be edited together. G is used here for plants and pipes as well as for land, and
 * gives them the ground slot of the band they are stamped in.
 */
#include "resources/tile_art_parts.h"

namespace smb3::resources {

namespace {

// clang-format off
constexpr ArtRows kHills = {
    "................",
    "................",
    ".....KKKK.......",
    "....KGGGGK......",
    "...KGSSGGGK.....",
    "...KGSGGGGK.....",
    "..KGGGGGGGGK....",
    "..KGGGGGGGKKKK..",
    ".KGGGGGGGKGGGGK.",
    ".KGGGGGGKGSSGGGK",
    "KGGGGGGGKGSGGGGK",
    "KGGGGGGKGGGGGGGK",
    "KGGGGGGKGGGGGGGK",
    "KGGGGGGKGGGGGGGK",
    "KKKKKKKKKKKKKKKK",
    "................",
};

// The trunk leans by one pixel every three rows: its left edge is at column 8 in rows 6 to 8, at 9
// in rows 9 to 11, then at 10. A mirrored copy leans to the left.
constexpr ArtRows kPalmTree = {
    "................",
    "...KKKK..KKKK...",
    ".KKGGGGKKGGGGKK.",
    "KGGGSGGGGGGSGGGK",
    "KGKKKKGGGGKKKKGK",
    "KK...KGKKGK...KK",
    ".....KK.KSGK....",
    "........KSGK....",
    "........KSGK....",
    ".........KSGK...",
    ".........KSGK...",
    ".........KSGK...",
    "..........KSGK..",
    "..........KSGK..",
    "........KKKKKKKK",
    "................",
};

// The S line down the left side is a highlight, at column 3 on the rim and 4 on the shaft.
// Mirroring would light the pipe from the right.
constexpr ArtRows kPipe = {
    "................",
    "................",
    "..KKKKKKKKKKKK..",
    "..KSGGGGGGGGGK..",
    "..KSGGGGGGGGGK..",
    "..KSGGGGGGGGGK..",
    "..KKKKKKKKKKKK..",
    "...KSGGGGGGGK...",
    "...KSGGGGGGGK...",
    "...KSGGGGGGGK...",
    "...KSGGGGGGGK...",
    "...KSGGGGGGGK...",
    "...KSGGGGGGGK...",
    "...KSGGGGGGGK...",
    "...KKKKKKKKKK...",
    "................",
};

// Uses all four inks. swapFeatures trades the colours of the S petals and the F centre and leaves
// the G stem alone; the K ring keeps the centre visible in band 0.
constexpr ArtRows kFlower = {
    "................",
    "......KKKK......",
    ".....KSSSSK.....",
    "..KKKSSSSSSKKK..",
    ".KSSSKSSSSKSSSK.",
    ".KSSSSKKKKSSSSK.",
    ".KSSSSKFFKSSSSK.",
    ".KSSSSKFFKSSSSK.",
    "..KKSSKKKKSSKK..",
    "...KKSSSSSSKK...",
    ".....KKKKKK.....",
    "...KK..KK..KK...",
    "..KGGK.KK.KGGK..",
    "...KGGKKKKGGK...",
    "....KKKGGKKK....",
    ".......KK.......",
};

// There is no F here, so swapFeatures moves the head to the feature ink and leaves the stem and
// leaves green as they were.
constexpr ArtRows kPirhanaPlant = {
    "................",
    "..KKK......KKK..",
    ".KSSSK....KSSSK.",
    ".KSKSSK..KSSKSK.",
    ".KSSSSSKKSSSSSK.",
    ".KSSKSSSSSSKSSK.",
    "..KSSSSSSSSSSK..",
    "...KKSSSSSSKK...",
    ".....KKKKKK.....",
    "......KGGK......",
    "..KKK.KGGK.KKK..",
    ".KGGGKKGGKKGGGK.",
    ".KGGGGKGGKGGGGK.",
    "..KKGGKGGKGGKK..",
    "....KKKGGKKK....",
    "......KKKK......",
};

// The S ripples lie directly on the F water, so they disappear in band 0, where both get one slot.
// The corners are dots and keep the ground already on the tile.
constexpr ArtRows kPond = {
    "................",
    "................",
    "................",
    ".....KKKKKK.....",
    "...KKFFFFFFKK...",
    "..KFFFFFFFFFFK..",
    ".KFFSSFFFFFFFFK.",
    ".KFFFFSSFFFFFFK.",
    ".KFFFFFFFFSSFFK.",
    ".KFFFFFFFFFFSFK.",
    "..KFFFFFFFFFFK..",
    "...KKFFFFFFKK...",
    ".....KKKKKK.....",
    "................",
    "................",
    "................",
};

// The last row equals row 0 of kKingCastleBottom, with the side walls at columns 1 and 14, so the
// two tiles join without a line. Move a wall in one and it must move in the other.
constexpr ArtRows kKingCastleTop = {
    ".......KK.......",
    "......KSSK......",
    "......KSSSK.....",
    "......KK.KK.....",
    "......KFFK......",
    "..KK.KFFFFK.KK..",
    ".KSSKKFFFFKKSSK.",
    "KSSSSKFKKFKSSSSK",
    "KKKKKKFKKFKKKKKK",
    ".KFFKKFFFFKKFFK.",
    ".KFFKKKKKKKKFFK.",
    ".KFKFFFFFFFFKFK.",
    ".KFKFKKFFKKFKFK.",
    ".KFFFKKFFKKFFFK.",
    ".KFFFFFFFFFFFFK.",
    ".KFFFFFFFFFFFFK.",
};

// Belongs directly under kKingCastleTop. The S gate is ringed in K, and the three blank rows at
// the bottom keep what was on the tile.
constexpr ArtRows kKingCastleBottom = {
    ".KFFFFFFFFFFFFK.",
    ".KKKKKKKKKKKKKK.",
    ".KFFFKFFFFKFFFK.",
    ".KFFFKFFFFKFFFK.",
    ".KKKKKKKKKKKKKK.",
    ".KFKFFFKKFFFKFK.",
    ".KFKFFKSSKFFKFK.",
    ".KFFFKSSSSKFFFK.",
    ".KFFFKSSSSKFFFK.",
    ".KFFFKSSSSKFFFK.",
    ".KFFFKSSSSKFFFK.",
    ".KFFFKSSSSKFFFK.",
    "KKKKKKKKKKKKKKKK",
    "................",
    "................",
    "................",
};

// Bowser's castle is 2 x 2 tiles; the right half is the left half mirrored.
constexpr ArtRows kBowserTop = {
    "................",
    "................",
    ".KK.K.KK........",
    ".KKKKKKK........",
    ".KKKKKKK........",
    "..KKKKK.........",
    "..KKSKK......K.K",
    "..KKSKK.....KKKK",
    "..KKKKK.....KSKK",
    "..KKKKK.....KSKK",
    "..KKKKK.....KKKK",
    "..KKKKKK.K.KKKKK",
    "..KKKKKKKKKKKKKK",
    "..KGKKKGKKKGKKKG",
    "..KKKKKKKKKKKKKK",
    "..KKSKKKKSKKKKSK",
};

// Row 0 repeats the last row of kBowserTop, so the S windows at columns 4, 9 and 14 are two pixels
// high across the seam. The S at the right edge is half a gate: columns 13 to 15 here and 0 to 2
// of the mirrored copy make it six pixels wide.
constexpr ArtRows kBowserBottom = {
    "..KKSKKKKSKKKKSK",
    "..KKKKKKKKKKKKKK",
    "..KKKGKKKGKKKGKK",
    "..KKKKKKKKKKKKKK",
    "..KFFFFFFFFFFFFF",
    "..KKKKKKKKKKKKKK",
    "..KGKKKGKKKGKKKK",
    "..KKKKKKKKKKKKKK",
    "..KKKKKKKKKKKKSS",
    "..KKKGKKKGKKKSSS",
    "..KKKKKKKKKKKSSS",
    "..KGKKKGKKKGKSSS",
    "..KKKKKKKKKKKSSS",
    "..KKKKKKKKKKKSSS",
    "KKKKKKKKKKKKKKKK",
    "................",
};

// The F core in rows 6 to 13 has no outline, so it shows only in bands above 0. With swapFeatures
// the core and the flame around it trade colours.
constexpr ArtRows kFire = {
    "................",
    ".......K........",
    "......KSK.......",
    ".....KSSK...K...",
    "....KSSSSK.KSK..",
    "....KSSSSKKSSK..",
    "...KSSSFSSKSSK..",
    "..KSSSFFSSSSSSK.",
    "..KSSFFFFSSSSSK.",
    ".KSSSFFFFFSSSK..",
    ".KSSFFFFFFSSSK..",
    ".KSSFFFFFFFSSK..",
    ".KSSSFFFFFSSSK..",
    "..KSSSFFFSSSK...",
    "...KKSSSSSKK....",
    ".....KKKKK......",
};

// The eye sockets are K, not dots, so nothing drawn earlier shows through them.
constexpr ArtRows kSkull = {
    "................",
    ".....KKKKKK.....",
    "...KKFFFFFFKK...",
    "..KFFFFFFFFFFK..",
    ".KFFFFFFFFFFFFK.",
    ".KFFKKKFFKKKFFK.",
    ".KFKKKKFFKKKKFK.",
    ".KFKKKKFFKKKKFK.",
    ".KFFKKFFFFKKFFK.",
    "..KFFFFKKFFFFK..",
    "...KFFFKKFFFK...",
    "....KFFFFFFK....",
    "....KFKFKFKK....",
    "....KFKFKFK.....",
    ".....KKKKK......",
    "................",
};

// The letter is S ink straight on the F board. It needs a band above 0 to be readable, and it must
// not be stamped mirrored, which would reverse it.
constexpr ArtRows kStartPoint = {
    "................",
    ".KKKKKKKKKKKKKK.",
    "KFFFFFFFFFFFFFFK",
    "KFFFFSSSSSFFFFFK",
    "KFFFSSFFFSSFFFFK",
    "KFFFSSFFFFFFFFFK",
    "KFFFFSSSSSFFFFFK",
    "KFFFFFFFFSSFFFFK",
    "KFFFSSFFFSSFFFFK",
    "KFFFFSSSSSFFFFFK",
    "KFFFFFFFFFFFFFFK",
    ".KKKKKKKKKKKKKK.",
    "......KFFK......",
    "......KFFK......",
    ".....KKKKKK.....",
    "................",
};

// K lines part the F fingers, and the S cuff sits between the hand and the soil. The G in row 14
// paints ground even where a road was.
constexpr ArtRows kHandTrap = {
    "................",
    "......KK.KK.....",
    ".....KFFKFFK....",
    ".....KFFKFFKKK..",
    "..KK.KFFKFFKFFK.",
    ".KFFKKFFKFFKFFK.",
    ".KFFKKFFKFFKFFK.",
    "..KFFKFFFFFFFFK.",
    "..KFFFFFFFFFFFK.",
    "...KFFFFFFFFFK..",
    "....KFFFFFFFK...",
    ".....KSSSSSK....",
    ".....KSSSSSK....",
    "...KKKKKKKKKKK..",
    "..KGGKGGGGGKGGK.",
    "................",
};

// The S frame touches F on both sides, so in band 0 it melts into the card, while the K spade
// stays clear.
constexpr ArtRows kSpade = {
    "..KKKKKKKKKKKK..",
    ".KFFFFFFFFFFFFK.",
    ".KFSSSSSSSSSSFK.",
    ".KFSFFFKKFFFSFK.",
    ".KFSFFKKKKFFSFK.",
    ".KFSFKKKKKKFSFK.",
    ".KFSKKKKKKKKSFK.",
    ".KFSKKKKKKKKSFK.",
    ".KFSKKKKKKKKSFK.",
    ".KFSFKKFFKKFSFK.",
    ".KFSFFFKKFFFSFK.",
    ".KFSFFKKKKFFSFK.",
    ".KFSSSSSSSSSSFK.",
    ".KFFFFFFFFFFFFK.",
    "..KKKKKKKKKKKK..",
    "................",
};

// Has no dots, so it replaces the whole tile and anything stamped before it is lost. The joint is
// at column 8 in the upper blocks and at 5 in the lower ones, which staggers them.
constexpr ArtRows kIce = {
    "KKKKKKKKKKKKKKKK",
    "KFFFFFFFKFFFFFFK",
    "KFGGFFFFKFGFFFFK",
    "KFGFFFFFKFFFFFFK",
    "KFFFFFFFKFFFFFFK",
    "KFFFFFFFKFFFFFFK",
    "KFFFFFFFKFFFFFFK",
    "KKKKKKKKKKKKKKKK",
    "KFFFFKFFFFFFFFFK",
    "KFGFFKFGGFFFFFFK",
    "KFFFFKFGFFFFFFFK",
    "KFFFFKFFFFFFFFFK",
    "KFFFFKFFFFFFFFFK",
    "KFFFFKFFFFFFFFFK",
    "KFFFFKFFFFFFFFFK",
    "KKKKKKKKKKKKKKKK",
};
// clang-format on

constexpr ArtEntry kArt[] = {
    {Art::Hills, kHills},
    {Art::PalmTree, kPalmTree},
    {Art::Pipe, kPipe},
    {Art::Flower, kFlower},
    {Art::PirhanaPlant, kPirhanaPlant},
    {Art::Pond, kPond},
    {Art::KingCastleTop, kKingCastleTop},
    {Art::KingCastleBottom, kKingCastleBottom},
    {Art::BowserTop, kBowserTop},
    {Art::BowserBottom, kBowserBottom},
    {Art::Fire, kFire},
    {Art::Skull, kSkull},
    {Art::StartPoint, kStartPoint},
    {Art::HandTrap, kHandTrap},
    {Art::Spade, kSpade},
    {Art::Ice, kIce},
};
// Only pictures listed in kArt are checked, and only those can be found, so a new picture needs
// its entry here. The table size is deduced, so no count has to be changed.
static_assert(allRowsAreTileWide(kArt), "every row of tile art is 16 pixels wide");

} // namespace

// Band 2 (green things by the water) and band 3 (castles and the rest).
const std::string_view* waterAndSkyArt(Art art) {
    // None is in neither table, so it ends here as nullptr.
    return findArt(kArt, art);
}

} // namespace smb3::resources

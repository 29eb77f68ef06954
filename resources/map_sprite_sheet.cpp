/*
 * Paints the 16 map sprites, their masks and the player's figure into one 256 x 48 picture, from
 * art written as rows of letters. An entry of kSprites joins a body, an optional held object and a
 * list of letter swaps. makeMapSpriteSheet stamps these layers on a 16-row canvas through
 * recoloured() and spriteSlot(), turns the canvas into grey levels and appends 32 rows. The masks
 * are read back from the canvas. drawPlayer writes real colours instead of slots, so it has to run
 * after the grey conversion and the resize.
 */
#include "resources/carried_pictures.h"
#include "resources/slot_canvas.h"

#include <string_view>

namespace smb3::resources {

namespace {

using Rows = std::string_view[16];

// Sprite art in the slots of the map sprite palette:
//   '.' slot 0, transparent    'K' 1 black      'W' 2 white      's' 3 skin
//   'd' 5 dark green           'g' 6 green      'l' 7 light green
//   'b' 9 dark brown           'B' 10 brown     'o' 11 orange-tan
//   'r' 13 dark red            'R' 14 red       'p' 15 pink
int spriteSlot(char c) {
    // A letter's position in this string is its slot, so the order must not change: 'o' stands at
    // position 11 and gives slot 11. The dots at 4, 8 and 12 hold the places of slots that no
    // letter names.
    constexpr std::string_view kChars = ".KWs.dgl.bBo.rRp";
    const size_t i = kChars.find(c);
    // An unknown character ends as slot 0, just like '.', and would leave a hole in the sprite;
    // the static_assert further down keeps such characters out of the art in kSprites.
    return c == '.' || i == std::string_view::npos ? 0 : static_cast<int>(i);
}

// clang-format off
constexpr Rows kHelp = {
    "................",
    "................",
    ".KKKKKKKKKKKKKK.",
    "KWWWWWWWWWWWWWWK",
    "KRWRWRRRWRWWRRWK",
    "KRWRWRWWWRWWRWRK",
    "KRRRWRRWWRWWRRWK",
    "KRWRWRWWWRWWRWWK",
    "KRWRWRRRWRRWRWWK",
    "KWWWWWWWWWWWWWWK",
    ".KKKWWKKKKKKKKK.",
    "...KWK..........",
    "...KK...........",
    "................",
    "................",
    "................",
};

// Used by two sprites: alone as type 2, and as type 11 with kCoin stamped over its sail. A change
// here shows in both.
constexpr Rows kAirship = {
    "................",
    ".......K........",
    "......KWK.......",
    ".....KWWWK......",
    "....KWWWWWK.....",
    "...KWWWWWWWK....",
    "...KKKKKKKKK....",
    ".......K......KK",
    "KKKKKKKKKKKKKKWK",
    "KoooooooooooooKK",
    ".KBBBBBBBBBBBBKW",
    ".KBKKBBKKBBKKBK.",
    "..KBBBBBBBBBBK..",
    "...KbbbbbbbbK...",
    "....KKKKKKKK....",
    "................",
};

// A brother seen from the front; the kinds differ in colours and what they hold.
constexpr Rows kBrother = {
    "......KKKK......",
    "....KKWWWWKK....",
    "...KWWWWWWWWK...",
    "...KKKKKKKKKK...",
    "...KssKssKssK...",
    "...KssssssssK...",
    "....KsKKKKsK....",
    "....KKssssKK....",
    "...KggllllggK...",
    "..KsKgllllgKsK..",
    "..KsKgglllgKsK..",
    "...KKdggggdKK...",
    "....KWWWWWWK....",
    "....KooKKooK....",
    "...KoooKKoooK...",
    "...KKKKKKKKKK...",
};

// Wider than kBrother, up to the full 16 columns at the arms, so its hammer can't stand beside it
// and overlaps it instead.
constexpr Rows kSledgeBrother = {
    ".....KKKKKK.....",
    "...KKWWWWWWKK...",
    "..KWWWWWWWWWWK..",
    "..KKKKKKKKKKKK..",
    "..KsssKssKsssK..",
    "..KssssssssssK..",
    "...KssKKKKssK...",
    "..KKKssssssKKK..",
    ".KggglllllgggKK.",
    "KsKgglllllggKsK.",
    "KsKgglllllggKsK.",
    ".KKdgglllggdKK..",
    "..KWWWWWWWWWWK..",
    "..KoooKKKKoooK..",
    ".KooooK..KooooK.",
    ".KKKKKK..KKKKKK.",
};

// Fills the columns that kBrother leaves free on the right. The two meet in a single pixel, row 2
// column 12, which is black in both.
constexpr Rows kHammer = {
    "............KKKK",
    "............KbbK",
    "............KKKK",
    ".............KB.",
    ".............KB.",
    ".............KB.",
    ".............KB.",
    ".............KB.",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// The head covers the right edge of kSledgeBrother's helmet in rows 1 to 3, and the handle runs
// down over the outline of the face in column 13.
constexpr Rows kBigHammer = {
    "...........KKKKK",
    "...........KbbbK",
    "...........KbbbK",
    "...........KKKKK",
    ".............KB.",
    ".............KB.",
    ".............KB.",
    ".............KB.",
    ".............KB.",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// Reaches left to column 9, so it covers part of the helmet of the brother that holds it.
constexpr Rows kBoomerang = {
    "..........KKKK..",
    ".........KWWWWK.",
    ".........KWKKWWK",
    "..........K..KWK",
    ".............KWK",
    ".............KK.",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// Held art goes through the same letter swaps as the body. This one is used with kFireShell, so
// its 'W' comes out as red slot 14, while 'o' is not in that list and stays slot 11.
constexpr Rows kFireball = {
    "................",
    "................",
    "................",
    "............KK..",
    "...........KRRK.",
    "..........KRooRK",
    "..........KRoWRK",
    "...........KRRK.",
    "............KK..",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
};

constexpr Rows kPirhanaPlant = {
    "................",
    ".....KKKKKK.....",
    "....KRRWRRRK....",
    "...KRRRRRRWRK...",
    "...KRWRRRRRRK...",
    "...KKKKKKKKKK...",
    "...KWKWKWKWKK...",
    "...KRRRRRRRRK...",
    "....KRRWRRRK....",
    ".....KKKKKK.....",
    "..KKK.KglK.KKK..",
    ".KlllKKglKKlllK.",
    "..KgglKglKlggK..",
    "...KKKKglKKKK...",
    "......KglK......",
    "......KKKK......",
};

constexpr Rows kHalfSpade = {
    "................",
    "........KKKKKK..",
    "........KWWWWWK.",
    "........RRRRRWK.",
    ".K.K....KKWWRWK.",
    "..K.....KKKWRWK.",
    ".K.K....KKKKRWK.",
    "........KKKKRWK.",
    ".K.K....KKKKRWK.",
    "..K.....KKKWRWK.",
    ".K.K....KWWWRWK.",
    "........KKWWRWK.",
    "........RRRRRWK.",
    "........KWWWWWK.",
    "........KKKKKK..",
    "................",
};

constexpr Rows kSpadeCard = {
    "................",
    "..KKKKKKKKKKKK..",
    ".KWWWWWWWWWWWWK.",
    ".KWRRRRRRRRRRWK.",
    ".KWRWWWKKWWWRWK.",
    ".KWRWWKKKKWWRWK.",
    ".KWRWKKKKKKWRWK.",
    ".KWRKKKKKKKKRWK.",
    ".KWRKKKKKKKKRWK.",
    ".KWRWKKWWKKWRWK.",
    ".KWRWWWKKWWWRWK.",
    ".KWRWWKKKKWWRWK.",
    ".KWRRRRRRRRRRWK.",
    ".KWWWWWWWWWWWWK.",
    "..KKKKKKKKKKKK..",
    "................",
};

constexpr Rows kMushroomHouse = {
    "......KKKK......",
    "....KKWWWWKK....",
    "...KWWRRWWWWK...",
    "..KWWRRRRWWWWK..",
    ".KWWWRRRRWWRRWK.",
    ".KWWWWRRWWRRRRK.",
    "KWRRWWWWWWRRRRWK",
    "KRRRRWWWWWWRRWWK",
    "KKRRWWWWWWWWWWKK",
    "..KKKKKKKKKKKK..",
    "..KsssssssssK...",
    "..KssKKKKKssK...",
    "..KsKBBBBBKsK...",
    "..KsKBBBBoKsK...",
    "..KsKBBBBBKsK...",
    "..KKKKKKKKKKK...",
};

// Sits in rows 1 to 7 and columns 4 to 11, which places it on the sail of kAirship, the body it is
// combined with.
constexpr Rows kCoin = {
    "................",
    "......KKKK......",
    ".....KooooK.....",
    "....KooWoooK....",
    "....KoWooooK....",
    "....KoWooooK....",
    ".....KooooK.....",
    "......KKKK......",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// Used by two sprites: type 12 with the kWhiteHull swaps and type 15 in the colours written here.
constexpr Rows kLittleShip = {
    "................",
    "................",
    ".......K........",
    ".......KK.......",
    ".......KWK......",
    ".......KWWK.....",
    ".......KWWWK....",
    ".......KWWWWK...",
    ".......KKKKKKK..",
    ".......K........",
    "KKKKKKKKKKKKKKKK",
    "KoooooooooooooK.",
    ".KBBBBBBBBBBBK..",
    "..KbbbbbbbbbK...",
    "...KKKKKKKKK....",
    "................",
};

constexpr Rows kBattleship = {
    "................",
    ".........K......",
    "........KWK.....",
    "........KK......",
    "......KKKKKK....",
    ".....KbbbbbbK...",
    ".KKKKKbKKKKbK...",
    "....KKKKKKKKKKK.",
    "KKKKoooooooooooK",
    "KBBBBBBBBBBBBBBK",
    "KBKKBBKKBBKKBBBK",
    "KBKKBBKKBBKKBBK.",
    ".KBBBBBBBBBBBBK.",
    "..KbbbbbbbbbbK..",
    "...KKKKKKKKKK...",
    "................",
};

constexpr Rows kTank = {
    "................",
    "................",
    "................",
    "......KKKKK.....",
    ".....KlllllK....",
    "KKKKKKllgggKK...",
    "KKKKKKggggggK...",
    "..KKKKKKKKKKKKK.",
    ".KlllllllllllggK",
    "KgggggggggggggdK",
    "KKKKKKKKKKKKKKKK",
    "KbKWKbKWKbKWKbKK",
    "KKbKbKbKbKbKbKbK",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
};

constexpr Rows kBoat = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..........KK....",
    ".........KBK....",
    "KK......KBK...KK",
    "KoKKKKKKKKKKKKoK",
    "KBooooooooooooBK",
    ".KBBBBBBBBBBBBK.",
    "..KbbbbbbbbbbK..",
    "...KKKKKKKKKK...",
    "................",
    "................",
};

// The player's figure on the map, drawn in its own colours (not palette slots):
//   'K' black   'R' red   's' skin   'b' brown   'W' white
constexpr Rows kPlayer = {
    "................",
    ".....KKKKKK.....",
    "....KRRRRRRK....",
    "...KRRRWWRRRK...",
    "...KRRRRRRRRRK..",
    "...KKKKKKKKKKK..",
    "...KbsKssKsbK...",
    "...KbsKssKsbK...",
    "...KssssssssK...",
    "....KsbbbbsK....",
    "...KKRKssKRKK...",
    "..KsKRRRRRRKsK..",
    "..KsKRRRRRRKsK..",
    "...KKRRKKRRKK...",
    "...KbbbKKbbbK...",
    "...KKKKKKKKKK...",
};
// clang-format on

struct Recolour {
    // Letter as it stands in the art.
    char from;
    // Letter whose slot is painted instead. It is not looked up in the list again.
    char to;
};

// Swaps '.' for itself, which changes nothing. C++ has no arrays of length zero, so a sprite
// without swaps still needs one entry.
constexpr Recolour kNone[] = {{'.', '.'}};
// Green shell shades become the matching reds: 'd' slot 5 to 13, 'g' slot 6 to 14, 'l' slot 7 to
// 15. The white of helmet and belt turns red as well.
constexpr Recolour kFireShell[] = {{'g', 'R'}, {'l', 'p'}, {'d', 'r'}, {'W', 'R'}};
// The three hull shades all become white, and the sail, white before, becomes 's' so that it still
// stands out from the hull. This works only because a swapped letter is not swapped a second time.
constexpr Recolour kWhiteHull[] = {{'o', 'W'}, {'B', 'W'}, {'b', 'W'}, {'W', 's'}};

// Map sprite types 1-16, left to right.
struct SpriteLook {
    // First of 16 rows. It points into one of the Rows constants above, so sprites can share the
    // same art.
    const std::string_view* body;
    // Second layer, stamped over the body at the same place; null when the sprite holds nothing,
    // which has to be tested before use.
    const std::string_view* held;
    const Recolour* recolour;
    // Kept beside the pointer because a plain pointer no longer knows the length of its array.
    int recolourCount;
};

// N is deduced from the array, so the stored count follows the list when entries are added. Only
// pointers are kept, so the arguments must outlive the result, as the namespace constants do.
template <size_t N> constexpr SpriteLook look(const Rows& body, const Recolour (&r)[N]) {
    return {body, nullptr, r, static_cast<int>(N)};
}
// The three-argument form, for a sprite that holds something.
template <size_t N>
constexpr SpriteLook look(const Rows& body, const Rows& held, const Recolour (&r)[N]) {
    return {body, held, r, static_cast<int>(N)};
}

// The order is the sheet layout: entry i is drawn at x = 16 * i and is map sprite type i + 1. The
// brother with the fireball is entry 5, so it stands at x 80 as type 6.
constexpr SpriteLook kSprites[16] = {
    look(kHelp, kNone),
    look(kAirship, kNone),
    look(kBrother, kHammer, kNone),
    look(kBrother, kBoomerang, kNone),
    look(kSledgeBrother, kBigHammer, kNone),
    look(kBrother, kFireball, kFireShell),
    look(kPirhanaPlant, kNone),
    look(kHalfSpade, kNone),
    look(kSpadeCard, kNone),
    look(kMushroomHouse, kNone),
    look(kAirship, kCoin, kNone),
    look(kLittleShip, kWhiteHull),
    look(kBattleship, kNone),
    look(kTank, kNone),
    look(kLittleShip, kNone),
    look(kBoat, kNone),
};

// Walks the 16 rows of each body and each held object named in kSprites; a null held pointer ends
// the inner loop at once. A row left out of an art block is caught too, because it becomes an
// empty string_view of size 0 instead of 16.
constexpr bool allRowsAreSpriteWide() {
    for (const SpriteLook& s : kSprites)
        for (const std::string_view* rows : {s.body, s.held})
            for (int r = 0; rows && r < 16; ++r)
                if (rows[r].size() != 16 ||
                    rows[r].find_first_not_of(".KWsdglbBorRp") != std::string_view::npos)
                    return false;
    return true;
}
// A row that is too short, too long or has an unknown letter stops the build here, before it can
// shift or puncture a sprite.
static_assert(allRowsAreSpriteWide(), "sprite art rows are 16 known characters");

// The first matching entry wins and its target goes straight to spriteSlot. With kWhiteHull, 'b'
// becomes 'W' and gives slot 2; it does not go on through the 'W' to 's' entry to slot 3.
int recoloured(const SpriteLook& s, char c) {
    for (int i = 0; i < s.recolourCount; ++i)
        if (s.recolour[i].from == c)
            return spriteSlot(s.recolour[i].to);
    return spriteSlot(c);
}

// Black is all zero bits and white all one bits, so ANDing a mask onto the screen blanks the
// sprite's place and keeps the background around it.
constexpr uint32_t kMaskOpaque = 0x000000;
constexpr uint32_t kMaskClear = 0xFFFFFF;

// NES colour numbers of the player's figure.
int playerColour(char c) {
    // 'K' takes the default, 0x0F. So would '.', but drawPlayer writes transparent pixels without
    // using this number.
    switch (c) {
    case 'R':
        return 0x16;
    case 's':
        return 0x36;
    case 'b':
        return 0x07;
    case 'W':
        return 0x30;
    default:
        return 0x0F;
    }
}

// Needs a sheet that already has its 48 rows, since it writes rows 32 to 47 by index without
// growing the pixel list.
void drawPlayer(Picture& sheet) {
    const Picture nes = makeNesPalettePicture();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = kPlayer[y][static_cast<size_t>(x)];
            const int n = playerColour(c);
            // Index of the first pixel of the sheet row. At width 256 the figure's top row starts
            // at 32 * 256 = 8192.
            const size_t row = static_cast<size_t>(32 + y) * sheet.width;
            // The high hex digit of the colour number is the row in the palette picture and the
            // low one the column: 0x16 is read at (6, 1).
            sheet.pixels[row + x] = c == '.' ? 0 : nes.at(n % 16, n / 16);
            // The mask stands 16 pixels to the right. It is needed to tell the clear surroundings
            // from the outline, as both are dark in the figure itself.
            sheet.pixels[row + 16 + x] = c == '.' ? kMaskClear : kMaskOpaque;
        }
}

} // namespace

Picture makeMapSpriteSheet() {
    // Only the 16 sprite rows go through the slot canvas. It starts as slot 0, so whatever no
    // stamp paints stays transparent.
    SlotCanvas sprites(256, 16, 0);
    for (int i = 0; i < 16; ++i) {
        const SpriteLook& s = kSprites[i];
        // '.' becomes -1, which is no slot, and not 0: the held object's art is mostly dots, and
        // the body stamped before it has to show through them.
        auto slotOf = [&s](char c) { return c == '.' ? -1 : recoloured(s, c); };
        // The body goes first, so that the held object ends up in front of it.
        stampText(sprites, i * 16, 0, s.body, 16, slotOf);
        if (s.held)
            stampText(sprites, i * 16, 0, s.held, 16, slotOf);
    }
    Picture sheet = sprites.toGrey();
    sheet.height = 48;
    // Pixels are stored row by row, so growing the list adds rows at the bottom and leaves the
    // sprites where they are. The new rows start black.
    sheet.pixels.resize(256 * 48, 0);
    // Masks: black where the sprite has a colour, so that AND clears its place.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 256; ++x)
            sheet.pixels[static_cast<size_t>(16 + y) * 256 + x] =
                sprites.slot(x, y) != 0 ? kMaskOpaque : kMaskClear;
    // Comes after the resize, which makes the rows it writes.
    drawPlayer(sheet);
    return sheet;
}

} // namespace smb3::resources

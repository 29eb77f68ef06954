/*
 * Reads and writes the packed fields of a level header through one table of places: each row gives
 * a field's first byte, its lowest bit and its width. The enum value of a field is also its row
 * number, so a lookup is a plain array index, and a compile-time check ties the table order to the
 * enum. Reading, writing and the single-byte decode all fetch the place first and then shift and
 * mask. The name arrays at the end turn the decoded codes into words.
 */
#include "game/header_fields.h"

namespace smb3::game {

namespace {

// clang-format off
constexpr HeaderFieldPlace kFields[] = {
    // field                        byte shift width name
    {HeaderField::NextObjects,   0, 0, 16, "nextObjects"},
    {HeaderField::NextEnemies,   2, 0, 16, "nextEnemies"},
    {HeaderField::StartY,        4, 5, 3,  "startY"},
    {HeaderField::Bit4_4,        4, 4, 1,  "bit4_4"},
    {HeaderField::Length,        4, 0, 4,  "length"},
    {HeaderField::Bit5_7,        5, 7, 1,  "bit5_7"},
    {HeaderField::StartX,        5, 5, 2,  "startX"},
    {HeaderField::EnemyPalette,  5, 3, 2,  "enemyPalette"},
    {HeaderField::LevelPalette,  5, 0, 3,  "levelPalette"},
    {HeaderField::PipesStayIn,   6, 7, 1,  "pipesStayIn"},
    {HeaderField::Scrolling,     6, 4, 3,  "scrolling"},
    {HeaderField::NextObjectSet, 6, 0, 4,  "nextObjectSet"},
    {HeaderField::StartAction,   7, 5, 3,  "startAction"},
    {HeaderField::GraphicSet,    7, 0, 5,  "graphicSet"},
    {HeaderField::Time,          8, 6, 2,  "time"},
    {HeaderField::Bit8_5,        8, 5, 1,  "bit8_5"},
    {HeaderField::Bit8_4,        8, 4, 1,  "bit8_4"},
    {HeaderField::Music,         8, 0, 4,  "music"},
};
// clang-format on

constexpr bool placedInOrder() {
    // Row i has to carry enum value i. Two swapped rows, or one left out of the middle, would make
    // the lookups return another field's bits, so the build stops instead.
    for (size_t i = 0; i < std::size(kFields); ++i)
        if (static_cast<size_t>(kFields[i].field) != i)
            return false;
    return true;
}
static_assert(placedInOrder(), "kFields is indexed by HeaderField");

} // namespace

std::span<const HeaderFieldPlace> headerFields() {
    return kFields;
}

// No range check: the enum value is used directly as the row number, so only the listed
// enumerators are valid here.
const HeaderFieldPlace& headerFieldPlace(HeaderField field) {
    return kFields[static_cast<size_t>(field)];
}

int headerField(const HeaderBytes& header, HeaderField field) {
    const HeaderFieldPlace& f = headerFieldPlace(field);
    // Only the two pointers are wider than 8 bits. Their low byte comes first, so bytes 0x34, 0x12
    // read as 0x1234; they start at bytes 0 and 2, which keeps byte + 1 inside the header.
    const int value = f.width > 8 ? header[f.byte] | header[f.byte + 1] << 8 : header[f.byte];
    // With byte 6 = 0xA5, Scrolling (shift 4, width 3) gives 0x0A & 7 = 2, "Free scrolling".
    return (value >> f.shift) & ((1 << f.width) - 1);
}

int fieldOfByte(uint8_t byte, HeaderField field) {
    const HeaderFieldPlace& f = headerFieldPlace(field);
    // A pointer can't be decoded from one byte. Since decoded values are never negative, -1 can't
    // be mistaken for one.
    return f.width > 8 ? -1 : (byte >> f.shift) & ((1 << f.width) - 1);
}

void setHeaderField(HeaderBytes& header, HeaderField field, int value) {
    const HeaderFieldPlace& f = headerFieldPlace(field);
    // The mask sits at the field's final position, so it both clears the old bits and cuts an
    // oversized value. Setting Scrolling to 3 in 0xA5 uses mask 0x70: 0x85 remains, and the result
    // is 0xB5.
    const int mask = ((1 << f.width) - 1) << f.shift;
    const int bytes = f.width > 8 ? 2 : 1;
    int word = header[f.byte] | (bytes == 2 ? header[f.byte + 1] << 8 : 0);
    word = (word & ~mask) | ((value << f.shift) & mask);
    header[f.byte] = static_cast<uint8_t>(word & 0xFF);
    if (bytes == 2)
        header[f.byte + 1] = static_cast<uint8_t>(word >> 8);
}

// The header's extern declaration gives these const arrays external linkage; without that include
// they would be private to this source. Each size is 2 to the power of the field's width, so a
// decoded code is always a valid index.
const std::array<std::string_view, 8> kStartActionNames = {
    "None",
    "Sliding",
    "Coming up of pipe (upwards)",
    "Coming up of pipe (downwards)",
    "Coming up of pipe (leftwards)",
    "Coming up of pipe (rightwards)",
    "Running, and climbing ship anchor",
    "Ship autoscrolling",
};

const std::array<std::string_view, 8> kScrollingNames = {
    "Horizontal, scrolls up when flying",
    "Vertical scrolling (A)",
    "Free scrolling",
    "Vertical scrolling (B)",
    "Horizontal only (A)",
    "Vertical scrolling (C)",
    "Horizontal only (B)",
    "Vertical scrolling (D)",
};

const std::array<std::string_view, 16> kMusicNames = {
    "Plain level",
    "Underground",
    "Water level",
    "Fortress",
    "Boss",
    "Ship",
    "Hammer bros battle",
    "P-switch / Mushroom house (A)",
    "Hills / Sky",
    "The king has been transformed!",
    "Cloud level",
    "P-switch / Mushroom house (B)",
    "No music (A)",
    "P-switch / Mushroom house (C)",
    "No music (B)",
    "Pipe world",
};

// Shares byte 7 with the start action: 0x4A splits into action 2 and graphic set 10, "Ship".
const std::array<std::string_view, 32> kGraphicSetNames = {
    "Mario graphics 1",
    "Plain",
    "Fortress",
    "Underground (A)",
    "Sky",
    "Pipe / Water (A) (Pirhana Plant)",
    "Pipe / Water (B) (Water)",
    "Mushroom house (A)",
    "Pipe / Water (C) (Pipe)",
    "Desert",
    "Ship",
    "Giant",
    "Ice",
    "Clouds",
    "Underground (B)",
    "Spade bonus room",
    "Spade bonus",
    "Mushroom house (B)",
    "Pipe / Water (D)",
    "Hills",
    "Plain 2",
    "Tank",
    "Castle",
    "Mario graphics 2",
    "Animated graphics (A)",
    "Animated graphics (B)",
    "Animated graphics (C)",
    "Animated graphics (D)",
    "Animated graphics (P-switch)",
    "Animated graphics (E)",
    "Game font / Course Clear graphics",
    "Animated graphics (F)",
};

// The codes don't follow the size of the time: 0 means 300 and 2 means 200.
const std::array<std::string_view, 4> kTimeNames = {"300", "400", "200", "000 (unlimited)"};

} // namespace smb3::game

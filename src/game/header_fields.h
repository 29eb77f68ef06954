#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/view_size.h"

namespace smb3::game {

// A level's 9-byte header.
constexpr int kHeaderBytes = 9;
using HeaderBytes = std::array<uint8_t, kHeaderBytes>;

// The fields of the header, every bit of its nine bytes in one of them.
enum class HeaderField {
    NextObjects, // bytes 0-1: object pointer of the next area
    NextEnemies, // bytes 2-3: enemy pointer of the next area
    StartY,      // index into kStartYValues
    Bit4_4,      // a flag of unknown use
    Length,      // the level has 16 * (length + 1) columns
    Bit5_7,      // a flag of unknown use
    StartX,      // index into kStartXValues
    EnemyPalette,
    LevelPalette,
    PipesStayIn,   // off: entering a pipe ends the level
    Scrolling,     // kScrollingNames
    NextObjectSet, // object set of the next area
    StartAction,   // kStartActionNames
    GraphicSet,    // kGraphicSetNames
    Time,          // kTimeNames
    Bit8_5,        // a flag of unknown use
    Bit8_4,        // a flag of unknown use
    Music,         // kMusicNames
};

// Where a field stands: `width` bits from bit `shift` of the little-endian value that
// starts at `byte` (the two pointers take two bytes).
struct HeaderFieldPlace {
    HeaderField field;
    int byte;
    int shift;
    int width;
    std::string_view name;
};

// Every field, in the order of the bytes.
std::span<const HeaderFieldPlace> headerFields();
const HeaderFieldPlace& headerFieldPlace(HeaderField field);

int headerField(const HeaderBytes& header, HeaderField field);
// A field of one byte read from that byte alone (the header's byte headerFieldPlace().byte).
int fieldOfByte(uint8_t byte, HeaderField field);
// Sets the field's bits to `value` cut to its width; the other bits stay.
void setHeaderField(HeaderBytes& header, HeaderField field, int value);

// Columns of a level of header length `length`: length + 1 screens of 16 columns.
constexpr int columnsOfLength(int length) {
    return kGameViewColumns * (length + 1);
}
// Columns of a level of that header: 16 * (length + 1).
inline int levelColumns(const HeaderBytes& header) {
    return columnsOfLength(headerField(header, HeaderField::Length));
}

// The words for the coded fields of a level header, in code order.
extern const std::array<std::string_view, 8> kStartActionNames; // byte 7 bits 7-5
extern const std::array<std::string_view, 8> kScrollingNames;   // byte 6 bits 6-4
extern const std::array<std::string_view, 16> kMusicNames;      // byte 8 bits 3-0
extern const std::array<std::string_view, 32> kGraphicSetNames; // byte 7 bits 4-0
extern const std::array<std::string_view, 4> kTimeNames;        // byte 8 bits 7-6

// Start position indexes shown as the block numbers they stand for.
constexpr std::array<int, 4> kStartXValues = {0x01, 0x07, 0x08, 0x0D};
constexpr std::array<int, 8> kStartYValues = {0x01, 0x05, 0x08, 0x0C, 0x10, 0x15, 0x18, 0x19};

} // namespace smb3::game

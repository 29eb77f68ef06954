#pragma once

#include <array>
#include <cstdint>

namespace smb3::rom {

// Fixed file offsets of the game's data (file offsets count the 16-byte iNES header).
struct OffsetTables {
    std::array<int32_t, 10> worldLayoutOfs{};  // index world 1-9: first layout byte
    std::array<int32_t, 10> pointerCountOfs{}; // index world 1-9: map pointer count byte
    std::array<int32_t, 16> objectSetBanks{};  // index object set: added to object pointers
    std::array<int32_t, 23> chrBankOfs{};      // index sheet 0-22: 2 KB CHR block
};

void setMapOffsets(OffsetTables& t);
void setPointerOffsets(OffsetTables& t);
void setObjectSetBanks(OffsetTables& t);
void setChrBanks(OffsetTables& t);

// The tables as the program uses them, all four filled.
const OffsetTables& offsetTables();

// The iNES header before the program data: file offsets count it; the game's own
// addresses, and offsets shown without the header, do not.
constexpr int32_t kInesHeaderBytes = 16;
// The program data lies in banks of 8 KB, the first right after the iNES header.
constexpr int32_t kBankBytes = 0x2000;

constexpr int32_t kMapSpritePointerBase = 0x16020; // five 16-byte pointer tables
constexpr int32_t kPaletteSetsOfs = 0x36BE2;
constexpr int32_t kStartPositionsOfs = 0x3C39A; // byte of world w at 0x3C399 + w

// The CPU addresses where the game maps the 8 KB bank of a level's object data (the
// bank its object set names).
constexpr uint16_t kObjectWindowFirst = 0xA000;
constexpr uint16_t kObjectWindowLast = 0xBFFF;

// Pointer rules: CPU pointers in the image to file offsets, and back.
int32_t objectPointerToFile(uint16_t pointer, int objectSet);
int32_t enemyPointerToFile(uint16_t pointer);
int32_t spriteTablePointerToFile(uint16_t pointer);
int32_t fileToObjectPointer(int32_t fileOfs, int objectSet); // unmasked difference
int32_t fileToEnemyPointer(int32_t fileOfs);                 // unmasked difference

} // namespace smb3::rom

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "demo/demo_space.h"
#include "game/header_fields.h"

namespace smb3::demo {

// What the demo image holds and where, so that tests and tools find levels and
// worlds without hard-coding offsets. All offsets are file offsets (header counted).

// One level area: its header and object records in its object set's bank, its
// enemy block in the enemy area.
struct DemoLevel {
    std::string name;
    int objectSet = 0;
    int32_t headerOfs = 0;      // 9-byte header; object records follow
    int32_t objectEndOfs = 0;   // the 0xFF that ends the object records
    int32_t enemyOfs = 0;       // leading byte of the enemy block (0xC043 for object set 7)
    uint16_t objectPointer = 0; // CPU pointers as map pointers and headers store them
    uint16_t enemyPointer = 0;
    game::HeaderBytes header{};
    int lastColumn = 0; // level length L gives columns 0 to 16L + 15
    int objectCount = 0;
    int fourByteCount = 0; // records with a length byte
    int enemyCount = 0;
    int nextArea = -1; // index into DemoDescription::levels, or -1 (header bytes 0-3 zero)
};

// One map pointer record as written (records are sorted by screen, row, column).
struct DemoPointer {
    int row = 0;    // map row 0-8
    int column = 0; // absolute map column
    uint8_t tile = 0;
    uint8_t objectSetNibble = 0; // world 9: destination world - 1
    int level = -1;              // index into DemoDescription::levels, -1 when none
    int destWorld = 0;           // world 9 only: 1-8
};

// One map sprite slot; type 0 marks an unused slot.
struct DemoSprite {
    uint8_t type = 0;
    uint8_t item = 0;
    uint8_t y = 0;  // pixels; map row r starts at 32 + 16r
    uint16_t x = 0; // pixels over the whole map
};

struct DemoWorld {
    int world = 0; // 1-9
    int screens = 0;
    int32_t layoutOfs = 0;       // first layout byte (the 0xFF follows the last screen)
    int32_t pointerBlockOfs = 0; // count byte
    std::vector<DemoPointer> pointers;
    std::array<int32_t, 5> spriteTableOfs{}; // worlds 1-8; 0 for world 9
    std::array<DemoSprite, 9> sprites{};
    uint8_t startY = 0;
    int startRow = 0; // the start point square is at this row, column 2
};

struct DemoDescription {
    std::vector<DemoWorld> worlds; // worlds 1-9 at index 0-8
    std::vector<DemoLevel> levels;
    std::vector<PlacedRange> ranges;     // every structure placed
    std::vector<std::string> clashes;    // overlaps found while building (empty when sound)
    std::vector<PlacedRange> freeRanges; // what make-demo marks free, in offset order
    int busiestLevel = -1;               // the Plain level with the most objects

    // Index of the first level of this object set, or -1.
    int firstLevelOfSet(int objectSet) const;
};

struct DemoBuild {
    std::vector<uint8_t> image;
    DemoDescription description;
};

// Builds the image together with its description.
DemoBuild buildDemo();

} // namespace smb3::demo

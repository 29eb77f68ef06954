#pragma once

#include <cstdint>
#include <vector>

#include "shell/editor_fixture.h"

namespace smb3::test {

// The Plain level behind world 1's first map pointer in the demo image: its header,
// whose object records follow, and its enemy block, whose records follow a leading
// byte. Tests write their own records there.
constexpr int32_t kTestLevelHdr = 0x1E010;
constexpr int32_t kTestLevelObjects = kTestLevelHdr + 9;
constexpr int32_t kTestLevelEnemyBlock = 0xC100;

// A small Plain level for the editing tests; its records from kTestLevelObjects on:
//   0x1E019 object 0: bank 0 type 07 at (2, 14), covering its own block
//   0x1E01C object 1: bank 0 type 03 at (4, 20), covering three blocks to the right
//   0x1E01F object 2: bank 2 type 62 at (8, 24), a 4-byte record of length 2
//   0x1E023 the list's 0xFF
// and from kTestLevelEnemyBlock + 1 on:
//   enemy 0: type 72 at (10, 14), covering its own block
//   enemy 1: type 72 at (6, 20), sharing block (6, 20) with object 1
inline const std::vector<uint8_t> kTestLevelObjectRecords = {0x0E, 0x02, 0x07, 0x14, 0x04,
                                                             0x03, 0x58, 0x08, 0x62, 0x02};
inline const std::vector<uint8_t> kTestLevelEnemyRecords = {0x72, 0x0A, 0x0E, 0x72, 0x06, 0x14};

// Writes kTestLevelObjectRecords and `enemies` (3-byte records) as that level's lists,
// each followed by its 0xFF, into the fixture's image and its file.
inline void writeTestLevel(EditorFixture& f, const std::vector<uint8_t>& enemies) {
    std::vector<uint8_t>& image = f.demo.image;
    size_t p = kTestLevelObjects;
    for (uint8_t b : kTestLevelObjectRecords)
        image.at(p++) = b;
    image.at(p) = 0xFF;
    p = kTestLevelEnemyBlock + 1;
    for (uint8_t b : enemies)
        image.at(p++) = b;
    image.at(p) = 0xFF;
    writeFile(f.romPath, image);
}

} // namespace smb3::test

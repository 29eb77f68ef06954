#pragma once

#include <cstdint>
#include <vector>

namespace smb3::test {

// The Plain level behind world 1's first map pointer in the demo image: its header,
// whose object records follow, and its enemy block, whose records follow a leading
// byte. Tests write their own records there.
constexpr int32_t kTestLevelHdr = 0x1E010;
constexpr int32_t kTestLevelObjects = kTestLevelHdr + 9;
constexpr int32_t kTestLevelEnemyBlock = 0xC100;

// Writes `objects` (3- and 4-byte records) and `enemies` (3-byte records) as that
// level's lists, each followed by its 0xFF.
inline void writeTestLevel(std::vector<uint8_t>& image, const std::vector<uint8_t>& objects,
                           const std::vector<uint8_t>& enemies) {
    size_t p = kTestLevelObjects;
    for (uint8_t b : objects)
        image.at(p++) = b;
    image.at(p) = 0xFF;
    p = kTestLevelEnemyBlock + 1;
    for (uint8_t b : enemies)
        image.at(p++) = b;
    image.at(p) = 0xFF;
}

} // namespace smb3::test

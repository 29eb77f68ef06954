/*
 * Checks the CRC-32 routine against known results; texts go in as pointer and length, so a
 * terminating zero is not counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "rom/crc32.h"

using namespace smb3;

namespace {

uint32_t crcOf(const std::string& text) {
    return rom::crc32({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

} // namespace

TEST(Crc32, GivesTheStandardCheckValues) {
    EXPECT_EQ(crcOf(""), 0x00000000u);
    EXPECT_EQ(crcOf("123456789"), 0xCBF43926u);
    EXPECT_EQ(crcOf("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

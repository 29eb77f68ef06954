/*
 * Tests reading a ROM image by offset and committing patches to it. Reads outside the file give
 * 0xFF instead of failing, while a patch that reaches outside is refused as a whole. Tests that
 * compare the file on disk close the RomFile first; the last one reads back through the same
 * object.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rom/rom_file.h"
#include "support/temp_file.h"

using namespace smb3;

TEST(RomFile, ReadsBytesAndLittleEndianWordsAndGivesFFPastTheEnd) {
    test::TempDir dir;
    const auto path = dir.file("a.nes");
    test::writeFile(path, {0x12, 0x34, 0x56});
    rom::RomError error;
    auto f = rom::RomFile::open(path, &error);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->size(), 3);
    EXPECT_EQ(f->read8(1), 0x34);
    EXPECT_EQ(f->read16(0), 0x3412);
    EXPECT_EQ(f->read8(3), 0xFF);
    // The low byte 0x56 exists and the high byte is past the end, hence 0xFF56.
    EXPECT_EQ(f->read16(2), 0xFF56);
    EXPECT_EQ(f->read8(-1), 0xFF);
    EXPECT_EQ(f->readBlock(1, 4), (std::vector<uint8_t>{0x34, 0x56, 0xFF, 0xFF}));
}

TEST(RomFile, NeverCreatesAMissingFileOrOpensAFolder) {
    test::TempDir dir;
    rom::RomError error;
    EXPECT_FALSE(rom::RomFile::open(dir.file("missing.nes"), &error));
    EXPECT_NE(error.text.find("missing.nes"), std::string::npos);
    // Opening for writing in a mode that creates files would leave one here.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.nes")));
    EXPECT_FALSE(rom::RomFile::open(dir.path(), &error));
}

TEST(RomFile, CommitsAPatchInPlaceWithoutChangingTheLength) {
    test::TempDir dir;
    const auto path = dir.file("a.nes");
    test::writeFile(path, std::vector<uint8_t>(8, 0));
    {
        auto f = rom::RomFile::open(path, nullptr);
        rom::RomPatch p;
        p.put8(2, 0xAB);
        // Stored low byte first: 0x34 at offset 6 and 0x12 at 7.
        p.put16(6, 0x1234);
        rom::RomError error;
        ASSERT_TRUE(f->commit(p, &error));
    }
    EXPECT_EQ(test::readFile(path), (std::vector<uint8_t>{0, 0, 0xAB, 0, 0, 0, 0x34, 0x12}));
}

TEST(RomFile, RefusesAWholePatchWhenOneByteLiesOutsideTheFile) {
    test::TempDir dir;
    const auto path = dir.file("a.nes");
    test::writeFile(path, std::vector<uint8_t>(4, 0));
    auto f = rom::RomFile::open(path, nullptr);
    rom::RomPatch p;
    p.put8(0, 0x11);
    p.put8(4, 0x22); // one past the end
    rom::RomError error;
    EXPECT_FALSE(f->commit(p, &error));
    EXPECT_NE(error.text.find("0x4"), std::string::npos);
    // Closes the file before the disk is read, so the comparison sees its final state.
    f.reset();
    EXPECT_EQ(test::readFile(path), std::vector<uint8_t>(4, 0));
}

TEST(RomFile, ReadsEveryByteOfALargerFileInAnyOrderAndSeesItsOwnWrites) {
    test::TempDir dir;
    const auto path = dir.file("a.nes");
    std::vector<uint8_t> bytes(10000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    test::writeFile(path, bytes);
    auto f = rom::RomFile::open(path, nullptr);
    ASSERT_TRUE(f);
    // The offsets jump back and forth and lie on both sides of 4096 and 8192, where a reader
    // working in blocks would change blocks.
    for (int64_t ofs : {9999, 0, 4095, 4096, 4097, 8191, 8192, 1, 9998}) {
        SCOPED_TRACE(ofs);
        EXPECT_EQ(f->read8(ofs), bytes[static_cast<size_t>(ofs)]);
    }
    EXPECT_EQ(f->read8(10000), 0xFF);
    // Byte 9999 is 0x6C (9999 x 7 + 3, cut to 8 bits), so the word is 0xFF6C.
    EXPECT_EQ(f->read16(9999), 0xFF00 | bytes[9999]);

    rom::RomPatch p;
    p.put8(4095, 0xAB);
    p.put8(9999, 0xCD);
    rom::RomError error;
    ASSERT_TRUE(f->commit(p, &error)); // the last reads were near the end of the file
    // Bytes read before the commit must not come back with their old values.
    EXPECT_EQ(f->read8(9999), 0xCD);
    EXPECT_EQ(f->read8(4095), 0xAB);
    // The neighbour of a patched byte stays as it was.
    EXPECT_EQ(f->read8(4094), bytes[4094]);
}

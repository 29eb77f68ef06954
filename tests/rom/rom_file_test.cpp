/*
 * Checks how a file is read into memory and how a patch is applied to that copy. Opening must
 * refuse a missing file, a folder, a device or pipe and a file that is too large, each with its
 * own message. Once open, reads outside the bytes give 0xFF instead of failing, so callers need no
 * range check for them. Patches work the other way: holds() tells whether every write fits before
 * apply() is used.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The low byte comes first: 0x12 at offset 0 and 0x34 at offset 1 make 0x3412.
    EXPECT_EQ(f->read16(0), 0x3412);
    EXPECT_EQ(f->read8(3), 0xFF);
    // Only the low byte, 0x56 at offset 2, exists; the missing high byte reads as 0xFF.
    EXPECT_EQ(f->read16(2), 0xFF56);
    EXPECT_EQ(f->read8(-1), 0xFF);
    EXPECT_EQ(f->readBlock(1, 4), (std::vector<uint8_t>{0x34, 0x56, 0xFF, 0xFF}));
    // A block has the length asked for even when it starts before the file: offsets -2 and -1 give
    // 0xFF, offset 0 gives 0x12.
    EXPECT_EQ(f->readBlock(-2, 3), (std::vector<uint8_t>{0xFF, 0xFF, 0x12}));
}

TEST(RomFile, NeverCreatesAMissingFileAndNamesWhatIsWrong) {
    test::TempDir dir;
    rom::RomError error;
    EXPECT_FALSE(rom::RomFile::open(dir.file("missing.nes"), &error));
    EXPECT_EQ(error.text, "File '" + dir.file("missing.nes") + "' does not exist.");
    EXPECT_TRUE(error.cantOpen);
    // Opening with a flag that creates files would leave an empty one behind here.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.nes")));
    EXPECT_FALSE(rom::RomFile::open(dir.path(), &error));
    EXPECT_EQ(error.text, "File '" + dir.path() + "' is a folder.");
}

TEST(RomFile, RefusesWhatIsNotARegularFile) {
    test::TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Held open for writing, so that a read which waits for a writer can't hang the test.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    // One pipe and one character device: neither has a fixed size that could be read as an image.
    for (const std::string& path : {fifo, std::string("/dev/null")}) {
        rom::RomError error;
        EXPECT_FALSE(rom::RomFile::open(path, &error)) << path;
        EXPECT_EQ(error.text, "File '" + path + "' is not a regular file.");
        EXPECT_TRUE(error.cantOpen);
    }
    ::close(writer);
}

TEST(RomFile, RefusesAFileLargerThan16MiBBeforeReadingIt) {
    struct Case {
        off_t size;
        bool read;
        const char* shown;
    };
    // The limit itself, 16 x 1024 x 1024, is still read and one byte more is not. The last size is
    // one more than a signed 32-bit integer holds, so a size cut to that type would turn negative
    // and slip under the limit.
    const Case cases[] = {{16777216, true, ""},
                          {16777217, false, "16,777,217"},
                          {2147483648, false, "2,147,483,648"}};
    test::TempDir dir;
    const std::string path = dir.file("big.nes");
    for (const Case& c : cases) {
        // Empties the file again, so that each size is made from nothing but a hole.
        test::writeFile(path, {});
        ASSERT_EQ(truncate(path.c_str(), c.size), 0); // sparse: costs no disk space
        rom::RomError error;
        const auto f = rom::RomFile::open(path, &error);
        ASSERT_EQ(f.has_value(), c.read) << c.size;
        if (c.read)
            EXPECT_EQ(f->size(), c.size);
        else
            EXPECT_EQ(error.text, "File '" + path + "' is " + c.shown +
                                      " bytes; at most 16 MiB (16,777,216 bytes) can be read.");
    }
}

TEST(RomFile, ApplyTakesAPatchInWhereItFitsAndALaterWriteWins) {
    auto f = rom::RomFile::fromBytes({0, 0, 0, 0});
    rom::RomPatch p;
    p.put8(1, 0xAA);
    // Stored low byte first: 0x34 goes to offset 2 and 0x12 to offset 3.
    p.put16(2, 0x1234);
    p.put8(1, 0xBB);
    int64_t outside = 0;
    EXPECT_TRUE(f.holds(p));
    f.apply(p);
    EXPECT_EQ(f.bytes(), (std::vector<uint8_t>{0, 0xBB, 0x34, 0x12}));
    // Four bytes end at offset 3, so the added write is the first one outside, and holds() hands
    // back its offset.
    p.put8(4, 0x55);
    EXPECT_FALSE(f.holds(p, &outside));
    EXPECT_EQ(outside, 4);
}

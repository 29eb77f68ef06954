/*
 * Writes surfaces as PNG or PPM files and reads them back, PNG through libpng and PPM byte by
 * byte. It also checks how an existing file is replaced: the new picture is completed under a
 * temporary name and then renamed, so a failure at any step leaves the old file. decodedRgb does
 * the reading of PNG files for the tests, which work in temporary folders of their own.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/png_writer.h"
#include "support/failing_file_ops.h"
#include "support/temp_file.h"

using namespace smb3;

namespace {

// The file's pixels as RGB bytes read back by libpng, with its size; empty on a fault.
std::vector<uint8_t> decodedRgb(const std::string& path, unsigned& width, unsigned& height) {
    png_image image{};
    // libpng's simplified reader needs the version set and the rest zeroed before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // Chosen after the header is read and before the size is worked out: PNG_IMAGE_SIZE depends on
    // it, and libpng converts the pixels to three bytes each.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, which the buffer's size counts on.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    // Set only on success, so after a fault the caller's values stay as they were.
    width = image.width;
    height = image.height;
    return pixels;
}

} // namespace

TEST(PngWriter, WritesAPngThatDecodesToTheSurfacesPixels) {
    gfx::Surface s(3, 2);
    const gfx::Rgb colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFEDCBA, 0x000001};
    // Fills row by row, the order in which the expected bytes are listed: i = 4 is column 1, row
    // 1.
    for (int i = 0; i < 6; ++i)
        s.setPixel(i % 3, i / 3, colours[i]);
    test::TempDir dir;
    ASSERT_TRUE(gfx::writeImageFile(s, dir.file("s.png")));
    unsigned width = 0, height = 0;
    const std::vector<uint8_t> expected = {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF,
                                           0x12, 0x34, 0x56, 0xFE, 0xDC, 0xBA, 0x00, 0x00, 0x01};
    EXPECT_EQ(decodedRgb(dir.file("s.png"), width, height), expected);
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(height, 2u);
}

TEST(PngWriter, CompressesAPlainSurfaceFarBelowItsRawSize) {
    // 256 x 256 pixels of one colour are 196,608 bytes raw.
    gfx::Surface s(256, 256, 0x5C94FC);
    test::TempDir dir;
    ASSERT_TRUE(gfx::writeImageFile(s, dir.file("plain.png")));
    const size_t size = test::readFile(dir.file("plain.png")).size();
    // More than the 8 bytes of a PNG signature, so the file is not just a beginning.
    EXPECT_GT(size, 8u);
    EXPECT_LT(size, 2000u);
    unsigned width = 0, height = 0;
    const std::vector<uint8_t> pixels = decodedRgb(dir.file("plain.png"), width, height);
    ASSERT_EQ(pixels.size(), 256u * 256u * 3u);
    EXPECT_EQ(pixels[0], 0x5C);
    EXPECT_EQ(pixels[1], 0x94);
    // The last byte is the blue of the last pixel, so the picture reaches its end.
    EXPECT_EQ(pixels[pixels.size() - 1], 0xFC);
}

TEST(PngWriter, WritesAPpmWhenTheNameEndsSo) {
    gfx::Surface s(2, 1);
    s.setPixel(0, 0, 0x010203);
    s.setPixel(1, 0, 0xA0B0C0);
    test::TempDir dir;
    ASSERT_TRUE(gfx::writeImageFile(s, dir.file("s.ppm")));
    // A binary PPM is this text, with width, height and the largest value, followed by the bare
    // RGB bytes.
    const std::string head = "P6\n2 1\n255\n";
    std::vector<uint8_t> expected(head.begin(), head.end());
    expected.insert(expected.end(), {0x01, 0x02, 0x03, 0xA0, 0xB0, 0xC0});
    EXPECT_EQ(test::readFile(dir.file("s.ppm")), expected);
}

TEST(PngWriter, ReplacesAPictureWholeByARenameOrLeavesItAsItWas) {
    test::TempDir dir;
    const std::string path = dir.file("shot.png"), other = dir.file("old-name.png");
    test::writeFile(path, {'o', 'l', 'd'});
    // A hard link is a second name for the same file: writing into the file in place would change
    // what old-name.png reads.
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    ASSERT_TRUE(gfx::writeImageFile(gfx::Surface(4, 4, 0x123456), path));
    // The new picture was made beside the old one and renamed over it: the other name
    // keeps the old bytes, never a half-written picture.
    EXPECT_EQ(test::readFile(other), (std::vector<uint8_t>{'o', 'l', 'd'}));
    unsigned width = 0, height = 0;
    EXPECT_EQ(decodedRgb(path, width, height).size(), 4u * 4u * 3u);

    std::string why;
    // The folder does not exist, so the very first step fails, and the reason names that step and
    // the system's error.
    EXPECT_FALSE(gfx::writeImageFile(gfx::Surface(4, 4), dir.file("no-folder/shot.png"), &why));
    EXPECT_EQ(why, "creating a temporary file beside it failed: No such file or directory");
}

// A write that fails at any step leaves the file that was there byte for byte, and
// nothing beside it.
TEST(PngWriter, AWriteThatFailsLeavesTheOldFileAsItWas) {
    using Step = test::FailingFileOps::Step;
    const gfx::Surface s(64, 64, 0x123456);
    // Both formats pass through the same four steps, eight runs in all, each in a new folder so
    // that files of one run can't count in the next.
    for (const char* name : {"old.png", "old.ppm"})
        for (Step step : {Step::CreateTemporary, Step::Write, Step::Flush, Step::Rename}) {
            test::TempDir dir;
            const std::vector<uint8_t> old = {'o', 'l', 'd'};
            test::writeFile(dir.file(name), old);
            test::FailingFileOps ops(step);
            EXPECT_FALSE(gfx::writeImageFile(s, dir.file(name), ops)) << name;
            EXPECT_EQ(test::readFile(dir.file(name)), old) << name;
            const auto files = std::filesystem::directory_iterator(dir.path());
            // The old file is the one entry expected; a second would be the temporary file.
            EXPECT_EQ(std::distance(begin(files), end(files)), 1) << "no temporary file is left";
        }
}

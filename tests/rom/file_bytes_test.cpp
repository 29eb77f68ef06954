/*
 * Exercises the whole-file helpers on real files in a temporary folder: replacing a file, reading
 * one, and telling whether two paths lead to the same file. Each test builds its own folder, calls
 * a helper and then looks at the disk itself, so the result and the error text are both checked
 * against what really happened.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rom/file_bytes.h"
#include "support/temp_file.h"

using namespace smb3;

namespace {

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no fixed order, so they are sorted before a comparison.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(WriteFileReplacing, ReplacesTheWholeFileAndLeavesNothingElseBeside) {
    test::TempDir dir;
    const auto path = dir.file("out.bin");
    // The old file is longer than the new one, so that leftover old bytes would show.
    test::writeFile(path, std::vector<uint8_t>(100, 0xAA));
    std::string error;
    ASSERT_TRUE(rom::writeFileReplacing(path, std::vector<uint8_t>{1, 2, 3}, &error)) << error;
    EXPECT_EQ(test::readFile(path), (std::vector<uint8_t>{1, 2, 3}));
    // A temporary file left behind would appear here as a second name.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.bin"});
}

TEST(WriteFileReplacing, RefusesAFolderOrAMissingFolderAndWritesNothing) {
    test::TempDir dir;
    std::string error;
    EXPECT_FALSE(rom::writeFileReplacing(dir.path(), std::vector<uint8_t>{1}, &error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    EXPECT_FALSE(
        rom::writeFileReplacing(dir.file("no/such/x.bin"), std::vector<uint8_t>{1}, &error));
    EXPECT_NE(error.find("x.bin"), std::string::npos) << error;
    // Still empty: the missing folder "no" was not created on the way either.
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

TEST(ReadFileBytes, ReadsAWholeFileAndSaysWhyOneCantBeRead) {
    test::TempDir dir;
    test::writeFile(dir.file("a"), {9, 8, 7});
    std::string error;
    EXPECT_EQ(rom::readFileBytes(dir.file("a"), &error), (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_FALSE(rom::readFileBytes(dir.file("b"), &error));
    EXPECT_NE(error.find("can't be found"), std::string::npos) << error;
    EXPECT_FALSE(rom::readFileBytes(dir.path(), &error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST(SameFile, SeesOneFileThroughALinkButNotTwoEqualFiles) {
    test::TempDir dir;
    test::writeFile(dir.file("a"), {1});
    // Same content as "a", so only the identity of the file can tell them apart.
    test::writeFile(dir.file("b"), {1});
    std::filesystem::create_symlink(dir.file("a"), dir.file("link"));
    EXPECT_TRUE(rom::sameFile(dir.file("a"), dir.file("link")));
    EXPECT_TRUE(rom::sameFile(dir.file("a"), dir.path() + "/./a"));
    EXPECT_FALSE(rom::sameFile(dir.file("a"), dir.file("b")));
    EXPECT_FALSE(rom::sameFile(dir.file("a"), dir.file("missing")));
}

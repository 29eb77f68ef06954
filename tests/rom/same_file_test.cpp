/*
 * Checks that rom::sameFile goes by the file a path leads to, not by how the path is spelt or what
 * bytes it holds, and answers false for a missing file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rom/same_file.h"
#include "support/temp_file.h"

using namespace smb3;

TEST(SameFile, SeesOneFileThroughALinkButNotTwoEqualFiles) {
    test::TempDir dir;
    test::writeFile(dir.file("a"), {1});
    test::writeFile(dir.file("b"), {1});
    std::filesystem::create_symlink(dir.file("a"), dir.file("link"));
    EXPECT_TRUE(rom::sameFile(dir.file("a"), dir.file("link")));
    EXPECT_TRUE(rom::sameFile(dir.file("a"), dir.path() + "/./a"));
    EXPECT_FALSE(rom::sameFile(dir.file("a"), dir.file("b")));
    EXPECT_FALSE(rom::sameFile(dir.file("a"), dir.file("missing")));
}

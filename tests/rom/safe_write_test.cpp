#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "rom/safe_write.h"
#include "support/temp_file.h"

using namespace smb3;
using Bytes = std::vector<uint8_t>;

namespace {

// A file "out" with a second name "link", as a user's hard-linked output.
struct LinkedOutput {
    test::TempDir dir;
    std::string out = dir.file("out"), link = dir.file("link");

    explicit LinkedOutput(const Bytes& bytes) {
        test::writeFile(out, bytes);
        std::filesystem::create_hard_link(out, link);
    }
};

} // namespace

// Every name of a file with other names sees the new bytes, longer or shorter; a file
// of one name is replaced by a rename as ever.
TEST(KeepingLinks, AFileWithOtherNamesIsRewrittenWhereItStands) {
    const struct {
        const char* what;
        Bytes before, after;
    } cases[] = {
        {"longer", {1, 2, 3}, {9, 8, 7, 6, 5}},
        {"shorter", {1, 2, 3, 4, 5}, {7, 7}},
        {"as long", {1, 2, 3}, {3, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkedOutput f(c.before);
        rom::FileOps system;
        EXPECT_FALSE(rom::replaceFileKeepingLinks(f.out, c.after, system));
        EXPECT_EQ(test::readFile(f.out), c.after);
        EXPECT_EQ(test::readFile(f.link), c.after);
        EXPECT_EQ(std::filesystem::hard_link_count(f.out), 2u);
    }
    test::TempDir dir;
    test::writeFile(dir.file("alone"), {1, 2});
    rom::FileOps system;
    EXPECT_FALSE(rom::replaceFileKeepingLinks(dir.file("alone"), Bytes{4, 5, 6}, system));
    EXPECT_EQ(test::readFile(dir.file("alone")), (Bytes{4, 5, 6}));
}

// The first setting of the length fails as on a full disk; the ones after it work.
class FirstTruncateFails : public rom::FileOps {
public:
    int ftruncate(int fd, off_t length) override {
        if (m_calls++ == 0) {
            errno = ENOSPC;
            return -1;
        }
        return rom::FileOps::ftruncate(fd, length);
    }

private:
    int m_calls = 0;
};

TEST(KeepingLinks, AFailedWriteInPlacePutsTheOldBytesBack) {
    LinkedOutput f({1, 2, 3, 4});
    FirstTruncateFails failing;
    const auto failure = rom::replaceFileKeepingLinks(f.out, Bytes{9, 9}, failing);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text(), "writing it in place (its old bytes were written back) failed: No "
                               "space left on device");
    EXPECT_EQ(test::readFile(f.link), (Bytes{1, 2, 3, 4}));
}

/*
 * Checks the names of temporary files and the removal of those whose writer is gone. A name
 * carries the id of the process that made it, so a later run can tell a leftover from a file still
 * in use. The id alone is not enough, since the system hands ids out again; the age of the file
 * settles that case.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "rom/file_ops.h"
#include "rom/image_file.h"
#include "rom/temp_files.h"
#include "support/temp_file.h"

using namespace smb3;

namespace {

// The id of a process that has ended: it runs no process now.
pid_t endedProcess() {
    const pid_t child = fork();
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be printed twice.
    if (child == 0)
        _exit(0);
    // Reaps the child; as a zombie it would still count as an existing process.
    waitpid(child, nullptr, 0);
    return child;
}

// Sets the file's modification time `seconds` into the past.
void age(const std::string& path, int seconds) {
    struct stat info {};
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The first entry is the access time, the second the modification time; both get the same
    // value, with the nanoseconds dropped.
    const struct timespec times[2] = {{info.st_mtim.tv_sec - seconds, 0},
                                      {info.st_mtim.tv_sec - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets the result be compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(TemporaryName, CarriesTheWritersIdAndARandomPart) {
    const std::string a = rom::temporaryName("/some/where/a.nes");
    const std::string b = rom::temporaryName("/some/where/a.nes");
    const std::regex form("/some/where/\\.a\\.nes\\." + std::to_string(getpid()) +
                          "-[0-9a-f]{16}\\.tmp");
    EXPECT_TRUE(std::regex_match(a, form)) << a;
    EXPECT_TRUE(std::regex_match(b, form)) << b;
    EXPECT_NE(a, b);
    // writerOf takes the bare file name, so the folder is cut off first, while the image is given
    // by its full path.
    EXPECT_EQ(rom::writerOf(a.substr(a.rfind('/') + 1), "/some/where/a.nes"), getpid());
}

TEST(StaleTemporaries, AreRemovedWhenTheImageIsOpenedWithoutAWrite) {
    test::TempDir dir;
    const std::string image = dir.file("a.nes");
    test::writeFile(image, {1, 2, 3});
    const std::string self = std::to_string(getpid());
    const std::string gone = dir.file(".a.nes." + std::to_string(endedProcess()) + "-1.tmp");
    // This process started after the file was written: its id was another's then.
    const std::string older = dir.file(".a.nes." + self + "-0123456789abcdef.tmp");
    const std::string current = dir.file(".a.nes." + self + "-fedcba9876543210.tmp");
    for (const std::string& f : {gone, older, current})
        test::writeFile(f, {1, 2, 3});
    // Twenty years, 630,720,000 seconds, still fits an int and lies well before the start of this
    // process. The file named current carries the same id but keeps its fresh time, so only the
    // age separates the two.
    age(older, 3600 * 24 * 365 * 20);

    rom::ImageFile file(image);
    // Opening for reading only is enough to clear the leftovers.
    EXPECT_EQ(file.check(false).problem, "");
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{".a.nes." + self + "-fedcba9876543210.tmp", "a.nes"}));
}

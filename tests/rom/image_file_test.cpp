/*
 * Drives ImageFile against small real files in temporary folders, with a file-operations object in
 * between that can make one chosen step fail. The write tests build an image, hand write() a patch
 * together with the bytes believed to be on disk, and then compare the file, the folder listing
 * and the error text. They cover both ways to write: through a temporary file that is renamed over
 * the image, and in place where that can't be done. The check tests cover what is reported about a
 * file before it is used: a problem, a read-only notice or a warning.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "rom/image_file.h"
#include "support/failing_file_ops.h"
#include "support/temp_file.h"

using namespace smb3;
using Step = test::FailingFileOps::Step;

namespace {

// An eight-byte image in a folder of its own, written through FailingFileOps.
struct Image {
    // The order of the members matters: path is built from dir, and file takes both path and ops,
    // so each must stand after what it uses. The folder is destroyed last.
    test::TempDir dir;
    std::string path = dir.file("a.nes");
    std::vector<uint8_t> original{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
    std::shared_ptr<test::FailingFileOps> ops;
    rom::ImageFile file;

    // The image is laid down by writeFile, which is not handed ops, so the failing step is left
    // for the code under test.
    explicit Image(Step step = Step::None, int error = ENOSPC)
        : ops(std::make_shared<test::FailingFileOps>(step, error)), file(path, ops) {
        test::writeFile(path, original);
    }
    // The bytes the caller believes are on disk; write() compares them with the file before it
    // changes anything.
    rom::RomFile known() const { return rom::RomFile::fromBytes(original); }
    // The names come in the order of directory_iterator, which is unspecified, so a test that
    // expects more than one name has to sort them.
    std::vector<std::string> folder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// Bytes 0x01 and 0x06 in two runs, so that a write in place takes two steps.
rom::RomPatch twoRuns() {
    rom::RomPatch p;
    p.put8(1, 0xA1);
    p.put8(6, 0xA6);
    return p;
}

} // namespace

TEST(ImageWrite, LandsWholeKeepsThePermissionBitsAndLeavesNoTemporaryFile) {
    Image img;
    // Replacing the image by a new file would lose this mode unless the write carries it over.
    ASSERT_EQ(chmod(img.path.c_str(), 0640), 0);
    rom::RomError error;
    ASSERT_TRUE(img.file.write(twoRuns(), img.known(), &error)) << error.text;
    EXPECT_EQ(test::readFile(img.path),
              (std::vector<uint8_t>{0x10, 0xA1, 0x12, 0x13, 0x14, 0x15, 0xA6, 0x17}));
    struct stat info {};
    ASSERT_EQ(stat(img.path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds and keeps the permission, setuid,
    // setgid and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(img.folder(), std::vector<std::string>{"a.nes"});
}

TEST(ImageWrite, RemovesTheImagesTemporaryFilesLeftByAWriterThatNoLongerRuns) {
    const pid_t child = fork(); // a process that has ended: its id runs no process now
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child stays a zombie whose id still counts as a process,
    // and its files would look as if their writer were running.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child), self = std::to_string(getpid());
    struct Case {
        std::string name;
        bool kept;
    };
    // A name is removed when it is a dot, the image's name, a dot, the id of an ended process, a
    // dash, lower-case hex digits and ".tmp". Each kept row breaks one part of that form: "-12x"
    // has a character that is no hex digit, "-ABC" is upper case, and ".a.nes.x." belongs to an
    // image called a.nes.x.
    const Case cases[] = {
        {".a.nes." + dead + "-123.tmp", false},
        {".a.nes." + dead + "-0.tmp", false},
        {".a.nes." + dead + "-0123456789abcdef.tmp", false},
        {".a.nes." + self + "-123.tmp", true}, // its writer still runs
        {".b.nes." + dead + "-123.tmp", true}, // another image's
        {".a.nes.x." + dead + "-123.tmp", true},
        {".a.nes." + dead + "-12x.tmp", true},
        {".a.nes." + dead + ".tmp", true},
        {"a.nes." + dead + "-123.tmp", true},
        {".a.nes." + dead + "-123.tmp~", true},
        {".a.nes." + dead + "-ABC.tmp", true},
    };
    Image img;
    // The leftovers appear after the ImageFile is made and no check() is called, so it is write()
    // itself that has to clear them.
    for (const Case& c : cases)
        test::writeFile(img.dir.file(c.name), {0x10, 0x11});
    rom::RomError error;
    ASSERT_TRUE(img.file.write(twoRuns(), img.known(), &error)) << error.text;
    std::vector<std::string> left = img.folder();
    std::sort(left.begin(), left.end());
    std::vector<std::string> kept{"a.nes"};
    for (const Case& c : cases)
        if (c.kept)
            kept.push_back(c.name);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

TEST(ImageWrite, AFailingStepLeavesTheImageAsItWasAndNamesTheStepAndTheReason) {
    struct Case {
        Step step;
        int error;
        const char* says;
    };
    // The error decides as well as the step: a temporary file that can't be created for lack of
    // space ends the write, while EACCES at the same step makes it go on in place, as the next
    // test shows.
    const Case cases[] = {
        {Step::CreateTemporary, ENOSPC,
         "creating a temporary file beside it failed: No space left on device"},
        {Step::Write, ENOSPC, "writing the temporary file failed: No space left on device"},
        // A write that fails without saying why still fails.
        {Step::Write, 0, "writing the temporary file failed: Input/output error"},
        {Step::SetPermissions, EIO, "setting its permissions failed: Input/output error"},
        {Step::Flush, EIO, "flushing it to disk failed: Input/output error"},
        {Step::Close, EIO, "closing it failed: Input/output error"},
        {Step::Rename, EXDEV, "renaming it into place failed: Invalid cross-device link"},
    };
    for (const Case& c : cases) {
        Image img(c.step, c.error);
        rom::RomError error;
        EXPECT_FALSE(img.file.write(twoRuns(), img.known(), &error)) << c.says;
        EXPECT_EQ(error.text, "Nothing was written to '" + img.path + "': " + c.says + ".");
        EXPECT_EQ(test::readFile(img.path), img.original) << c.says;
        // Steps after the creation fail with a temporary file already in the folder, so this also
        // shows that it is removed on the way out.
        EXPECT_EQ(img.folder(), std::vector<std::string>{"a.nes"}) << c.says;
    }
}

TEST(ImageWrite, AFolderThatTakesNoTemporaryFileIsWrittenInPlace) {
    Image img(Step::CreateTemporary, EACCES);
    rom::RomError error;
    ASSERT_TRUE(img.file.write(twoRuns(), img.known(), &error)) << error.text;
    EXPECT_EQ(test::readFile(img.path),
              (std::vector<uint8_t>{0x10, 0xA1, 0x12, 0x13, 0x14, 0x15, 0xA6, 0x17}));
}

// A folder that takes no temporary file; every write to the image is recorded.
struct InPlaceOps : test::FailingFileOps {
    // One call of pwrite: where it started and the bytes it was given.
    struct Write {
        off_t ofs;
        std::vector<uint8_t> bytes;
        bool operator==(const Write&) const = default;
        // GoogleTest finds this by argument-dependent lookup and uses it to print a mismatch as an
        // offset and hex bytes.
        friend void PrintTo(const Write& w, std::ostream* os) {
            *os << "at " << w.ofs << ":";
            for (const uint8_t b : w.bytes)
                *os << " " << std::hex << int(b) << std::dec;
        }
    };
    std::vector<Write> writes;
    // With the default, std::min leaves each count as it is.
    size_t mostPerWrite = SIZE_MAX; // a smaller count makes every write a short one

    explicit InPlaceOps(Step step = Step::None, int error = ENOSPC) : FailingFileOps(step, error) {}
    int open(const char* path, int flags, mode_t mode) override {
        // Only opens that may create a file are refused, with EROFS; opening the existing image
        // for reading or writing goes on to the base class, so the in-place way stays open.
        if (flags & O_CREAT) {
            errno = EROFS;
            return -1;
        }
        return FailingFileOps::open(path, flags, mode);
    }
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        // The base class gets the smaller count and so reports a short write; the caller has to go
        // on from where it stopped.
        count = std::min(count, mostPerWrite);
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        // Recorded before the base class runs, so a write that then fails is in the list as well.
        writes.push_back({offset, std::vector<uint8_t>(bytes, bytes + count)});
        return FailingFileOps::pwrite(fd, buffer, count, offset);
    }
};

TEST(ImageWrite, InPlaceTheChangedSpanGoesInOneWriteSoThatAKillLeavesOldOrNew) {
    struct Case {
        std::vector<std::pair<int64_t, uint8_t>> patch;
        InPlaceOps::Write write;
        std::vector<uint8_t> after;
    };
    // The span runs from the first byte that really changes to the last. In the first case that is
    // offsets 1 to 6, and the untouched 0x12 to 0x15 between them are written again with their old
    // values, which makes one write enough.
    const Case cases[] = {
        {{{1, 0xA1}, {6, 0xA6}},
         {1, {0xA1, 0x12, 0x13, 0x14, 0x15, 0xA6}},
         {0x10, 0xA1, 0x12, 0x13, 0x14, 0x15, 0xA6, 0x17}},
        // Bytes the patch writes unchanged at either end are not part of the span.
        {{{0, 0x10}, {3, 0xB3}, {4, 0xB4}, {7, 0x17}},
         {3, {0xB3, 0xB4}},
         {0x10, 0x11, 0x12, 0xB3, 0xB4, 0x15, 0x16, 0x17}},
        {{{0, 0xC0}, {7, 0xC7}},
         {0, {0xC0, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0xC7}},
         {0xC0, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0xC7}},
    };
    for (const Case& c : cases) {
        Image img;
        auto ops = std::make_shared<InPlaceOps>();
        // Takes the place of the operations Image was built with; from here on img.ops sees none
        // of the writes.
        img.file.setOps(ops);
        rom::RomPatch p;
        for (const auto& [ofs, value] : c.patch)
            p.put8(ofs, value);
        rom::RomError error;
        ASSERT_TRUE(img.file.write(p, img.known(), &error)) << error.text;
        // Comparing the whole list also proves that there was no second write.
        EXPECT_EQ(ops->writes, std::vector<InPlaceOps::Write>{c.write});
        EXPECT_EQ(test::readFile(img.path), c.after);
    }
}

TEST(ImageWrite, AFailureInPlaceWritesTheOldBytesBackBeforeReporting) {
    Image img;
    // The first write lands in part, the one that goes on from there fails.
    auto ops = std::make_shared<InPlaceOps>(Step::SecondWrite, EIO);
    // The changed span is six bytes, offsets 1 to 6. The first write puts down 0xA1 and 0x12, the
    // second fails at offset 3, and the old 0x11 must then return to offset 1. The writes that
    // restore it are cut to two bytes as well.
    ops->mostPerWrite = 2;
    img.file.setOps(ops);
    rom::RomError error;
    EXPECT_FALSE(img.file.write(twoRuns(), img.known(), &error));
    EXPECT_EQ(error.text, "Nothing was written to '" + img.path +
                              "': writing it in place failed: Input/output error. The old bytes "
                              "were written back.");
    EXPECT_EQ(test::readFile(img.path), img.original);
}

TEST(ImageWrite, AnImageWithAnotherNameIsWrittenInPlaceSoThatBothNamesSeeTheBytes) {
    Image img;
    const std::string other = img.dir.file("other-name.nes");
    // A rename would give only one of the two names the new file and leave the other with the old
    // bytes.
    ASSERT_EQ(link(img.path.c_str(), other.c_str()), 0);
    rom::RomError error;
    ASSERT_TRUE(img.file.write(twoRuns(), img.known(), &error)) << error.text;
    // Both names are read, since they must still lead to the same contents.
    const std::vector<uint8_t> written{0x10, 0xA1, 0x12, 0x13, 0x14, 0x15, 0xA6, 0x17};
    EXPECT_EQ(test::readFile(img.path), written);
    EXPECT_EQ(test::readFile(other), written);
    EXPECT_EQ(img.ops->creates, 0); // no temporary file
}

TEST(ImageWrite, RefusesBytesThatChangedOnDiskSinceTheyWereRead) {
    Image img;
    auto known = img.original;
    known[6] = 0x99; // the editor read another byte where the patch writes
    rom::RomError error;
    EXPECT_FALSE(img.file.write(twoRuns(), rom::RomFile::fromBytes(known), &error));
    EXPECT_EQ(error.text, "File '" + img.path +
                              "' changed on disk since it was read: nothing was written. Reload "
                              "to see what it holds now.");
    EXPECT_EQ(test::readFile(img.path), img.original);

    known = img.original;
    known[3] = 0x99; // a byte the patch leaves alone may differ
    EXPECT_TRUE(img.file.write(twoRuns(), rom::RomFile::fromBytes(known), &error));

    known.push_back(0); // another length: the file was replaced
    EXPECT_FALSE(img.file.write(twoRuns(), rom::RomFile::fromBytes(known), &error));
}

TEST(ImageWrite, RefusesAWholePatchWhenOneByteLiesOutsideTheFile) {
    Image img;
    rom::RomPatch p;
    // This byte alone would be a valid change, so the file staying as it was shows that the
    // offsets are checked before the first byte is written.
    p.put8(0, 0x11);
    p.put8(8, 0x22); // one past the end
    rom::RomError error;
    EXPECT_FALSE(img.file.write(p, img.known(), &error));
    EXPECT_EQ(error.text,
              "Nothing was written to '" + img.path + "': offset 0x8 lies outside the file.");
    EXPECT_EQ(test::readFile(img.path), img.original);
}

TEST(ImageWrite, APatchThatChangesNothingTouchesNoFile) {
    Image img;
    rom::RomPatch p;
    // Offset 2 already holds 0x12. The write succeeds with no work to do, and a null error pointer
    // is accepted.
    p.put8(2, 0x12);
    EXPECT_TRUE(img.file.write(p, img.known(), nullptr));
    EXPECT_EQ(img.ops->creates, 0);
}

TEST(ImageCheck, NamesWhatIsWrongWithTheFile) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes; // empty with `create` false: no file at all
        bool create;
        // With EACCES, the one error this table uses, the step stands for a missing permission. It
        // comes from the operations and not from the file's mode, so the case also holds when the
        // tests run as root.
        Step step;
        const char* problem;
    };
    const Case cases[] = {
        {"missing.nes", {}, false, Step::None, "does not exist."},
        {"empty.nes", {}, true, Step::None, "is empty."},
        {"locked.nes", {1, 2, 3}, true, Step::OpenForReading, "can't be read: Permission denied."},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const std::string path = dir.file(c.name);
        if (c.create)
            test::writeFile(path, c.bytes);
        rom::ImageFile file(path, std::make_shared<test::FailingFileOps>(c.step, EACCES));
        EXPECT_EQ(file.check().problem, "File '" + path + "' " + c.problem);
    }
    test::TempDir dir;
    // The folder itself is given as the path, with the default operations.
    EXPECT_EQ(rom::ImageFile(dir.path()).check().problem, "File '" + dir.path() + "' is a folder.");
}

TEST(ImageCheck, AFileThatCantBeWrittenOpensReadOnlyAndRefusesWrites) {
    Image img(Step::OpenForWriting, EACCES);
    const rom::ImageCheck check = img.file.check();
    // Missing write permission is no problem in the sense of check(): the image can still be
    // opened and read.
    EXPECT_EQ(check.problem, "");
    EXPECT_EQ(check.readOnlyText,
              "File '" + img.path + "' can't be written: Permission denied (opened read-only).");
    EXPECT_TRUE(img.file.readOnly());
    rom::RomError error;
    EXPECT_FALSE(img.file.write(twoRuns(), img.known(), &error));
    EXPECT_EQ(error.text, "File '" + img.path + "' is open read-only: nothing was written.");
    EXPECT_EQ(test::readFile(img.path), img.original);

    // This ImageFile uses the real operations on the same file; check(false) is what makes it
    // read-only, not a refusal by the system.
    rom::ImageFile reader(img.path);
    EXPECT_EQ(reader.check(false).readOnlyText, ""); // asked for reading only: no message
    EXPECT_TRUE(reader.readOnly());
}

TEST(ImageCheck, WarnsOfAnImageThatDoesNotLookLikeTheGames) {
    test::TempDir dir;
    const std::string path = dir.file("x.nes");
    // 393,232 is 384 x 1024 bytes plus the 16 bytes of an iNES header.
    std::vector<uint8_t> game(393232, 0);
    // Only the four signature bytes are set and the rest stays zero, yet the first case expects no
    // warning: the check looks at no more than the signature and the length.
    game[0] = 'N', game[1] = 'E', game[2] = 'S', game[3] = 0x1A;
    const std::string start =
        "File '" + path + "' does not look like a Super Mario Bros. 3 image: ";
    struct Case {
        std::vector<uint8_t> bytes;
        std::string warning;
    };
    std::vector<uint8_t> headerless = game;
    headerless[3] = 0;
    // The cases are a good image, a wrong fourth signature byte, a wrong length with the signature
    // intact, and both at once, where the two reasons are joined in one sentence.
    const Case cases[] = {
        {game, ""},
        {headerless, start + "it has no iNES header (\"NES\" 0x1A)."},
        {std::vector<uint8_t>(game.begin(), game.begin() + 100),
         start + "it is 100 bytes long, not 393,232."},
        {std::vector<uint8_t>(100, 7),
         start + "it has no iNES header (\"NES\" 0x1A), and it is 100 bytes long, not 393,232."},
    };
    for (const Case& c : cases) {
        test::writeFile(path, c.bytes);
        rom::ImageFile file(path);
        const rom::ImageCheck check = file.check();
        // A warning does not stop the image from being used, so problem stays empty even for 100
        // bytes of 7.
        EXPECT_EQ(check.problem, "");
        EXPECT_EQ(check.warning, c.warning);
    }
}

// The image file of a script: the file check, one whole-or-nothing save, the refusals
// of a write, and pictures drawn from the bytes in memory.
#include <gtest/gtest.h>

#include "script/memory_image.h"
#include "script/picture.h"
#include "script_fixture.h"
#include "support/failing_file_ops.h"

namespace smb3::script::test {
namespace {

using smb3::test::FailingFileOps;

// Enemy 0's type byte is at 0xC101, as the list at 0xC100 opens with a lead byte. The whole file
// is compared, so a save that touched any other byte would fail here too.
TEST(ScriptImage, SaveWritesThePutsAndOnlyThem) {
    ScriptFixture f;
    Image image = f.open();
    auto lvl = image.level(1, 0);
    lvl->enemies[0].type = 0x73; // a Para-Goomba for the first Goomba
    // level() gives a value of its own, so a change to it reaches the image only through put().
    // Both put() and save() return a Refusal, and one that holds no value means success.
    ASSERT_FALSE(image.put(*lvl).has_value());
    ASSERT_FALSE(image.save().has_value());
    std::vector<uint8_t> expected = f.original;
    expected[0xC101] = 0x73;
    EXPECT_EQ(f.onDisk(), expected);
    EXPECT_FALSE(image.modified());
}

// The other program changes the same byte as the put, 0xC101, after the image was read. Save has
// to notice that the file no longer holds what was read, or it would replace 0x6C with 0x73
// unseen.
TEST(ScriptImage, SaveRefusesBytesAnotherProgramChangedAndWritesNothing) {
    ScriptFixture f;
    Image image = f.open();
    auto lvl = image.level(1, 0);
    lvl->enemies[0].type = 0x73;
    ASSERT_FALSE(image.put(*lvl).has_value());
    std::vector<uint8_t> theirs = f.original;
    theirs[0xC101] = 0x6C;
    smb3::test::writeFile(f.path, theirs);
    const Refusal refusal = image.save();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->kind, FailureKind::Write);
    EXPECT_EQ(refusal->message, "File '" + f.path +
                                    "' changed on disk since it was read: nothing was written. "
                                    "Reload to see what it holds now.");
    EXPECT_EQ(f.onDisk(), theirs);
    // The put stays pending in memory after the refusal, so the image still counts as modified.
    EXPECT_TRUE(image.modified());
}

TEST(ScriptImage, AnImageThatCantBeWrittenOpensReadOnlyAndSaveRefuses) {
    ScriptFixture f;
    // Only the step of opening for writing fails, and Image::open still succeeds, as f.open
    // expects. Put works as usual because it changes memory alone; the refusal comes at save.
    Image image =
        f.open(std::make_shared<FailingFileOps>(FailingFileOps::Step::OpenForWriting, EACCES));
    EXPECT_TRUE(image.readOnly());
    auto lvl = image.level(1, 0);
    lvl->enemies[0].type = 0x73;
    ASSERT_FALSE(image.put(*lvl).has_value());
    const Refusal refusal = image.save();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->message, "File '" + f.path + "' is open read-only: nothing was written.");
    EXPECT_EQ(f.onDisk(), f.original);
}

TEST(ScriptImage, AFailedWriteLeavesTheFileAsItWas) {
    ScriptFixture f;
    // The failure is set at the write step, as on a full disk, so the image opens normally and the
    // error first appears in save.
    Image image = f.open(std::make_shared<FailingFileOps>(FailingFileOps::Step::Write, ENOSPC));
    auto lvl = image.level(1, 0);
    lvl->enemies[0].type = 0x73;
    ASSERT_FALSE(image.put(*lvl).has_value());
    const Refusal refusal = image.save();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->kind, FailureKind::Write);
    EXPECT_EQ(f.onDisk(), f.original);
    EXPECT_TRUE(image.modified());
}

TEST(ScriptImage, TheFileCheckRefusesANonImageUnlessForced) {
    ScriptFixture f;
    // Cutting off the 16 header bytes gives both findings at once: the iNES mark is gone, and
    // 393,232 - 16 = 393,216 bytes are left.
    std::vector<uint8_t> headless(f.original.begin() + 16, f.original.end());
    smb3::test::writeFile(f.path, headless);
    const auto refused = Image::open(f.path);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().kind, FailureKind::Image);
    EXPECT_TRUE(refused.failure().forceLifts);
    const std::string finding = "File '" + f.path +
                                "' does not look like a Super Mario Bros. 3 image: it has no "
                                "iNES header (\"NES\" 0x1A), and it is 393,216 bytes long, not "
                                "393,232.";
    EXPECT_EQ(refused.failure().message, finding);
    // With force the image opens, and the finding that refused it before comes back word for word
    // as its warning.
    const auto forced = Image::open(f.path, true);
    ASSERT_TRUE(forced.ok());
    EXPECT_EQ(forced->warning(), finding);
}

TEST(ScriptPictures, AreDrawnFromTheBytesInMemory) {
    ScriptFixture f;
    Image image = f.open();
    const auto fromFile = wholePicture(f.path, std::make_shared<rom::FileOps>(), 1, 0);
    // Both calls get the same path, so only the file operations passed in decide where the bytes
    // come from.
    const auto fromMemory =
        wholePicture(f.path, std::make_shared<MemoryImageOps>(f.path, f.original), 1, 0);
    ASSERT_TRUE(fromFile.ok() && fromMemory.ok());
    // std::equal below reads width x height pixels from both buffers, so the sizes have to match
    // first; ASSERT ends the test if they don't.
    ASSERT_EQ(fromMemory->width(), fromFile->width());
    ASSERT_EQ(fromMemory->height(), fromFile->height());
    EXPECT_TRUE(std::equal(fromFile->data(),
                           fromFile->data() + fromFile->width() * fromFile->height(),
                           fromMemory->data()));
    // An object moved in memory only shows in the picture from memory.
    auto lvl = image.level(1, 0);
    lvl->objects[0].column = 40;
    ASSERT_FALSE(image.put(*lvl).has_value());
    const auto edited =
        wholePicture(f.path, std::make_shared<MemoryImageOps>(f.path, image.bytes().bytes()), 1, 0);
    ASSERT_TRUE(edited.ok());
    EXPECT_FALSE(std::equal(fromFile->data(),
                            fromFile->data() + fromFile->width() * fromFile->height(),
                            edited->data()));
}

} // namespace
} // namespace smb3::script::test

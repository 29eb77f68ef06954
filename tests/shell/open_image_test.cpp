#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "shell/editor_fixture.h"
#include "shell/profile_file.h"
#include "shell/recent_images.h"
#include "support/documented_offsets.h"

using namespace smb3;
using test::EditorFixture;

namespace {

// An editor on the demo image, beside a second image that differs from it in the
// first tile of world 1 and in a colour of the first palette set.
struct OpenImageFixture : EditorFixture {
    static constexpr uint8_t kOtherTile = 0x51;
    static constexpr uint8_t kOtherColour = 0x2A;
    std::string otherPath = dir.file("other.nes");
    int32_t firstTileOfs = demo.description.worlds[0].layoutOfs;

    OpenImageFixture() {
        std::vector<uint8_t> other = demo.image;
        other[static_cast<size_t>(firstTileOfs)] = kOtherTile;
        other[test::kPaletteSets + 3] = kOtherColour;
        test::writeFile(otherPath, other);
        start();
    }
    std::string absolute(const std::string& path) const {
        return std::filesystem::absolute(path).lexically_normal().string();
    }
    bool chooseAndOpen(const std::string& path) {
        host.chosenFile = path;
        return editor->menuCommand("openimage");
    }
};

} // namespace

TEST(OpenImage, AGoodFileTakesThePlaceOfTheImageWithItsTablesAndFirstWorld) {
    OpenImageFixture f;
    ASSERT_NE(f.demo.image[static_cast<size_t>(f.firstTileOfs)], f.kOtherTile);
    // A level of world 3 is left for the map of world 1.
    const auto& pointers = f.demo.description.worlds[2].pointers;
    const auto entered = std::find_if(pointers.begin(), pointers.end(),
                                      [](const demo::DemoPointer& p) { return p.level >= 0; });
    ASSERT_NE(entered, pointers.end());
    ASSERT_TRUE(f.enterPointer(3, static_cast<int>(entered - pointers.begin())));
    const std::vector<uint8_t> otherBefore = test::readFile(f.otherPath);

    ASSERT_TRUE(f.chooseAndOpen(f.otherPath));
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.editor->romFileName(), f.otherPath);
    EXPECT_EQ(f.editor->mode(), 1);
    EXPECT_EQ(f.editor->caption(), "Super Mario Bros 3 editor -- World 1");
    EXPECT_EQ(f.value("mapTile", {0, 0}), f.kOtherTile);
    EXPECT_EQ(f.value("lvlPal", {0, 0, 3}), f.kOtherColour);
    EXPECT_EQ(f.value("mapScroll"), 0);
    EXPECT_EQ(test::readFile(f.otherPath), otherBefore);

    // Edits and Save now reach the new image only.
    f.editor->keyDown(edit::kKeyP, 0);
    f.editor->keyDown(edit::kKeyPadAdd, 0);
    f.editor->save();
    EXPECT_EQ(f.image(), f.demo.image);
    EXPECT_NE(test::readFile(f.otherPath), otherBefore);

    f.editor->close();
    const std::string ini = f.settingsDir + "Tarnek.ini";
    EXPECT_EQ(shell::readProfileString(ini, "Load", "Filename"), f.otherPath);
}

TEST(OpenImage, AFileThatFailsTheCheckIsReportedAndTheOldImageStays) {
    OpenImageFixture f;
    f.editor->keyDown(edit::kKeyPageDown, 0);
    f.editor->world().tiles[2][3] = 0x77; // an edit in memory
    const std::vector<uint8_t> before = f.image();
    std::filesystem::create_directory(f.dir.file("folder.nes"));
    const std::string fifo = f.dir.file("fifo.nes"), huge = f.dir.file("huge.nes");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Held open for writing, so that a read which waits for a writer can't hang the test.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    test::writeFile(huge, {});
    ASSERT_EQ(truncate(huge.c_str(), 2147483648), 0); // sparse: costs no disk space
    struct Case {
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {f.dir.file("missing.nes"), "does not exist"},
        {f.dir.file("folder.nes"), "is a folder"},
        {fifo, "is not a regular file"},
        {huge, "is 2,147,483,648 bytes; at most 16 MiB (16,777,216 bytes) can be read"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        f.host.messages.clear();
        EXPECT_FALSE(f.editor->openImage(c.path));
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0].title, "Can't open file!");
        EXPECT_NE(f.host.messages[0].text.find(c.says), std::string::npos)
            << f.host.messages[0].text;
        EXPECT_EQ(f.editor->romFileName(), f.romPath);
        EXPECT_EQ(f.editor->caption(), "Super Mario Bros 3 editor -- World 2");
        EXPECT_EQ(f.value("mapTile", {2, 3}), 0x77);
        EXPECT_EQ(f.item("recent1").caption, "&1 " + f.absolute(f.romPath));
        EXPECT_FALSE(f.item("recent2").visible);
    }
    ::close(writer);
    EXPECT_EQ(f.image(), before);
    // A cancelled chooser opens nothing.
    f.host.chosenFile.reset();
    f.host.messages.clear();
    f.editor->menuCommand("openimage");
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.editor->romFileName(), f.romPath);
}

TEST(OpenRecent, ListsTheLastFiveImagesMostRecentFirstEachOnce) {
    OpenImageFixture f;
    EXPECT_EQ(f.item("recent1").caption, "&1 " + f.absolute(f.romPath));
    EXPECT_TRUE(f.item("recent1").enabled);
    EXPECT_FALSE(f.item("recent2").visible);

    std::vector<std::string> copies;
    for (const char* name : {"b.nes", "c.nes", "d.nes", "e.nes", "f&g.nes"}) {
        copies.push_back(f.dir.file(name));
        test::writeFile(copies.back(), f.demo.image);
        ASSERT_TRUE(f.editor->openImage(copies.back())) << name;
    }
    // The first image fell off; opening b again moves it to the front.
    ASSERT_TRUE(f.editor->openImage(copies[0]));
    const std::string expected[] = {"&1 " + f.absolute(copies[0]),
                                    "&2 " + f.absolute(f.dir.file("f&&g.nes")),
                                    "&3 " + f.absolute(copies[3]), "&4 " + f.absolute(copies[2]),
                                    "&5 " + f.absolute(copies[1])};
    for (size_t i = 0; i < 5; ++i) {
        const shell::MenuItem& entry = f.item("recent" + std::to_string(i + 1));
        EXPECT_EQ(entry.caption, expected[i]) << i;
        EXPECT_TRUE(entry.visible && entry.enabled) << i;
    }

    // A file that has gone is disabled once the menu drops down; choosing it anyway
    // is reported and changes nothing.
    std::filesystem::remove(copies[2]);
    f.editor->openLevelsMenu();
    EXPECT_FALSE(f.item("recent4").enabled);
    EXPECT_TRUE(f.item("recent3").enabled);
    f.host.messages.clear();
    f.editor->menuCommand("recent4");
    EXPECT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.editor->romFileName(), copies[0]);

    // The recent entry opens its image.
    ASSERT_TRUE(f.editor->menuCommand("recent3"));
    EXPECT_EQ(f.editor->romFileName(), f.absolute(copies[3]));
    EXPECT_EQ(f.item("recent1").caption, "&1 " + f.absolute(copies[3]));

    // Closing writes the list; the next run reads it back.
    f.editor->close();
    const std::string ini = f.settingsDir + "Tarnek.ini";
    EXPECT_EQ(shell::readProfileString(ini, "Load", "Recent1"), f.absolute(copies[3]));
    EXPECT_EQ(shell::readProfileString(ini, "Load", "Recent2"), f.absolute(copies[0]));
    EXPECT_EQ(shell::readProfileString(ini, "Load", "Recent5"), f.absolute(copies[1]));
    f.start();
    EXPECT_EQ(f.item("recent1").caption, "&1 " + f.absolute(f.romPath));
    EXPECT_EQ(f.item("recent2").caption, "&2 " + f.absolute(copies[3]));
    EXPECT_EQ(f.item("recent5").caption, "&5 " + f.absolute(copies[2]));
    EXPECT_FALSE(f.item("recent5").enabled); // still gone
}

TEST(OpenImage, ALevelOfTheNewImageLooksAsInAFreshEditorOnIt) {
    // An image whose character data (from 0x40010) differ in every byte.
    OpenImageFixture f;
    std::vector<uint8_t> inverted = f.demo.image;
    for (size_t i = 0x40010; i < inverted.size(); ++i)
        inverted[i] ^= 0xFF;
    const std::string invertedPath = f.dir.file("inverted.nes");
    test::writeFile(invertedPath, inverted);
    const int pointer = 0;
    ASSERT_TRUE(f.enterPointer(1, pointer)); // the sheets of the first image are read
    f.editor->keyDown(edit::kKeyEsc, 0);

    ASSERT_TRUE(f.editor->openImage(invertedPath));
    ASSERT_TRUE(f.enterPointer(1, pointer));
    const gfx::Surface afterOpen = f.editor->view();

    test::EditorFixture fresh;
    test::writeFile(fresh.romPath, inverted);
    fresh.start();
    ASSERT_TRUE(fresh.enterPointer(1, pointer));
    EXPECT_TRUE(afterOpen == fresh.editor->view());
}

TEST(RecentImages, AreKeptAbsoluteSoThatAPathGivenTwoWaysIsOneEntry) {
    const std::string here = std::filesystem::current_path().string();
    std::vector<std::string> recent;
    shell::addRecentImage(recent, "roms/../a.nes");
    shell::addRecentImage(recent, here + "/b.nes");
    shell::addRecentImage(recent, "./a.nes");
    EXPECT_EQ(recent, (std::vector<std::string>{here + "/a.nes", here + "/b.nes"}));
}

TEST(OpenImage, UnsavedEditsAreAskedAboutFirstAndTheHistoriesStartAfresh) {
    OpenImageFixture f;
    f.editor->keyDown(edit::kKeyPadAdd, 0); // the tile under the cursor, unsaved
    ASSERT_TRUE(f.editor->worldHistory().canUndo());
    const long long edited = f.value("mapTile", {0, 0});

    // Cancel: nothing is opened, the edit stays.
    f.host.answerWith = shell::Answer::Cancel;
    EXPECT_FALSE(f.editor->openImage(f.otherPath));
    ASSERT_EQ(f.host.questions.size(), 1u);
    EXPECT_EQ(f.host.questions[0], "Unsaved edits | Save changes to World 1?");
    EXPECT_EQ(f.editor->romFileName(), f.romPath);
    EXPECT_EQ(f.value("mapTile", {0, 0}), edited);

    // A file that fails the check asks nothing: the edit is not at stake.
    EXPECT_FALSE(f.editor->openImage(f.dir.file("missing.nes")));
    EXPECT_EQ(f.host.questions.size(), 1u);

    // Discard: the new image opens with nothing to undo and nothing modified.
    f.host.answerWith = shell::Answer::Discard;
    ASSERT_TRUE(f.editor->openImage(f.otherPath));
    EXPECT_EQ(f.host.questions.size(), 2u);
    EXPECT_FALSE(f.editor->worldHistory().canUndo());
    EXPECT_FALSE(f.editor->modified());
    EXPECT_EQ(f.value("mapTile", {0, 0}), f.kOtherTile);
    EXPECT_EQ(f.image(), f.demo.image); // the discarded edit was not written
}

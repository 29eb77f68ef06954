/*
 * Runs a Document with a recording host in place of the editor, to check what counts as modified,
 * what a save writes, when a patch is refused and what a new load resets. The fixture does the
 * steps the tests share: check and set the image, open the file, read world 1. The tests then edit
 * the models directly and look at the document, the file on disk and the host's notes and
 * messages.
 */
#include <gtest/gtest.h>

#include "shell/document.h"
#include "shell/editor_fixture.h"
#include "support/documented_offsets.h"

using namespace smb3;

namespace {

// A document with world 1 of a fresh demo image read, without an editor around it.
struct DocumentFixture {
    // The order of the members matters: romPath is built from dir and doc from host, so each has
    // to come after the one it uses.
    test::TempDir dir;
    std::string romPath = dir.file("demo.nes");
    test::RecordingHost host;
    shell::Document doc{host};
    int32_t firstSquare = test::kWorldLayoutOfs[1]; // the file offset of world 1's square 0,0

    DocumentFixture() {
        test::writeFile(romPath, demo::buildDemo().image);
        auto image = doc.checkImage(romPath, false);
        // GoogleTest's ASSERT macros can't be used in a constructor, so a failed step throws,
        // which fails the test before its body runs.
        if (!image)
            throw std::runtime_error("the demo image was refused");
        doc.setImage(std::move(*image));
        auto file = doc.openRom();
        if (!file)
            throw std::runtime_error("the demo image can't be read");
        doc.readWorld(std::move(*file));
    }
};

} // namespace

TEST(Document, AWorldAsReadIsUnmodifiedAndALevelCountsOnlyWhileShown) {
    DocumentFixture f;
    EXPECT_FALSE(f.doc.worldModified());
    // Flipping a bit and flipping it back shows that the content is compared; an edit that was
    // taken back doesn't count.
    f.doc.map().tiles[0][0] ^= 0x01;
    EXPECT_TRUE(f.doc.worldModified());
    EXPECT_TRUE(f.doc.modified(false));
    f.doc.map().tiles[0][0] ^= 0x01; // back as the file holds it
    EXPECT_FALSE(f.doc.modified(true));

    f.doc.level().header[0] ^= 0x01;
    // The argument tells whether a level is shown: the same changed level counts with true and not
    // with false.
    EXPECT_FALSE(f.doc.levelModified(false));
    EXPECT_TRUE(f.doc.levelModified(true));
    EXPECT_FALSE(f.doc.modified(false));
    EXPECT_TRUE(f.doc.modified(true));
}

TEST(Document, SaveWorldWritesTheSquareAndTheWorldCountsAsSavedThen) {
    DocumentFixture f;
    const uint8_t before = test::readFile(f.romPath)[static_cast<size_t>(f.firstSquare)];
    // The XOR gives a byte different from the file's whatever that was, so there is something to
    // save.
    f.doc.map().tiles[0][0] = static_cast<uint8_t>(before ^ 0x02);
    ASSERT_TRUE(f.doc.saveWorld());
    EXPECT_EQ(test::readFile(f.romPath)[static_cast<size_t>(f.firstSquare)], before ^ 0x02);
    EXPECT_FALSE(f.doc.worldModified());
    EXPECT_EQ(f.host.notes, std::vector<std::string>{"Saved World 1 to demo.nes"});
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(Document, AWriteMakesEveryBaseExpectItsBytesAndARefusedOneChangesNone) {
    DocumentFixture f;
    ASSERT_TRUE(f.doc.readPaletteSets());
    rom::RomPatch patch;
    patch.put8(f.firstSquare, 0x5A);
    ASSERT_TRUE(f.doc.writeRom(patch, f.doc.worldBase()));
    EXPECT_EQ(f.doc.worldBase().read8(f.firstSquare), 0x5A);
    // The patch was written against the world's base, yet the palettes' base has to take the byte
    // too, or a later write against it would expect a value the file no longer holds.
    EXPECT_EQ(f.doc.paletteBase().read8(f.firstSquare), 0x5A);

    auto onDisk = test::readFile(f.romPath);
    onDisk[static_cast<size_t>(f.firstSquare)] = 0x11; // another program wrote meanwhile
    test::writeFile(f.romPath, onDisk);
    rom::RomPatch second;
    second.put8(f.firstSquare, 0x22);
    // The base expects 0x5A where the file now holds 0x11, so 0x22 is not written and the base
    // keeps its 0x5A.
    EXPECT_FALSE(f.doc.writeRom(second, f.doc.worldBase()));
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].title, "Can't write file!");
    EXPECT_EQ(f.doc.worldBase().read8(f.firstSquare), 0x5A);
    EXPECT_EQ(test::readFile(f.romPath)[static_cast<size_t>(f.firstSquare)], 0x11);
}

TEST(Document, EveryLoadStartsANewGenerationWithAnEmptyHistory) {
    DocumentFixture f;
    const int first = f.doc.generation();
    // The step is empty because only its presence counts; history(true) is the world's history, as
    // the next check shows.
    f.doc.history(true).push(shell::Step{"place tile", {}, {}, {}, std::nullopt});
    ASSERT_TRUE(f.doc.worldHistory().canUndo());
    auto file = f.doc.openRom();
    ASSERT_TRUE(file);
    f.doc.readWorld(std::move(*file));
    EXPECT_EQ(f.doc.generation(), first + 1);
    EXPECT_FALSE(f.doc.worldHistory().canUndo());
}

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "rom/offsets.h"
#include "shell/editor_fixture.h"
#include "support/dialog_driver.h"
#include "support/failing_file_ops.h"
#include "support/image_bytes.h"
#include "worldmap/world_map.h"

namespace smb3::test {
namespace {

using edit::kKeyEsc;
using edit::kKeyInsert;
using test::setValue;
using test::typeText;

// World 1's first level (objects 0x1E010-0x1E127: 86 records in a room of 271 bytes,
// the next list right after them), reached from world 1 pointer 0 and world 4 pointer
// 1, entered with a free-space file beside the demo image.
struct GrowFixture : EditorFixture {
    static constexpr int32_t kHome = 0x1E010;

    explicit GrowFixture(const std::string& marks = R"([{"from": "0x1F000", "to": "0x1F1FF"}])") {
        writeFree(R"({"free": )" + marks + "}");
        start();
        if (!enterPointer(1, 0))
            throw std::runtime_error("the level was not entered");
        editor->level().objectSelection.select(0);
    }
    void writeFree(const std::string& text) {
        writeFile(romPath + ".free.json", std::vector<uint8_t>(text.begin(), text.end()));
    }
    // A copy of object 0: 274 bytes, which do not fit in place.
    void duplicate() { editor->keyDown(kKeyInsert, 0); }
    // The file offset of the object word of pointer i of world w in `image`.
    int32_t objectWordOfs(int world, int i) const {
        const int n = static_cast<int>(
            demo.description.worlds[static_cast<size_t>(world - 1)].pointers.size());
        return rom::offsetTables().pointerCountOfs[static_cast<size_t>(world)] + 1 + 4 * n + 2 * i;
    }
    int32_t fileObjectOfs(const std::vector<uint8_t>& bytes, int world, int i) const {
        worldmap::WorldMap map;
        map.curWorld = world;
        worldmap::readMapPointers(map, rom::RomFile::fromBytes(bytes));
        return map.pointers[i].objectOfs;
    }
    std::string lastNote() const { return host.notes.empty() ? "" : host.notes.back(); }
};

TEST(RoomToGrow, AnEditThatMovesAListIsOneStepAndUndoBeforeSaveWritesNothing) {
    GrowFixture f;
    auto& e = *f.editor;
    EXPECT_EQ(e.status().room, "Objects: 86 records, 271 of 271 bytes, 512 free in the bank");
    f.duplicate();
    EXPECT_EQ(f.lastNote(), "Objects will move to 0x1F000 on Save: 503 bytes, 274 + 229 free");
    EXPECT_EQ(e.status().room, "Objects: 87 records, 274 of 503 bytes, 229 free in the bank");
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1F000);
    EXPECT_EQ(f.value("lvlObjRoom"), 274);
    EXPECT_EQ(e.levelHistory().size(), 1u);
    EXPECT_TRUE(e.modified());
    EXPECT_TRUE(f.image() == f.demo.image);
    f.duplicate(); // the moved list grows where it now is: no second note
    EXPECT_EQ(f.host.notes.size(), 1u);
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1F000);

    e.undo();
    e.undo();
    EXPECT_EQ(f.value("lvlHdrOfs"), GrowFixture::kHome);
    EXPECT_EQ(f.value("lvlObjRoom"), 271);
    EXPECT_EQ(f.value("lvlObjCount"), 86);
    EXPECT_FALSE(e.modified());
    EXPECT_EQ(e.status().room, "Objects: 86 records, 271 of 271 bytes, 512 free in the bank");
    EXPECT_TRUE(f.image() == f.demo.image);
    e.redo();
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1F000);
}

TEST(RoomToGrow, AMovedListThatShrinksToFitAtHomeGoesBackWithTheEditThatShrankIt) {
    GrowFixture f;
    auto& e = *f.editor;
    f.duplicate();
    f.duplicate(); // 277 bytes at 0x1F000
    ASSERT_EQ(f.value("lvlHdrOfs"), 0x1F000);
    e.keyDown(edit::kKeyDelete, 0); // 274 bytes: still more than the 271 at home
    EXPECT_EQ(f.value("lvlObjCount"), 87);
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1F000);
    e.keyDown(edit::kKeyDelete, 0); // 271: home again, the bytes at 0x1F000 free again
    EXPECT_EQ(f.value("lvlObjCount"), 86);
    EXPECT_EQ(f.value("lvlHdrOfs"), GrowFixture::kHome);
    EXPECT_EQ(f.value("lvlObjRoom"), 271);
    EXPECT_EQ(e.status().room, "Objects: 86 records, 271 of 271 bytes, 512 free in the bank");
    e.undo(); // the delete and the way home are one step
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1F000);
    EXPECT_EQ(f.value("lvlObjCount"), 87);
    e.redo();
    EXPECT_EQ(f.value("lvlHdrOfs"), GrowFixture::kHome);
    e.save();
    EXPECT_EQ(f.lastNote(), "Saved the level at 1E010 to demo.nes");
    EXPECT_EQ(f.fileObjectOfs(f.image(), 1, 0), GrowFixture::kHome);
    // Written in place: nothing at 0x1F000 or anywhere else.
    ASSERT_NO_FATAL_FAILURE(assertUnchangedOutside(
        f.demo.image, f.image(), {{GrowFixture::kHome, GrowFixture::kHome + 9 + 271}}));
}

TEST(RoomToGrow, SaveWritesTheMovedListRewritesEveryPointerAndTheWorldInMemoryFollows) {
    GrowFixture f;
    auto& e = *f.editor;
    f.duplicate();
    e.save();
    EXPECT_EQ(f.lastNote(), "Objects moved 0x1E010 \u2192 0x1F000; rewrote world 1 pointer 0, "
                            "world 4 pointer 1");
    const std::vector<uint8_t> saved = f.image();
    const std::vector<uint8_t>& before = f.demo.image;
    // The header and 86 records as they were, then the copy of object 0 and the end byte.
    std::vector<uint8_t> list = bytesAt(before, GrowFixture::kHome, 9 + 270);
    const std::vector<uint8_t> copy = {bytesAt(before, 0x1E019, 3)};
    list.insert(list.begin() + 9 + 3, copy.begin(), copy.end()); // right after object 0
    list[9 + 4] = static_cast<uint8_t>(list[9 + 4] + 1);         // one column to the right
    list.push_back(0xFF);
    EXPECT_EQ(bytesAt(saved, 0x1F000, 9 + 274), list);
    EXPECT_EQ(f.fileObjectOfs(saved, 1, 0), 0x1F000);
    EXPECT_EQ(f.fileObjectOfs(saved, 4, 1), 0x1F000);
    ASSERT_NO_FATAL_FAILURE(
        assertUnchangedOutside(before, saved,
                               {{0x1F000, 0x1F000 + 9 + 274},
                                {f.objectWordOfs(1, 0), f.objectWordOfs(1, 0) + 2},
                                {f.objectWordOfs(4, 1), f.objectWordOfs(4, 1) + 2}}));
    EXPECT_FALSE(e.modified());
    EXPECT_EQ(e.world().pointers[0].objectOfs, 0x1F000); // world 1, in memory
    EXPECT_EQ(e.worldHistory().nextUndo().label, "point map pointers at the moved lists");
    EXPECT_EQ(e.status().room, "Objects: 87 records, 274 of 503 bytes, 229 free in the bank");

    e.keyDown(kKeyEsc, 0);
    EXPECT_EQ(f.value("mptObjOfs", {0}), 0x1F000);
    EXPECT_FALSE(e.worldModified());
    e.world().tiles[0][0] = 0x50; // a later Save of the map keeps the new offset
    e.save();
    EXPECT_EQ(f.fileObjectOfs(f.image(), 1, 0), 0x1F000);
    ASSERT_TRUE(f.enterPointer(1, 0));
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1F000);
    EXPECT_EQ(f.value("lvlObjCount"), 87);
}

TEST(RoomToGrow, UndoAfterSaveBringsTheOldRecordsBackAndTheNextSaveMovesThemHome) {
    GrowFixture f;
    auto& e = *f.editor;
    f.duplicate();
    e.save();
    e.undo();
    EXPECT_EQ(f.value("lvlHdrOfs"), GrowFixture::kHome);
    EXPECT_EQ(f.value("lvlObjCount"), 86);
    EXPECT_TRUE(e.modified());
    e.save();
    EXPECT_EQ(f.lastNote(), "Objects moved 0x1F000 \u2192 0x1E010; rewrote world 1 pointer 0, "
                            "world 4 pointer 1");
    // The image as it was, but for the list Save wrote at 0x1F000 first, which stays.
    ASSERT_NO_FATAL_FAILURE(
        assertUnchangedOutside(f.demo.image, f.image(), {{0x1F000, 0x1F000 + 9 + 274}}));
    EXPECT_EQ(e.world().pointers[0].objectOfs, GrowFixture::kHome);
    EXPECT_FALSE(e.modified());
}

TEST(RoomToGrow, AFailedSaveLeavesTheImageAndTheWorldInMemoryAsTheyWere) {
    GrowFixture f;
    auto& e = *f.editor;
    f.duplicate();
    e.setFileOps(std::make_shared<FailingFileOps>(FailingFileOps::Step::Rename));
    e.save();
    ASSERT_FALSE(f.host.messages.empty());
    EXPECT_EQ(f.host.messages.back().title, "Can't write file!");
    EXPECT_TRUE(f.image() == f.demo.image);
    EXPECT_EQ(e.world().pointers[0].objectOfs, GrowFixture::kHome);
    EXPECT_FALSE(e.worldHistory().canUndo());
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1F000); // still to move, on the next Save
    EXPECT_TRUE(e.modified());
    e.setFileOps(std::make_shared<rom::FileOps>());
    e.save();
    EXPECT_EQ(f.fileObjectOfs(f.image(), 1, 0), 0x1F000);
}

// A mark taken out of the file after the edit that moved the list into it: Save, Save a
// copy as and the test copy refuse, naming the list and the bytes, and write nothing.
TEST(RoomToGrow, BytesNoLongerMarkedFreeAreNeverWrittenBySaveOrACopy) {
    GrowFixture f;
    auto& e = *f.editor;
    f.duplicate(); // the list moves to 0x1F000-0x1F11A
    ASSERT_EQ(f.value("lvlHdrOfs"), 0x1F000);
    f.writeFree(R"({"free": [{"from": "0x1F000", "to": "0x1F0FF"}]})");
    f.host.onDialog = [](window::DialogModel& d) {
        typeText(d, "Command", "/bin/true");
        d.ok();
    };
    e.menuCommand("emulatorcmd");
    f.host.onDialog = nullptr;
    const std::string copy = f.dir.file("copy.nes");
    f.host.chosenFile = copy;
    const std::string why = "Objects at 0x1F000-0x1F11A: 0x1F100-0x1F11A is no longer marked free "
                            "in demo.nes.free.json: mark it free again (Free space), or undo the "
                            "edit that took it.";
    struct Case {
        const char* command;
        std::string title, text;
    };
    for (const Case& c :
         {Case{"MSave", "Can't write file!", "Nothing was written to demo.nes. " + why},
          Case{"savecopy", "Can't save a copy!", why + " No copy was made."},
          Case{"testemu", "Can't write the test copy!", why + " No copy was made."}}) {
        SCOPED_TRACE(c.command);
        f.host.messages.clear();
        e.menuCommand(c.command);
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0].title, c.title);
        EXPECT_EQ(f.host.messages[0].text, c.text);
        EXPECT_TRUE(f.image() == f.demo.image);
    }
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_TRUE(e.modified());
    f.writeFree(R"({"free": [{"from": "0x1F000", "to": "0x1F1FF"}]})"); // marked again
    e.save();
    EXPECT_EQ(f.fileObjectOfs(f.image(), 1, 0), 0x1F000);
}

TEST(RoomToGrow, WithoutAFreePartThatHoldsItTheEditIsRefusedNamingTheLargestPart) {
    GrowFixture f(
        R"([{"from": "0x1F000", "to": "0x1F0FF"}, {"from": "0x1F800", "to": "0x1F87F"}])");
    auto& e = *f.editor;
    f.duplicate();
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].title, "No room");
    EXPECT_EQ(f.host.messages[0].text,
              "No room: this object needs 3 bytes; the list has 0 free of its 271 (274 bytes "
              "needed, 271 in place, largest free "
              "part of the bank 0x1E010-0x2000F is 256 bytes at 0x1F000). Delete records first, "
              "or mark free bytes in its bank (Free space).");
    EXPECT_EQ(f.value("lvlObjCount"), 86);
    EXPECT_FALSE(e.levelHistory().canUndo());
}

TEST(RoomToGrow, AMarkTakenOutOfTheFileIsNeverUsedAndOneMarkedInTheWindowIsAtOnce) {
    GrowFixture f;
    auto& e = *f.editor;
    EXPECT_TRUE(f.item("duprecord").enabled); // it would move
    f.writeFree(R"({"free": []})");           // by hand, behind the editor's back
    f.duplicate();
    EXPECT_EQ(f.value("lvlObjCount"), 86);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_NE(f.host.messages[0].text.find("no free part in the bank"), std::string::npos);
    EXPECT_FALSE(f.item("duprecord").enabled);
    e.editFreeMarks(space::FreeEdit::Mark, {{0x1F000, 0x1F1FF}});
    EXPECT_EQ(e.status().room, "Objects: 86 records, 271 of 271 bytes, 512 free in the bank");
    f.duplicate();
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1F000);
}

TEST(RoomToGrow, ReloadAndTheHeaderDialogGoWhereTheFileHoldsAMovedLevel) {
    GrowFixture f;
    auto& e = *f.editor;
    f.duplicate();
    e.reload(); // the question's answer is Discard
    EXPECT_EQ(f.value("lvlHdrOfs"), GrowFixture::kHome);
    EXPECT_EQ(f.value("lvlObjCount"), 86);

    f.duplicate();
    f.host.onDialog = [](window::DialogModel& d) {
        setValue(d, "List4", 3); // time "000 (unlimited)": byte 8 0x81 becomes 0xC1
        d.ok();
    };
    e.menuCommand("movestart");
    ASSERT_EQ(f.host.dialogTitles.back(), "Edit level header");
    ASSERT_NO_FATAL_FAILURE(assertUnchangedOutside(
        f.demo.image, f.image(), {{GrowFixture::kHome + 8, GrowFixture::kHome + 9}}));
    EXPECT_EQ(f.image()[GrowFixture::kHome + 8], 0xC1); // where the game reads it until Save
    EXPECT_EQ(f.value("lvlHdrOfs"), 0x1F000);
    e.save();
    EXPECT_EQ(f.image()[0x1F000 + 8], 0xC1);
    EXPECT_FALSE(e.modified());
}

} // namespace
} // namespace smb3::test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "busy_lists.h"
#include "edit/edit_state.h"

using namespace smb3;
using namespace smb3::edit;
using test::BusyListsFixture;
using test::bytesAt;

namespace {

// A press on level block (column, row) with the view scrolled to (0, 0).
void clickBlock(shell::Editor& e, int column, int row, int button = kLeftButton, int shift = 0) {
    e.mouseDown(button, shift, 16 * column + 8, 16 * row + 8);
}

void scrollHome(shell::Editor& e) {
    e.levelView().scrollX = 0;
    e.levelView().scrollY = 0;
}

std::vector<int> selected(shell::Editor& e) {
    const level::LevelState& l = e.level();
    return e.mode() == game::kEnemyEditingMode ? l.enemySelection.indices(l.enemies.size())
                                               : l.objectSelection.indices(l.objects.size());
}

} // namespace

TEST(Placing, ClicksAddRecordsOfEachSizeThatSaveWritesInPlace) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.keyDown(kKeyA, kCtrl);
    e.keyDown(kKeyDelete, 0); // the three objects go: 11 bytes free
    scrollHome(e);
    e.choosePlaceKind(2, 0x5F);
    EXPECT_EQ(e.status().placing, "Click in the level to place bank 2 type 5F (Esc or right "
                                  "click stops)");
    clickBlock(e, 1, 2);
    e.setPlaceLength(5);
    e.choosePlaceKind(2, 0x60);
    clickBlock(e, 3, 4);
    EXPECT_EQ(selected(e), (std::vector<int>{1}));
    EXPECT_EQ(e.status().room, "Objects: 2 records, 8 of 11 bytes, 0 free in the bank");
    EXPECT_EQ(e.levelHistory().nextUndo().label, "place object");
    e.keyDown(kKeyEsc, 0); // stops placing, stays in the level
    EXPECT_EQ(e.mode(), game::kObjectEditingMode);
    EXPECT_EQ(e.status().placing, "");
    clickBlock(e, 8, 8); // a click now places nothing
    EXPECT_EQ(f.value("lvlObjCount"), 2);
    e.save();
    EXPECT_EQ(
        bytesAt(f.image(), f.objectOfs, 11),
        (std::vector<uint8_t>{0x42, 0x01, 0x5F, 0x44, 0x03, 0x60, 0x05, 0xFF, 0x05, 0x05, 0xFF}));
    f.expectOnlyChanged(f.objectOfs, 8);

    e.keyDown(kKeySpace, 0);
    e.keyDown(kKeyA, kCtrl);
    e.keyDown(kKeyDelete, 0);
    e.choosePlaceKind(0, 0x90);
    EXPECT_EQ(e.status().placing, "Click in the level to place enemy 90 Spinning platform (spins "
                                  "when stepped on) (Esc or right click stops)");
    scrollHome(e);
    clickBlock(e, 7, 9);
    e.mouseDown(kRightButton, 0, 8, 8); // a right click stops placing
    clickBlock(e, 9, 9);
    EXPECT_EQ(f.value("lvlEnemyCount"), 1);
    EXPECT_EQ(f.value("lvlEnemyUsed"), 4);
    e.save();
    EXPECT_EQ(bytesAt(f.image(), f.enemyOfs, 10),
              (std::vector<uint8_t>{0x90, 0x07, 0x09, 0xFF, 0x06, 0x0B, 0x22, 0x08, 0x0C, 0xFF}));
    test::assertUnchangedOutside(f.written, f.image(),
                                 {{f.objectOfs, f.objectOfs + 8}, {f.enemyOfs, f.enemyOfs + 4}});
}

// No message box: the status bar says it, and placing goes on.
TEST(Placing, WithoutRoomNothingIsAddedAndTheStatusBarSaysTheBytes) {
    BusyListsFixture f;
    auto& e = *f.editor;
    scrollHome(e);
    e.choosePlaceKind(2, 0x60);
    clickBlock(e, 1, 2);
    clickBlock(e, 2, 2);
    EXPECT_EQ(f.value("lvlObjCount"), 3);
    EXPECT_TRUE(f.host.messages.empty());
    ASSERT_EQ(f.host.notes.size(), 2u);
    EXPECT_EQ(
        f.host.notes[1],
        "No room: this object needs 4 bytes; the list has 0 free of its 11 (15 bytes needed, 11 in "
        "place, no free part in the bank 0x1E010-0x2000F). Delete records "
        "first, or mark free bytes in its bank (Free space).");
    EXPECT_NE(e.status().placing, "");
    EXPECT_FALSE(e.levelHistory().canUndo());
}

// The chosen kind belongs to the level it was chosen in: reading the level again
// stops placing, and a click then selects instead of adding.
TEST(Placing, ReloadingTheLevelStopsPlacing) {
    BusyListsFixture f;
    auto& e = *f.editor;
    scrollHome(e);
    e.choosePlaceKind(1, 0x05);
    e.reload();
    EXPECT_EQ(e.mode(), game::kObjectEditingMode);
    EXPECT_EQ(e.status().placing, "");
    clickBlock(e, 8, 8);
    EXPECT_EQ(f.value("lvlObjCount"), 3);
}

TEST(Placing, ChangeToChosenKindFollowsTheRecordSizes) {
    struct Case {
        const char* name;
        std::vector<int> deleteFirst; // records deleted before, one at a time
        std::vector<int> select;      // then selected with Ctrl+click, after a plain click
        int bank, type;
        bool done;
        int used; // lvlObjUsed after
    };
    // A (3 bytes) at column 3 row 5, B (4 bytes) at 4, 6, C (3 bytes) at 5, 5.
    const Case cases[] = {
        {"a 3-byte record to a 4-byte kind without room", {}, {0}, 2, 0x60, false, 11},
        {"two to a 4-byte kind after a delete", {2}, {0, 1}, 2, 0x60, true, 9},
        {"a 4-byte record to a 3-byte kind", {}, {1}, 2, 0x5F, true, 10},
        {"three to a 3-byte kind", {}, {0, 1, 2}, 1, 0x05, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusyListsFixture f;
        auto& e = *f.editor;
        for (int i : c.deleteFirst) {
            e.level().objectSelection.select(i);
            e.keyDown(kKeyDelete, 0);
        }
        e.level().objectSelection.select(c.select[0]);
        for (size_t k = 1; k < c.select.size(); ++k)
            e.level().objectSelection.toggle(c.select[k]);
        e.choosePlaceKind(c.bank, c.type);
        ASSERT_TRUE(f.item("applykind").enabled);
        e.keyDown('R', kCtrl);
        EXPECT_EQ(f.value("lvlObjUsed"), c.used);
        EXPECT_EQ(f.value("objType", {c.select[0]}), c.done ? c.type : (c.select[0] ? 0x60 : 0x5F));
        EXPECT_EQ(f.host.messages.size(), c.done ? 0u : 1u);
        if (c.done) {
            e.undo();
            EXPECT_EQ(f.value("lvlObjUsed"), 11 - (c.deleteFirst.empty() ? 0 : 3));
            EXPECT_EQ(selected(e), c.select);
        }
    }
}

// Its first byte would be FF: after Save the list would end before it.
TEST(Placing, ChangeToChosenKindRefusesBank7OnRow31AndSaysWhy) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.level().objects[2].row = 31; // C: bank 1 type 05
    e.level().objectSelection.select(1);
    e.level().objectSelection.toggle(2);
    e.choosePlaceKind(7, 0x05);
    e.keyDown('R', kCtrl);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].title, "Can't change the kind");
    EXPECT_EQ(f.host.messages[0].text,
              "No record was changed: a selected object is on row 0x1F, and 0x1F in bank 7 "
              "makes its first byte FF, which would end the list there.");
    EXPECT_EQ(f.value("objBank", {1}), 2);
    EXPECT_EQ(f.value("objBank", {2}), 1);
    e.save();
    e.stopPlacing();
    ASSERT_TRUE(f.reenter());
    EXPECT_EQ(f.value("lvlObjCount"), 3);
    EXPECT_EQ(
        bytesAt(f.image(), f.objectOfs, 11),
        (std::vector<uint8_t>{0x45, 0x03, 0x5F, 0x46, 0x04, 0x60, 0x07, 0x3F, 0x05, 0x05, 0xFF}));
}

TEST(GroupCommands, DuplicateIsEnabledWhenTheListHasRoomForEveryCopy) {
    BusyListsFixture f;
    auto& e = *f.editor;
    EXPECT_FALSE(f.item("duprecord").enabled); // 11 of 11 bytes in use
    e.level().objectSelection.select(2);
    e.keyDown(kKeyDelete, 0); // C goes: 3 bytes free
    e.level().objectSelection.select(0);
    e.keyDown(kKeyPad6, 0);
    EXPECT_TRUE(f.item("duprecord").enabled); // a copy of A takes 3
    e.keyDown(kKeyA, kCtrl);
    EXPECT_FALSE(f.item("duprecord").enabled); // copies of A and B take 7
    e.menuCommand("duprecord");
    EXPECT_EQ(f.value("lvlObjCount"), 2);
}

TEST(Clipboard, CopyCutAndPasteWithinTheLevel) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.level().objectSelection.select(0);
    e.level().objectSelection.toggle(1);
    e.keyDown('C', kCtrl);
    EXPECT_EQ(e.host().clipboardText(),
              "{\"objectSet\": \"0x" + std::string(1, "0123456789ABCDEF"[f.value("lvlObjSet")]) +
                  "\", \"objects\": [\n"
                  "  {\"bank\": \"0x2\", \"type\": \"0x5F\", \"x\": \"0x03\", \"y\": \"0x05\"},\n"
                  "  {\"bank\": \"0x2\", \"type\": \"0x60\", \"x\": \"0x04\", \"y\": \"0x06\", "
                  "\"length\": \"0x07\"}\n"
                  "]}\n");
    e.keyDown('X', kCtrl); // cut: both go
    EXPECT_EQ(e.mode(), game::kObjectEditingMode);
    EXPECT_EQ(f.value("lvlObjCount"), 1);
    EXPECT_EQ(e.levelHistory().nextUndo().label, "cut 2 objects");
    scrollHome(e);
    e.mouseMove(0, 0, 16 * 10 + 8, 16 * 14 + 8); // over block (10, 14)
    e.keyDown('V', kCtrl);
    EXPECT_EQ(f.value("lvlObjCount"), 3);
    EXPECT_EQ(selected(e), (std::vector<int>{1, 2}));
    EXPECT_EQ(f.value("objX", {1}), 10);
    EXPECT_EQ(f.value("objY", {1}), 14);
    EXPECT_EQ(f.value("objX", {2}), 11);
    EXPECT_EQ(f.value("objY", {2}), 15);
    EXPECT_EQ(f.value("objLen", {2}), 7);
    e.undo();
    EXPECT_EQ(f.value("lvlObjCount"), 1);
    e.undo();
    EXPECT_EQ(f.value("lvlObjCount"), 3);
    EXPECT_EQ(selected(e), (std::vector<int>{0, 1})); // the selection as it was
    e.redo();
    e.redo();
    EXPECT_EQ(f.value("lvlObjCount"), 3);
    EXPECT_EQ(f.value("objX", {1}), 10);
}

TEST(Clipboard, PasteIsRefusedWholeWithItsReason) {
    struct Case {
        const char* name;
        const char* text;
        int column, row; // the block under the mouse, view at (0, 0)
        const char* message;
    };
    const Case cases[] = {
        {"no JSON", "hello", 0, 0,
         "The clipboard holds no objects or enemies: copy records in the editor, or text in the "
         "form `smb3cli export` writes."},
        {"another object set",
         "{\"objectSet\": \"0xE\", \"objects\": [{\"bank\": 1, \"type\": 5, \"x\": 1, \"y\": 1}]}",
         0, 0, "Nothing was pasted: objectSet: the objects are of object set 14, this level's"},
        {"outside the level",
         "{\"objects\": [{\"bank\": 1, \"type\": 5, \"x\": 1, \"y\": 1}, "
         "{\"bank\": 1, \"type\": 5, \"x\": 1, \"y\": 3}]}",
         3, 25,
         "Nothing was pasted: the records would fall outside the level: the group's top-left "
         "record goes to the block under the mouse; move the mouse up by 1 row."},
        {"outside by columns and rows",
         "{\"objects\": [{\"bank\": 1, \"type\": 5, \"x\": 1, \"y\": 1}, "
         "{\"bank\": 1, \"type\": 5, \"x\": 250, \"y\": 4}]}",
         10, 25,
         "Nothing was pasted: the records would fall outside the level: the group's top-left "
         "record goes to the block under the mouse; move the mouse left by 4 columns and up by "
         "2 rows."},
        {"no room", "{\"objects\": [{\"bank\": 1, \"type\": 5, \"x\": 1, \"y\": 1}]}", 0, 0,
         "No room: this object needs 3 bytes; the list has 0 free of its 11 (14 bytes needed, 11 "
         "in place, no free part in the "
         "bank 0x1E010-0x2000F). Delete records first, or mark free bytes in its bank (Free "
         "space)."},
        {"no room for two",
         "{\"objects\": [{\"bank\": 1, \"type\": 5, \"x\": 1, \"y\": 1}, "
         "{\"bank\": 1, \"type\": 5, \"x\": 2, \"y\": 1}]}",
         0, 0,
         "No room: these 2 objects need 6 bytes; the list has 0 free of its 11 (17 bytes needed, "
         "11 in place, no free part in "
         "the bank 0x1E010-0x2000F). Delete records first, or mark free bytes in its bank (Free "
         "space)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusyListsFixture f;
        auto& e = *f.editor;
        e.host().setClipboardText(c.text);
        scrollHome(e);
        e.levelView().scrollY = 12;
        e.mouseMove(0, 0, 16 * c.column + 8, 16 * (c.row - 12) + 8);
        e.menuCommand("paste");
        EXPECT_EQ(f.value("lvlObjCount"), 3);
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0].text.substr(0, std::string(c.message).size()), c.message);
        EXPECT_FALSE(e.levelHistory().canUndo());
    }
}

TEST(Clipboard, ExportedAndHandWrittenEnemiesPasteAtTheViewsCornerWithoutTheMouse) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.keyDown(kKeySpace, 0);
    e.level().enemySelection.select(0);
    e.level().enemySelection.toggle(1);
    e.keyDown(kKeyDelete, 0); // 6 bytes free
    e.host().setClipboardText("{\"objectOffset\": \"0x10\", \"enemies\": [\n"
                              "{\"type\": \"0x72\", \"x\": \"0x1F\", \"y\": \"0x14\"},\n"
                              "{\"type\": 144, \"x\": 30, \"y\": 22}]}");
    e.levelView().scrollX = 4;
    e.levelView().scrollY = 2;
    e.mouseMove(0, 0, -5, 300); // not over the view
    e.keyDown('V', kCtrl);
    EXPECT_EQ(f.value("lvlEnemyCount"), 3);
    EXPECT_EQ(f.value("enemyType", {1}), 0x72);
    EXPECT_EQ(f.value("enemyX", {1}), 5);
    EXPECT_EQ(f.value("enemyY", {1}), 2);
    EXPECT_EQ(f.value("enemyType", {2}), 0x90);
    EXPECT_EQ(f.value("enemyX", {2}), 4);
    EXPECT_EQ(f.value("enemyY", {2}), 4);
    EXPECT_EQ(e.status().room, "Enemies: 3 records, 10 of 10 bytes, 0 free in the bank");
}

TEST(Clipboard, CopiedObjectsPasteIntoAnotherLevelOfTheSameSet) {
    BusyListsFixture f;
    auto& e = *f.editor;
    const auto& levels = f.demo.description.levels;
    int other = -1;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i)
        if (i != f.level && levels[i].objectSet == levels[f.level].objectSet &&
            levels[i].objectCount > 0)
            other = i;
    ASSERT_GE(other, 0) << "the demo has no other level of that set";
    e.level().objectSelection.select(0);
    e.keyDown('C', kCtrl);
    e.keyDown(kKeyEsc, 0);
    ASSERT_TRUE(f.enterLevel(other));
    e.keyDown(kKeyA, kCtrl);
    e.keyDown(kKeyDelete, 0);
    scrollHome(e);
    e.mouseMove(0, 0, 16 * 6 + 8, 16 * 9 + 8);
    e.keyDown('V', kCtrl);
    ASSERT_EQ(f.value("lvlObjCount"), 1);
    EXPECT_EQ(f.value("objBank", {0}), 2);
    EXPECT_EQ(f.value("objType", {0}), 0x5F);
    EXPECT_EQ(f.value("objX", {0}), 6);
    EXPECT_EQ(f.value("objY", {0}), 9);
    e.undo();
    EXPECT_EQ(f.value("lvlObjCount"), 0);
    e.redo();
    EXPECT_EQ(f.value("lvlObjCount"), 1);
}

// Return places the chosen kind at the block under the mouse while it is over the view,
// else at the view's centre block; without a kind it does nothing.
TEST(Placing, ReturnPlacesUnderTheMouseElseMidView) {
    struct Case {
        const char* name;
        bool mouseOverView;
        int column, row; // where the record lands
    };
    const Case cases[] = {
        {"the mouse over the view's block (3, 2)", true, 13, 4},
        {"the mouse gone from the view: the centre of 16 x 15 blocks at (10, 2)", false, 18, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusyListsFixture f;
        auto& e = *f.editor;
        e.keyDown(kKeyA, kCtrl);
        e.keyDown(kKeyDelete, 0);
        e.levelView().scrollX = 10;
        e.levelView().scrollY = 2;
        e.keyDown(kKeyEnter, 0); // no kind chosen yet
        EXPECT_EQ(f.value("lvlObjCount"), 0);
        e.choosePlaceKind(1, 0x05);
        e.mouseMove(0, 0, 16 * 3 + 8, 16 * 2 + 8);
        if (!c.mouseOverView)
            e.mouseLeftView();
        e.keyDown(kKeyEnter, 0);
        ASSERT_EQ(f.value("lvlObjCount"), 1);
        EXPECT_EQ(f.value("objX", {0}), c.column);
        EXPECT_EQ(f.value("objY", {0}), c.row);
        EXPECT_EQ(f.value("objBank", {0}), 1);
        EXPECT_EQ(f.value("objType", {0}), 0x05);
        EXPECT_EQ(e.levelHistory().nextUndo().label, "place object");
        EXPECT_NE(e.status().placing, ""); // placing goes on
    }
}

TEST(Placing, ReturnWithoutRoomSaysSoInTheStatusBar) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.keyDown(kKeySpace, 0);
    e.choosePlaceKind(0, 0x72);
    e.keyDown(kKeyEnter, 0);
    EXPECT_EQ(f.value("lvlEnemyCount"), 3);
    EXPECT_TRUE(f.host.messages.empty());
    ASSERT_FALSE(f.host.notes.empty());
    EXPECT_EQ(
        f.host.notes.back(),
        "No room: this enemy needs 3 bytes; the list has 0 free of its 10 (13 bytes needed, 10 in "
        "place, no free part in the bank 0xC010-0xE00F). Delete records "
        "first, or mark free bytes in its bank (Free space).");
}

// Paste lands under the mouse only while it is over the view: once it has left, at the
// view's top-left block.
TEST(Clipboard, PasteAfterTheMouseLeftTheViewGoesToItsTopLeftBlock) {
    struct Case {
        const char* name;
        bool left;
        int column, row;
    };
    const Case cases[] = {{"over the view", false, 5, 9}, {"left the view", true, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusyListsFixture f;
        auto& e = *f.editor;
        e.keyDown(kKeyA, kCtrl);
        e.keyDown(kKeyDelete, 0);
        e.host().setClipboardText(
            "{\"objects\": [{\"bank\": \"0x1\", \"type\": \"0x05\", \"x\": \"0x20\", \"y\": "
            "\"0x10\"}]}");
        e.levelView().scrollX = 2;
        e.levelView().scrollY = 3;
        e.mouseMove(0, 0, 16 * 3 + 8, 16 * 6 + 8); // over block (5, 9)
        if (c.left)
            e.mouseLeftView();
        e.keyDown('V', kCtrl);
        ASSERT_EQ(f.value("lvlObjCount"), 1);
        EXPECT_EQ(f.value("objX", {0}), c.column);
        EXPECT_EQ(f.value("objY", {0}), c.row);
        EXPECT_EQ(e.levelHistory().nextUndo().label, "paste object");
    }
}

TEST(Clipboard, PasteRefusesTextOverAMebibyteAndIsOffWithoutText) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.host().setClipboardText("");
    e.keyDown(kKeyRight, 0);
    EXPECT_FALSE(f.item("paste").enabled);
    e.keyDown('V', kCtrl); // swallowed: the item is off
    EXPECT_TRUE(f.host.messages.empty());

    e.host().setClipboardText(std::string(1048577, ' '));
    e.keyDown('V', kCtrl);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].title, "Can't paste");
    EXPECT_EQ(f.host.messages[0].text, "The clipboard holds 1.0 MB of text; a level's lists hold "
                                       "at most 255 records each.");
    e.host().setClipboardText(std::string(59000000, ' '));
    e.menuCommand("paste");
    EXPECT_EQ(f.host.messages.back().text, "The clipboard holds 59 MB of text; a level's lists "
                                           "hold at most 255 records each.");
    EXPECT_EQ(f.value("lvlObjCount"), 3);
}

// A value of a megabyte is quoted short, so that the message stays a line.
TEST(Clipboard, AnOffendingValueIsQuotedAtMostSixtyCharactersLong) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.host().setClipboardText("{\"objects\": [{\"bank\": \"0x" + std::string(1000000, '7') +
                              "\", \"type\": 5, \"x\": 1, \"y\": 1}]}");
    e.menuCommand("paste");
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "Nothing was pasted: objects[0].bank: \"0x" +
                                           std::string(58, '7') +
                                           "\u2026\" is no hex number like \"0x1F\"");
}

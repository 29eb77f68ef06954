#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "shell/busy_lists.h"

using namespace smb3;
using namespace smb3::edit;
using test::BusyListsFixture;
using test::EditorFixture;

namespace {

// The level's enemies as (type, column, row).
using EnemyAt = std::tuple<int, int, int>;
std::vector<EnemyAt> enemies(shell::Editor& e) {
    std::vector<EnemyAt> out;
    for (const level::Enemy& en : e.level().enemies)
        out.emplace_back(en.type, en.column, en.row);
    return out;
}

// World 1's first map pointers as (row, column, object offset).
using PointerAt = std::tuple<int, int, int32_t>;
std::vector<PointerAt> firstPointers(shell::Editor& e, int count) {
    std::vector<PointerAt> out;
    for (int i = 0; i < count; ++i) {
        const worldmap::MapPointer& p = e.world().pointers[i];
        out.emplace_back(p.row, p.screenColumn, p.objectOfs);
    }
    return out;
}

// The busy lists in Enemy Editing, the first enemy (20 at column 4) moved three blocks
// right, past the second (21 at column 6): three steps, the list out of column order.
struct UnsortedEnemies : BusyListsFixture {
    UnsortedEnemies() {
        editor->keyDown(kKeySpace, 0);
        for (int i = 0; i < 3; ++i)
            editor->keyDown(kKeyPad6, 0);
    }
    std::string undoCaption() const { return item("undo").caption; }
};

const std::vector<EnemyAt> kLoaded{{0x20, 4, 0x0A}, {0x21, 6, 0x0B}, {0x22, 8, 0x0C}};
const std::vector<EnemyAt> kMoved{{0x20, 7, 0x0A}, {0x21, 6, 0x0B}, {0x22, 8, 0x0C}};
const std::vector<EnemyAt> kSorted{{0x21, 6, 0x0B}, {0x20, 7, 0x0A}, {0x22, 8, 0x0C}};

} // namespace

TEST(SaveHistory, ASortThatReordersEnemiesIsAStepOfItsOwnUndoneBeforeTheEdits) {
    UnsortedEnemies f;
    auto& e = *f.editor;
    ASSERT_EQ(enemies(e), kMoved);
    e.save();
    EXPECT_EQ(enemies(e), kSorted); // the sorted order stays in memory
    EXPECT_FALSE(e.modified());
    EXPECT_EQ(e.levelHistory().size(), 4u);
    EXPECT_EQ(f.undoCaption(), "&Undo sort enemies for saving");

    e.menuCommand("undo"); // the order first
    EXPECT_EQ(enemies(e), kMoved);
    EXPECT_TRUE(e.modified());
    EXPECT_EQ(f.undoCaption(), "&Undo move the enemy right");
    e.menuCommand("undo"); // then the edits one by one
    EXPECT_EQ(enemies(e),
              (std::vector<EnemyAt>{{0x20, 6, 0x0A}, {0x21, 6, 0x0B}, {0x22, 8, 0x0C}}));
    e.menuCommand("undo");
    e.menuCommand("undo");
    EXPECT_EQ(enemies(e), kLoaded);
    EXPECT_FALSE(e.levelHistory().canUndo());

    for (int i = 0; i < 4; ++i)
        e.menuCommand("redo");
    EXPECT_EQ(enemies(e), kSorted);
    EXPECT_FALSE(e.modified()); // the model is the file again
}

TEST(SaveHistory, ASaveWhoseSortChangesNothingLeavesTheHistoryAsItIs) {
    BusyListsFixture f;
    auto& e = *f.editor;
    e.keyDown(kKeySpace, 0);
    e.keyDown(kKeyPageDown, 0);
    e.keyDown(kKeyPageDown, 0);
    e.keyDown(kKeyPad6, 0); // the last enemy to column 9: still in column order
    e.keyDown(kKeyPad6, 0);
    e.menuCommand("undo");
    e.save();
    EXPECT_EQ(e.levelHistory().size(), 2u);
    EXPECT_EQ(f.item("undo").caption, "&Undo move the enemy right");
    EXPECT_EQ(f.item("redo").caption, "&Redo move the enemy right");
    e.menuCommand("redo"); // Undo, Save, Redo still redoes
    EXPECT_EQ(enemies(e),
              (std::vector<EnemyAt>{{0x20, 4, 0x0A}, {0x21, 6, 0x0B}, {0x22, 10, 0x0C}}));
    EXPECT_TRUE(e.modified());
}

// Undo, then a Save that sorts: the step undone is redone to where it led, and undone
// again to the sorted records.
TEST(SaveHistory, AStepUndoneBeforeASaveThatSortsIsStillRedoneExactly) {
    UnsortedEnemies f;
    auto& e = *f.editor;
    e.keyDown(kKeyPageDown, 0);
    e.keyDown(kKeyPageDown, 0);
    e.keyDown(kKeyPad6, 0); // the last enemy to column 9
    const std::vector<EnemyAt> afterEdit{{0x20, 7, 0x0A}, {0x21, 6, 0x0B}, {0x22, 9, 0x0C}};
    ASSERT_EQ(enemies(e), afterEdit);
    e.menuCommand("undo");
    e.save();
    ASSERT_EQ(enemies(e), kSorted);
    EXPECT_EQ(f.undoCaption(), "&Undo sort enemies for saving");
    EXPECT_EQ(f.item("redo").caption, "&Redo move the enemy right");

    e.menuCommand("redo");
    EXPECT_EQ(enemies(e), afterEdit);
    EXPECT_EQ(e.level().enemySelection.primary, 2);
    EXPECT_TRUE(e.modified());
    e.menuCommand("undo");
    EXPECT_EQ(enemies(e), kSorted);
    EXPECT_FALSE(e.modified());
    e.menuCommand("undo");
    EXPECT_EQ(enemies(e), kMoved);
    for (int i = 0; i < 3; ++i)
        e.menuCommand("undo");
    EXPECT_EQ(enemies(e), kLoaded);
    EXPECT_FALSE(e.levelHistory().canUndo());
}

// World 1 of the demo: pointer 0 at row 2 column 4 (objects at 1E010), pointer 1 at
// row 2 column 6 (20010); Save keeps them by screen, then row, then column.
TEST(SaveHistory, MapPointersSortedBySaveAreAStepOfTheirOwnAndRedoOutlastsIt) {
    EditorFixture f;
    auto& e = f.start();
    e.keyDown(kKeyP, 0);
    ASSERT_EQ(firstPointers(e, 2), (std::vector<PointerAt>{{2, 4, 0x1E010}, {2, 6, 0x20010}}));
    for (int i = 0; i < 3; ++i)
        e.keyDown(kKeyPad6, 0); // past pointer 1
    e.keyDown(kKeyPad8, 0);     // and a row up
    e.menuCommand("undo");
    const std::vector<PointerAt> moved{{2, 7, 0x1E010}, {2, 6, 0x20010}};
    const std::vector<PointerAt> sorted{{2, 6, 0x20010}, {2, 7, 0x1E010}};
    ASSERT_EQ(firstPointers(e, 2), moved);
    e.save();
    EXPECT_EQ(firstPointers(e, 2), sorted);
    EXPECT_FALSE(e.modified());
    EXPECT_EQ(f.item("undo").caption, "&Undo sort map pointers for saving");

    e.menuCommand("redo");
    EXPECT_EQ(firstPointers(e, 2), (std::vector<PointerAt>{{1, 7, 0x1E010}, {2, 6, 0x20010}}));
    e.menuCommand("undo");
    EXPECT_EQ(firstPointers(e, 2), sorted);
    e.menuCommand("undo");
    EXPECT_EQ(firstPointers(e, 2), moved);
    EXPECT_TRUE(e.modified());
    EXPECT_EQ(e.mode(), 1);
    e.menuCommand("undo");
    EXPECT_EQ(firstPointers(e, 2), (std::vector<PointerAt>{{2, 6, 0x1E010}, {2, 6, 0x20010}}));
}

// Saved from a level (the unsaved-edits question of Export patch), the world's sort
// goes back to map pointer editing, where Esc leads.
TEST(SaveHistory, TheWorldsSortSavedFromALevelIsUndoneInMapPointerEditing) {
    EditorFixture f;
    auto& e = f.start();
    e.keyDown(kKeyP, 0);
    for (int i = 0; i < 3; ++i)
        e.keyDown(kKeyPad6, 0);
    e.world().pointerSelection.primary = 1;
    ASSERT_TRUE(f.enterPointer(1, 1));
    f.host.answerWith = shell::Answer::Save;
    e.menuCommand("exportpatch");
    ASSERT_FALSE(e.worldModified());
    e.keyDown(kKeyEsc, 0);
    e.keyDown(kKeyE, 0); // map sprite editing
    e.menuCommand("undo");
    EXPECT_EQ(e.mode(), 1);
    EXPECT_EQ(firstPointers(e, 2), (std::vector<PointerAt>{{2, 7, 0x1E010}, {2, 6, 0x20010}}));
}

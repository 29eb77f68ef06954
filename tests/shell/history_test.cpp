/*
 * Tests the undo history from its smallest part upwards. ByteDiff keeps the bytes that differ
 * between two snapshots and must turn either into the other; a Step adds a label, two places and
 * perhaps a file change; History holds steps within a budget of bytes; Document puts a note in the
 * status bar when old steps are dropped. The larger tests run a real editor through 10,000 moves,
 * then fill a history past its budget with steps of known size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/document.h"
#include "shell/editor_fixture.h"
#include "shell/test_level.h"

using namespace smb3;
using namespace smb3::edit;
using shell::ByteDiff;

namespace {

struct DiffCase {
    const char* name;
    std::vector<uint8_t> before, after;
};

// Bytes 0x10 on, `count` of them, each one more than the last.
std::vector<uint8_t> counting(size_t count, uint8_t first = 0x10) {
    // Values wrap after 0xFF: with the default start, byte 240 is 0x00 again.
    std::vector<uint8_t> v(count);
    for (size_t i = 0; i < count; ++i)
        v[i] = static_cast<uint8_t>(first + i);
    return v;
}

// Works on its own copy, so the caller's base stays unchanged. The new bytes must fit: `at` plus
// their count may not pass the end of v.
std::vector<uint8_t> with(std::vector<uint8_t> v, size_t at, std::vector<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), v.begin() + static_cast<std::ptrdiff_t>(at));
    return v;
}

// Runs of every length and distance the packing writes in one or more bytes, and
// differences that wrap around.
std::vector<DiffCase> diffCases() {
    // Long enough for a run and a gap that each need a count above 127, and the run of 300 one
    // above 255.
    const std::vector<uint8_t> base = counting(600);
    return {
        {"the first byte", base, with(base, 0, {0x99})},
        {"the last byte", base, with(base, 599, {0x00})},
        {"0xFF to 0x00 and 0x00 to 0xFF", with(base, 10, {0xFF, 0x00}),
         with(base, 10, {0x00, 0xFF})},
        {"a run of 300 bytes", base, with(base, 100, counting(300, 0xA0))},
        {"runs 200 apart", base, with(with(base, 5, {1, 2}), 207, {3})},
        {"every sixth byte", base,
         [&] {
             // Changes bytes 2, 8, 14 and so on up to 596: a hundred runs of one byte with five
             // equal bytes between them.
             std::vector<uint8_t> v = base;
             for (size_t i = 2; i < v.size(); i += 6)
                 ++v[i];
             return v;
         }()},
    };
}

} // namespace

TEST(ByteDiff, TakesEveryKindOfChangeBackAndForthExactly) {
    for (const DiffCase& c : diffCases()) {
        const ByteDiff diff(c.before, c.after);
        ASSERT_FALSE(diff.empty()) << c.name;
        // Each direction must also refuse the snapshot from the wrong side: the bytes it would
        // change do not hold the values it expects, so it gives nullopt and not a wrong result.
        EXPECT_EQ(diff.undoneFrom(c.after), c.before) << c.name;
        EXPECT_EQ(diff.redoneFrom(c.before), c.after) << c.name;
        EXPECT_EQ(diff.undoneFrom(c.before), std::nullopt) << c.name;
        EXPECT_EQ(diff.redoneFrom(c.after), std::nullopt) << c.name;
    }
}

TEST(ByteDiff, LooksOnlyAtTheBytesThatDifferAndRefusesASnapshotTooShortForThem) {
    const std::vector<uint8_t> before = counting(40), after = with(before, 30, {0x77});
    const ByteDiff diff(before, after);
    // Byte 3 is not part of the diff, so its new value neither blocks the undo nor gets lost; only
    // byte 30 goes back.
    EXPECT_EQ(diff.undoneFrom(with(after, 3, {0x55})), with(before, 3, {0x55}));
    // Thirty bytes end at index 29, just short of the one byte the diff has to change.
    EXPECT_EQ(diff.undoneFrom(std::vector<uint8_t>(after.begin(), after.begin() + 30)),
              std::nullopt);
    EXPECT_TRUE(ByteDiff(before, before).empty());
    // An empty diff is no failure: it gives the snapshot back as it came.
    EXPECT_EQ(ByteDiff(before, before).undoneFrom(before), before);
}

TEST(History, AStepComesBackWithItsLabelPlacesAndFileChange) {
    // Every number differs between the two places, and some are negative, so a field that is
    // swapped, dropped or stored unsigned makes the comparison fail.
    shell::Place before{2, 240, 12, 0, 0, 254, 3, {}, {}};
    before.selectedWith.set(0).set(255);
    shell::Place after{4, -1, 7, 15, 8, 0, -2, {}, {}};
    after.otherSelectedWith.set(128);
    rom::RomPatch old, written;
    old.put8(0x3C010, 0x11);
    written.put8(0x3C010, 0x22);
    shell::History h;
    // The model's bytes and the file's bytes are kept apart in a step: the diff covers the
    // snapshot, the two patches the image.
    h.push({"edit level header", ByteDiff(counting(8), counting(8, 0x20)), before, after,
            shell::FileChange{shell::FileChange::Kind::Header, old, written}});
    const shell::Step step = h.nextUndo();
    EXPECT_EQ(step.label, "edit level header");
    EXPECT_EQ(step.before, before);
    EXPECT_EQ(step.after, after);
    ASSERT_TRUE(step.file);
    EXPECT_EQ(step.file->kind, shell::FileChange::Kind::Header);
    EXPECT_EQ(step.file->before.writes(), old.writes());
    EXPECT_EQ(step.file->after.writes(), written.writes());
    EXPECT_EQ(step.model.undoneFrom(counting(8, 0x20)), counting(8));
}

namespace {

// The level behind world 1's first pointer with 255 objects of 3 bytes (bank 0, type
// 07), object i at column i and row i % 27, all selected in Object Editing.
struct FullListFixture : test::EditorFixture {
    FullListFixture() {
        // Writes the records straight into the image as row, column and type; bank 0 leaves the
        // first byte's upper bits clear. Object 100 becomes 0x13, 0x64, 0x07, since 100 % 27 is
        // 19.
        for (int i = 0; i < 255; ++i) {
            const size_t at = test::kTestLevelObjects + 3 * static_cast<size_t>(i);
            demo.image.at(at) = static_cast<uint8_t>(i % 27);
            demo.image.at(at + 1) = static_cast<uint8_t>(i);
            demo.image.at(at + 2) = 0x07;
        }
        // Ends the list right after the last record, at offset 765, so that none of the demo's old
        // bytes are read as objects.
        demo.image.at(test::kTestLevelObjects + 3 * 255) = 0xFF;
        // The base constructor has already saved the unchanged demo, so the file is written again
        // before the editor reads it.
        test::writeFile(romPath, demo.image);
        start();
        // Throws because googletest's ASSERT macros can't be used in a constructor.
        if (!enterPointer(1, 0) || editor->level().objects.size() != 255)
            throw std::runtime_error("the level of 255 objects was not entered");
        editor->keyDown(kKeyA, kCtrl);
    }
    // Every object at column i + shift and row i % 27.
    bool objectsShiftedBy(int shift) {
        const auto& objects = editor->level().objects;
        for (int i = 0; i < objects.size(); ++i)
            if (objects[i].column != i + shift || objects[i].row != i % 27)
                return false;
        return true;
    }
};

} // namespace

TEST(History, TenThousandMovesOfA255RecordSelectionAllStayUndoable) {
    FullListFixture f;
    auto& e = *f.editor;
    ASSERT_EQ(e.level().objectSelection.count(), 255);
    constexpr int kMoves = 10000;
    // Right first, then left: object 254 goes to column 255 and back, so no column outgrows its
    // byte and no move is blocked at the left edge.
    for (int i = 0; i < kMoves; ++i)
        e.keyDown(i % 2 == 0 ? kKeyPad6 : kKeyPad4, 0);
    ASSERT_EQ(e.levelHistory().size(), static_cast<size_t>(kMoves));
    EXPECT_LE(e.levelHistory().bytes(), shell::History::kBudgetBytes);

    int undone = 0;
    bool exact = true;
    while (e.levelHistory().canUndo() && exact) {
        e.menuCommand("undo");
        ++undone;
        // The moves end at shift 0, as their number is even, so an odd count of undos must show
        // every object one column to the right. The loop stops at the first difference.
        exact = f.objectsShiftedBy(undone % 2 == 0 ? 0 : 1);
    }
    EXPECT_TRUE(exact) << "undo " << undone << " gave other objects";
    EXPECT_EQ(undone, kMoves);
    EXPECT_TRUE(f.objectsShiftedBy(0));
    EXPECT_FALSE(e.modified());
    // A note here would mean that old steps had been dropped to stay within the budget.
    EXPECT_TRUE(f.host.notes.empty());
}

namespace {

// A step whose dialog wrote `writes` bytes: a few of them fill the budget.
shell::Step bigStep(int writes) {
    rom::RomPatch patch;
    // One write for each offset. The patch is held twice, as before and after, so 10,000 writes
    // count as 20,000 of 16 bytes each.
    for (int i = 0; i < writes; ++i)
        patch.put8(i, 0);
    return {"edit colour palettes", {}, {}, {}, shell::FileChange{{}, patch, patch}};
}

} // namespace

TEST(History, TheStatusBarSaysOnceThatTheOldestStepsAreDroppedForEachHistory) {
    test::RecordingHost host;
    shell::Document doc{host};
    const std::string note =
        "The oldest edits can no longer be undone (the history keeps its newest 2 MiB).";
    // Six steps take 1,920,000 bytes and fit in 2 MiB, which is 2,097,152; the seventh makes
    // 2,240,000. Steps are therefore dropped many times in these twenty pushes, yet the note comes
    // once.
    for (int i = 0; i < 20; ++i)
        doc.pushStep(true, bigStep(10000)); // 10,000 writes hold 320,000 bytes
    EXPECT_LT(doc.worldHistory().size(), 20u);
    EXPECT_LE(doc.worldHistory().bytes(), shell::History::kBudgetBytes);
    EXPECT_EQ(host.notes, std::vector<std::string>{note});

    doc.clearWorldHistory(); // another world: its history may say so again
    for (int i = 0; i < 6; ++i)
        doc.pushStep(true, bigStep(10000));
    // Six steps stay under the budget, so the only note is still the one from before the clearing.
    EXPECT_EQ(host.notes.size(), 1u);
    doc.replaceLastStep(true, bigStep(10000));
    // This push takes the new history past its budget for the first time, which brings the second
    // note.
    doc.pushStep(true, bigStep(10000));
    EXPECT_EQ(host.notes, (std::vector<std::string>{note, note}));
}

/*
 * Checks that what the editor saves is what it reads back, and that a save touches no byte outside
 * the lists it owns. The first test saves worlds and levels without edits and compares the whole
 * image. The other two send random keys from a seeded generator, save, compare the bytes outside
 * the allowed ranges, then load again and compare the result with a copy of the edited state.
 * visitEveryLevel does the walking for the level tests: it enters a level, runs the caller's
 * callback there and leaves again.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "shell/editor_fixture.h"
#include "support/image_bytes.h"

using namespace smb3;
using namespace smb3::edit;
using test::assertUnchangedOutside;
using test::EditorFixture;
using test::Ranges;

namespace {

// The counts are asserted because the loops index both lists by the count of a. A failed assertion
// returns from this helper only, so the caller carries on.
void expectSameLevel(const level::LevelState& a, const level::LevelState& b, const std::string& w) {
    EXPECT_EQ(a.header, b.header) << w;
    ASSERT_EQ(a.objects.size(), b.objects.size()) << w;
    ASSERT_EQ(a.enemies.size(), b.enemies.size()) << w;
    for (int i = 0; i < a.objects.size(); ++i) {
        EXPECT_EQ(a.objects[i].row, b.objects[i].row) << w << " object " << i;
        EXPECT_EQ(a.objects[i].bank, b.objects[i].bank) << w << " object " << i;
        EXPECT_EQ(a.objects[i].column, b.objects[i].column) << w << " object " << i;
        EXPECT_EQ(a.objects[i].type, b.objects[i].type) << w << " object " << i;
        EXPECT_EQ(a.objects[i].hasLength, b.objects[i].hasLength) << w << " object " << i;
        // A length is compared only for objects that have one; the line above has already checked
        // that both sides agree on that.
        if (a.objects[i].hasLength) {
            EXPECT_EQ(a.objects[i].length, b.objects[i].length) << w << " object " << i;
        }
    }
    for (int i = 0; i < a.enemies.size(); ++i) {
        EXPECT_EQ(a.enemies[i].type, b.enemies[i].type) << w << " enemy " << i;
        EXPECT_EQ(a.enemies[i].column, b.enemies[i].column) << w << " enemy " << i;
        EXPECT_EQ(a.enemies[i].row, b.enemies[i].row) << w << " enemy " << i;
    }
}

// A random valid key edit in a level mode: a move, a type change or a length change of
// the selected record, or another selection.
void randomLevelKey(shell::Editor& e, std::mt19937& rng) {
    static const int kKeys[] = {kKeyPad2,   kKeyPad4,        kKeyPad6,        kKeyPad8,
                                kKeyPadAdd, kKeyPadSubtract, kKeyPadMultiply, kKeyPadDivide,
                                kKeyPageUp, kKeyPageDown,    kKeySpace};
    const int key = kKeys[rng() % std::size(kKeys)];
    // The second random number is drawn only for keys from kKeyPadMultiply up, about a third of
    // which get Shift. Reordering the condition would change the whole key sequence that follows
    // from a seed.
    e.keyDown(key, key >= kKeyPadMultiply && rng() % 3 == 0 ? kShift : 0);
}

// P and E are among the keys, so one run wanders between the map's editing modes and its edits
// reach pointers and sprites as well as tiles.
void randomMapKey(shell::Editor& e, std::mt19937& rng) {
    static const int kKeys[] = {kKeyPad2,   kKeyPad4,        kKeyPad6,        kKeyPad8,
                                kKeyPadAdd, kKeyPadSubtract, kKeyPadMultiply, kKeyPadDivide,
                                kKeyUp,     kKeyDown,        kKeyP,           kKeyE};
    const int key = kKeys[rng() % std::size(kKeys)];
    e.keyDown(key, (key == kKeyPadAdd || key == kKeyPad6) && rng() % 3 == 0 ? kShift : 0);
}

// The ranges cover the room of the two lists, not just the records now in them. The 9 header bytes
// and the byte at enemyOfs stay outside, so a save that alters them fails the test.
Ranges levelRanges(const level::LevelState& l) {
    return {{l.headerOfs + 9, l.headerOfs + 9 + l.objects.room},
            {l.enemyOfs + 1, l.enemyOfs + 1 + l.enemies.room}};
}

// The sizes come from the demo's description, not from the editor under test. A map of 2 screens
// gives 2 * 144 = 288 layout bytes, and 10 pointers give 1 + 6 * 10 = 61 bytes.
Ranges worldRanges(const demo::DemoWorld& w) {
    Ranges r{{w.layoutOfs, w.layoutOfs + 144 * w.screens},
             {w.pointerBlockOfs, w.pointerBlockOfs + 1 + 6 * static_cast<int>(w.pointers.size())}};
    // An offset of 0 means no table here; without the check the first 9 bytes of the image would
    // count as allowed to change.
    for (int32_t table : w.spriteTableOfs)
        if (table != 0)
            r.push_back({table, table + 9});
    return r;
}

// Enters the level behind every map pointer of worlds 1-8 and the next area of each,
// calling `visit` inside each; returns the header offsets of the levels visited.
std::set<int32_t> visitEveryLevel(EditorFixture& f, const std::function<void()>& visit) {
    std::set<int32_t> seen;
    for (int w = 1; w <= 8; ++w) {
        const auto& ptrs = f.demo.description.worlds[w - 1].pointers;
        for (size_t i = 0; i < ptrs.size(); ++i) {
            // A negative level must be skipped before the lookup further down, which uses it as an
            // index.
            if (ptrs[i].level < 0 || !f.enterPointer(w, static_cast<int>(i)))
                continue;
            seen.insert(f.editor->level().headerOfs);
            visit();
            if (f.demo.description.levels[ptrs[i].level].nextArea >= 0) {
                f.editor->keyDown(kKeyB, 0);
                seen.insert(f.editor->level().headerOfs);
                visit();
            }
            f.editor->keyDown(kKeyEsc, 0);
        }
    }
    return seen;
}

} // namespace

TEST(RoundTrip, SavingEveryWorldAndLevelWithoutEditsChangesNoByte) {
    EditorFixture f;
    auto& e = f.start();
    const auto before = f.image();
    for (int w = 1; w <= 9; ++w) {
        e.world().curWorld = w;
        ASSERT_TRUE(e.loadWorld());
        e.save();
    }
    const auto seen = visitEveryLevel(f, [&] { e.save(); });
    // Without this count the byte comparison could pass while some levels were never entered. The
    // set holds header offsets, so a level reached by two pointers counts once.
    EXPECT_EQ(seen.size(), f.demo.description.levels.size());
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.image(), before);
}

TEST(RoundTrip, RandomKeyEditsOfEveryLevelChangeOnlyItsListsAndReadBackAsEdited) {
    EditorFixture f;
    auto& e = f.start();
    // The fixed seed gives the same keys on each run, so a failure can be repeated. The generator
    // is shared by all visits, so levels get different keys.
    std::mt19937 rng(1234);
    visitEveryLevel(f, [&] {
        const auto before = f.image();
        for (int k = 0; k < 40; ++k)
            randomLevelKey(e, rng);
        e.save();
        // This has to be a copy, since loadLevel below replaces the state that e.level() gives. It
        // is taken after the save because saving can reorder the enemies.
        const level::LevelState edited = e.level();
        const std::string what = "level at 0x" + std::to_string(edited.headerOfs);
        SCOPED_TRACE(what);
        assertUnchangedOutside(before, f.image(), levelRanges(edited));
        ASSERT_TRUE(e.loadLevel({edited.headerOfs, edited.enemyOfs, edited.objectSet}));
        expectSameLevel(edited, e.level(), what);
    });
    // A random edit may be refused for lack of room, so a last message with that title is
    // accepted.
    EXPECT_TRUE(f.host.messages.empty() || f.host.messages.back().title == "No room");
}

TEST(RoundTrip, RandomKeyEditsOfEveryWorldChangeOnlyItsMapAndReadBackAsEdited) {
    EditorFixture f;
    auto& e = f.start();
    std::mt19937 rng(99);
    for (int w = 1; w <= 9; ++w) {
        SCOPED_TRACE("world " + std::to_string(w));
        e.world().curWorld = w;
        ASSERT_TRUE(e.loadWorld());
        // Taken anew for each world, because the saves of the worlds before it have already
        // changed the image.
        const auto before = f.image();
        for (int k = 0; k < 60; ++k)
            randomMapKey(e, rng);
        e.save();
        worldmap::WorldMap edited = e.world();
        for (auto& row : edited.tiles)
            for (auto& t : row)
                t = t == 0xFF ? 0xFE : t; // a square of FF is written as FE
        assertUnchangedOutside(before, f.image(), worldRanges(f.demo.description.worlds[w - 1]));
        ASSERT_TRUE(e.loadWorld());
        const worldmap::WorldMap& back = e.world();
        // Columns past the map's width are not compared.
        for (int r = 0; r < worldmap::kMapRows; ++r)
            for (int c = 0; c < back.mapWidthColumns(); ++c)
                ASSERT_EQ(back.tiles[r][c], edited.tiles[r][c]) << w << " " << r << " " << c;
        ASSERT_EQ(back.pointers.size(), edited.pointers.size());
        for (int i = 0; i < back.pointers.size(); ++i) {
            EXPECT_EQ(back.pointers[i].row, edited.pointers[i].row) << w << " pointer " << i;
            EXPECT_EQ(back.pointers[i].screenColumn, edited.pointers[i].screenColumn)
                << w << " pointer " << i;
            EXPECT_EQ(back.pointers[i].objectOfs, edited.pointers[i].objectOfs)
                << w << " pointer " << i;
            EXPECT_EQ(back.pointers[i].enemyOfs, edited.pointers[i].enemyOfs)
                << w << " pointer " << i;
        }
        if (w <= 8) {
            EXPECT_EQ(back.sprites, edited.sprites) << w;
        }
    }
}

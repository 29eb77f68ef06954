/*
 * Checks that the content bytes of a level or a world hold what undo needs. Each parameterized
 * case changes one part of a small hand-made model, takes the content before and after, and
 * applies their difference backwards; the model must then equal the one from before. A part left
 * out of the content shows as an empty difference. The last test checks the opposite for
 * selections, which must not reach the content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "shell/history.h"
#include "shell/model_snapshots.h"

using namespace smb3;
using level::LevelState;
using worldmap::WorldMap;

namespace {

// A level of two objects (the second with a length byte) and two enemies.
LevelState smallLevel() {
    // The values are kept apart on purpose, such as header bytes 1 to 9 and rooms of 12 and 10, so
    // that bytes put back in the wrong place show up in the comparison.
    LevelState l;
    l.headerOfs = 0x1F000;
    l.enemyOfs = 0xC100;
    l.objectSet = 1;
    l.header = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    l.objects.push({3, 0, 10, 0x20, 0, false});
    l.objects.push({12, 5, 40, 0x61, 7, true});
    l.objects.room = 12;
    l.enemies.push({0x72, 20, 14});
    l.enemies.push({0x6C, 33, 9});
    l.enemies.room = 10;
    return l;
}

// A world of one screen with two pointers and two sprites.
WorldMap smallWorld() {
    // Row -1 checks that a negative row survives the way through bytes, and x 0x0120 needs more
    // than one byte. The sprites stand in slots 0 and 8, so the slots between them have to come
    // back with their defaults.
    WorldMap m;
    m.curWorld = 2;
    m.tiles[4][6] = 0x45;
    m.maxScroll = 0;
    m.pointers.push({0x1A010, 0x2B020, 3, 1, 0x05, 0});
    m.pointers.push({0x1A110, 0x2B120, -1, 4, 0x1C, 0});
    m.sprites[0] = {0x0040, 0x30, 0x04, 0x11, 0};
    m.sprites[8] = {0x0120, 0x50, 0x07, 0x00, 0};
    return m;
}

// Takes the change back the way undo does: the content before and after as bytes,
// their difference applied backwards to the model after.
template <class Model, class Content, class SetContent>
void expectUndone(Model changed, const Model& before, Content content, SetContent setContent) {
    // The changed model is taken by value because setContent overwrites it below, while the one
    // before stays untouched for the comparison.
    const std::vector<uint8_t> a = content(before), b = content(changed);
    const shell::ByteDiff diff(a, b);
    // Tells a field missing from the content apart from one that is put back wrongly. ASSERT
    // leaves only this helper, which is enough because both tests call it last.
    ASSERT_FALSE(diff.empty()) << "the change is not part of the content";
    // The difference is applied to the bytes after the change, as undo would do. The result can be
    // empty, so it is checked before it is used.
    const auto bytes = diff.undoneFrom(b);
    ASSERT_TRUE(bytes);
    setContent(changed, *bytes);
    // Whole models are compared, so a field that is in the content but that setContent doesn't
    // restore fails here.
    EXPECT_EQ(changed, before);
}

// A case's name for the test list: its field, spaces as underscores.
template <class Info> std::string caseName(const Info& caseInfo) {
    // GoogleTest takes only letters, digits and underscores in these names, so "object list
    // unended" becomes object_list_unended. Names also have to be unique within a suite, so no two
    // of its cases may share a field text.
    std::string name = caseInfo.param.field;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// One edit and the text that names it, both in the test list and in failure output.
struct LevelCase {
    const char* field;
    std::function<void(LevelState&)> change;
};

// GoogleTest finds this function through the namespace of LevelCase, so the two have to stay
// together. Without it a failing case would be printed as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.field;
}

class LevelContentUndo : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelContentUndo, UndoTakesTheChangeBack) {
    const LevelState before = smallLevel();
    LevelState changed = before;
    GetParam().change(changed);
    expectUndone(changed, before, shell::levelContent, shell::setLevelContent);
}

// A change must give something other than smallLevel's value, such as length 7 to 8, or the case
// fails on an empty difference. The count cases make undo bring back a whole record: erase(0) also
// moves the second object up, and that has to be reversed too. "object added" is the other
// direction, where undo has to drop a record. A new field that edits can change needs a case here.
INSTANTIATE_TEST_SUITE_P(
    EveryField, LevelContentUndo,
    testing::Values(LevelCase{"headerOfs", [](LevelState& l) { l.headerOfs = 0x1F200; }},
                    LevelCase{"enemyOfs", [](LevelState& l) { l.enemyOfs = 0xC180; }},
                    LevelCase{"objectSet", [](LevelState& l) { l.objectSet = 3; }},
                    LevelCase{"header byte", [](LevelState& l) { l.header[8] = 0x99; }},
                    LevelCase{"object row", [](LevelState& l) { l.objects[1].row = 13; }},
                    LevelCase{"object bank", [](LevelState& l) { l.objects[1].bank = 6; }},
                    LevelCase{"object column", [](LevelState& l) { l.objects[1].column = 41; }},
                    LevelCase{"object type", [](LevelState& l) { l.objects[1].type = 0x62; }},
                    LevelCase{"object length", [](LevelState& l) { l.objects[1].length = 8; }},
                    LevelCase{"object size", [](LevelState& l) { l.objects[0].hasLength = true; }},
                    LevelCase{"object room", [](LevelState& l) { l.objects.room = 16; }},
                    LevelCase{"object list unended", [](LevelState& l) { l.objects.unended = 1; }},
                    LevelCase{"object count", [](LevelState& l) { l.objects.erase(0); }},
                    LevelCase{"object added", [](LevelState& l) { l.objects.push({}); }},
                    LevelCase{"enemy type", [](LevelState& l) { l.enemies[1].type = 0x6D; }},
                    LevelCase{"enemy column", [](LevelState& l) { l.enemies[1].column = 34; }},
                    LevelCase{"enemy row", [](LevelState& l) { l.enemies[1].row = 10; }},
                    LevelCase{"enemy room", [](LevelState& l) { l.enemies.room = 13; }},
                    LevelCase{"enemy list unended", [](LevelState& l) { l.enemies.unended = 1; }},
                    LevelCase{"enemy count", [](LevelState& l) { l.enemies.erase(1); }}),
    caseName<testing::TestParamInfo<LevelCase>>);

struct WorldCase {
    const char* field;
    std::function<void(WorldMap&)> change;
};

// The same printing hook for world cases; the overload is chosen by the type of the case.
void PrintTo(const WorldCase& c, std::ostream* os) {
    *os << c.field;
}

class WorldContentUndo : public testing::TestWithParam<WorldCase> {};

TEST_P(WorldContentUndo, UndoTakesTheChangeBack) {
    const WorldMap before = smallWorld();
    WorldMap changed = before;
    GetParam().change(changed);
    expectUndone(changed, before, shell::worldContent, shell::setWorldContent);
}

// The tile case changes column 127, far outside the one screen smallWorld describes, so tiles
// beyond the scroll limit are content as well. The x cases test the two bytes apart: 0x0120 to
// 0x0121 changes only the low one, and 0x0120 to 0x0220 only the high one.
INSTANTIATE_TEST_SUITE_P(
    EveryField, WorldContentUndo,
    testing::Values(
        WorldCase{"tile", [](WorldMap& m) { m.tiles[8][127] = 0x12; }},
        WorldCase{"scroll limit", [](WorldMap& m) { m.maxScroll = 16; }},
        WorldCase{"pointer row", [](WorldMap& m) { m.pointers[1].row = -2; }},
        WorldCase{"pointer objectSet", [](WorldMap& m) { m.pointers[1].objectSet = 5; }},
        WorldCase{"pointer screenColumn", [](WorldMap& m) { m.pointers[1].screenColumn = 0x1D; }},
        WorldCase{"pointer enemyOfs", [](WorldMap& m) { m.pointers[1].enemyOfs = 0x1A111; }},
        WorldCase{"pointer objectOfs", [](WorldMap& m) { m.pointers[1].objectOfs = 0x2B121; }},
        WorldCase{"pointer count", [](WorldMap& m) { m.pointers.erase(0); }},
        WorldCase{"sprite y", [](WorldMap& m) { m.sprites[8].yPixels = 0x60; }},
        WorldCase{"sprite x", [](WorldMap& m) { m.sprites[8].xPixels = 0x0121; }},
        WorldCase{"sprite x high byte", [](WorldMap& m) { m.sprites[8].xPixels = 0x0220; }},
        WorldCase{"sprite type", [](WorldMap& m) { m.sprites[8].type = 0x08; }},
        WorldCase{"sprite item", [](WorldMap& m) { m.sprites[8].item = 0x01; }}),
    caseName<testing::TestParamInfo<WorldCase>>);

// The selections are no edit: the content bytes stay the same. (The view's scroll and
// the picture table's set are the window's, outside the models altogether.)
TEST(ContentSnapshot, SelectionsAreNotContent) {
    const std::vector<std::function<void(LevelState&)>> levelChanges = {
        [](LevelState& l) { l.objectSelection.primary = 1; },
        [](LevelState& l) { l.enemySelection.primary = 1; },
    };
    // Every change starts from a fresh model, so each selection is tested alone. The index goes
    // into the message because a std::function has no name to print.
    for (size_t k = 0; k < levelChanges.size(); ++k) {
        LevelState l = smallLevel();
        levelChanges[k](l);
        EXPECT_EQ(shell::levelContent(l), shell::levelContent(smallLevel()))
            << "level change " << k;
    }
    const std::vector<std::function<void(WorldMap&)>> worldChanges = {
        [](WorldMap& m) { m.pointerSelection.primary = 1; },
        [](WorldMap& m) { m.spriteSelection.primary = 8; },
    };
    for (size_t k = 0; k < worldChanges.size(); ++k) {
        WorldMap m = smallWorld();
        worldChanges[k](m);
        EXPECT_EQ(shell::worldContent(m), shell::worldContent(smallWorld()))
            << "world change " << k;
    }
}

} // namespace

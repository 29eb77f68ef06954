#include "level/enemy_names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace smb3::level {
namespace {

EnemyNames builtNames() {
    EnemyNames names;
    initEnemyNames(names);
    return names;
}

TEST(EnemyNames, NameEveryTypeByte) {
    const EnemyNames names = builtNames();
    struct Case {
        int type;
        const char* name;
    };
    const Case cases[] = {
        {0x00, "Nothing (?)"},
        {0x01, "Weird thing, can slip on"},
        {0x0D, "Mushroom"},
        {0x1C, "Mushroom"},
        {0x3B, "Surface cheep-cheep (swims on surface"},
        {0x5D, "Tornado"},
        {0x94, "Giant [?] block with 3 1-UPs"},
        {0xC4, "Bullet shoots (up-left)"},
        {0xC8, "Bullet shoots (up-left)"},
        {0xD5, "'The King has been transformed!' message"},
        {0xD6, "Sets item for treasure chest"},
        {0xD7, "??? (may crash game)"},
        {0xFE, "??? (may crash game)"},
        {0xFF, "Ends enemy data"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names[c.type], c.name) << "enemy type 0x" << std::hex << c.type;
}

TEST(EnemyNames, GiveTheFortyTypesFromD7ToFeTheCrashWarningAndNoOthers) {
    const EnemyNames names = builtNames();
    // 0xFE - 0xD7 + 1 = 40. The loop below finds the text at all 40 places of the range, so this
    // total leaves none for a type outside it.
    EXPECT_EQ(std::count(names.begin(), names.end(), "??? (may crash game)"), 40);
    for (int type = 0xD7; type <= 0xFE; ++type)
        EXPECT_EQ(names[type], "??? (may crash game)") << "enemy type 0x" << std::hex << type;
}

TEST(EnemyNames, LeaveNoTypeWithoutAText) {
    const EnemyNames names = builtNames();
    for (int type = 0; type < 256; ++type)
        EXPECT_FALSE(names[type].empty()) << "enemy type 0x" << std::hex << type;
    // A type whose own name gave way to this placeholder would still have a text, but would raise
    // the count.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Nothing (?)"), 16);
}

} // namespace
} // namespace smb3::level

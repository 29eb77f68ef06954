// A level whose list has no end byte in the image: export refuses it as import does.
#include <gtest/gtest.h>

#include <string>

#include "text_fixture.h"

namespace smb3::textio::test {
namespace {

// A level text naming `address`, with empty lists.
std::string emptyLevelText(const std::string& objectOfs, const std::string& enemyOfs,
                           const std::string& set) {
    return "{\"objectOffset\": \"" + objectOfs + "\", \"enemyOffset\": \"" + enemyOfs +
           "\", \"objectSet\": \"" + set +
           "\", \"header\": [\"0x00\", \"0x00\", \"0x00\", \"0x00\", \"0x00\", \"0x00\", "
           "\"0x00\", \"0x00\", \"0x00\"], \"headerText\": \"\", \"objects\": [], "
           "\"enemies\": []}";
}

struct UnendedCase {
    level::LevelAddress address;
    const char* objectOfs;
    const char* enemyOfs;
    const char* set;
    const char* exportError;
    const char* importError;
};

// A level of object set 0 at the start of its bank (0x18010, zeros in the demo) reads
// 255 object records of zeros; the enemy block at 0x10 in a set-1 level reads 255
// enemies of zeros.
const UnendedCase kUnended[] = {
    {{0x18010, 0x10, 0},
     "0x18010",
     "0x00010",
     "0x0",
     "the level's object list has no end byte in the image, so its text could not be imported",
     "objects: the level's object list has no end byte in the image"},
    {{0x1E010, 0x10, 1},
     "0x1E010",
     "0x00010",
     "0x1",
     "the level's enemy list has no end byte in the image, so its text could not be imported",
     "enemies: the level's enemy list has no end byte in the image"},
};

TEST(UnendedList, ExportRefusesWhatImportRefusesNamingTheList) {
    for (const UnendedCase& c : kUnended) {
        SCOPED_TRACE(c.objectOfs);
        TextFixture f;
        const auto before = f.image();
        auto file = f.open();
        std::string error;
        EXPECT_FALSE(exportLevel(file, c.address, f.fourByteTable, error));
        EXPECT_EQ(error, c.exportError);
        EXPECT_EQ(f.import(emptyLevelText(c.objectOfs, c.enemyOfs, c.set)), c.importError);
        EXPECT_EQ(f.image(), before);
    }
}

} // namespace
} // namespace smb3::textio::test

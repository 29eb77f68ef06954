/*
 * Passes scripts through confineWrites with "/s" as the folder and compares the whole result:
 * screenshot paths become shot.png or shot.ppm in that folder, some other commands turn into
 * comment lines, and the remaining lines keep their text.
 */
#include "confined_script.h"

#include <gtest/gtest.h>

using smb3::fuzz::confineWrites;

namespace {

// Strings rather than char pointers, because one script has a zero byte inside its 16 characters
// and a pointer would end there.
struct ConfineCase {
    std::string script, confined;
};

// The scratch folder is "/s".
const ConfineCase kCases[] = {
    {"shot /etc/view.png", "shot /s/shot.png"},
    {"shot ../view.ppm", "shot /s/shot.ppm"},
    {"  tool \t shot  ../../tool.png  ", "tool shot /s/shot.png"},
    {"dialog shot pals0 /tmp/p.ppm", "dialog shot pals0 /s/shot.ppm"},
    {"dialog shot start", "dialog shot /s/shot.png"},
    {std::string("shot /etc/x\0.ppm", 16), "shot /s/shot.ppm"},
    {"shot a.png\r\nkey 80\r\n", "shot /s/shot.png\nkey 80\r\n"},
    {"key 80\nshot\ndialog shot\n# shot x.png\n", "key 80\nshot\ndialog shot\n# shot x.png\n"},
    {"print shot x.png", "print shot x.png"},
    {"file /etc/passwd", "# file /etc/passwd"},
    {"menu emulatorcmd\nmenu  exportpatch\nmenu testemu",
     "# menu emulatorcmd\n# menu  exportpatch\nmenu testemu"},
};

TEST(ConfineWrites, MovesTheFileOfEveryWritingCommandIntoTheFolderAndLeavesOtherLines) {
    for (const ConfineCase& c : kCases)
        EXPECT_EQ(confineWrites(c.script, "/s"), c.confined) << c.script;
}

} // namespace

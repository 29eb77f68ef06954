/*
 * Checks that a write that is refused or fails is told to the user and makes the replay end with
 * status 1. One test edits an image that fails the file check, the other gives the settings a
 * place where no file can be made. The texts are compared in full on both streams, so a changed
 * wording fails here.
 */
#include <gtest/gtest.h>

#include "replay_fixture.h"
#include "support/scoped_env.h"

using namespace smb3;

namespace {

// The replay fixture on the demo image without "NES" 0x1A, which fails the file check.
struct HeaderlessReplay : test::ReplayFixture {
    std::vector<uint8_t> headerless = demoImage;
    // The base constructor has already written the intact image, so the changed copy must go over
    // it before a script runs.
    HeaderlessReplay() {
        for (size_t k = 0; k < 4; ++k)
            headerless[k] = 0;
        test::writeFile(rom, headerless);
    }
    std::string check() const {
        return "File '" + rom +
               "' does not look like a Super Mario Bros. 3 image: it has no iNES header (\"NES\" "
               "0x1A).";
    }
};

} // namespace

TEST(RefusalReplay, SaveIntoAnUnexpectedImageIsAskedCancelledByDefaultAndWrittenAfterWrite) {
    HeaderlessReplay f;
    // No answer is waiting when Save asks, so it takes cancel; discard comes later and goes to the
    // question about unsaved edits at the end.
    EXPECT_EQ(f.run("key 107\nmenu MSave\nanswer discard\n"), 1);
    const std::string question = "question: Write to an unexpected image? | " + f.check() +
                                 " Its bytes may not stand where the editor writes them. Write "
                                 "to it anyway?\n";
    EXPECT_EQ(f.out, "message: Unexpected image | " + f.check() + "\n" + question +
                         "answer: cancel\n"
                         "question: Unsaved edits | Save changes to World 1?\n"
                         "answer: discard\n");
    EXPECT_EQ(f.err, "smb3cli replay: " + f.check() + "\nsmb3cli replay: 1 write was refused\n");
    EXPECT_TRUE(test::readFile(f.rom) == f.headerless);

    EXPECT_EQ(f.run("answer write\nkey 107\nmenu MSave\nkey 107\nmenu MSave\n"), 0) << f.err;
    EXPECT_NE(f.out.find(question + "answer: write\n"), std::string::npos) << f.out;
    // The search starts at the one answer, so a question at the second Save, or about unsaved
    // edits at the end, would be found.
    EXPECT_EQ(f.out.find("question: ", f.out.find("answer: write")), std::string::npos)
        << "asked once for the image: " << f.out;
    EXPECT_FALSE(test::readFile(f.rom) == f.headerless);
}

TEST(RefusalReplay, SettingsThatCantBeWrittenOnCloseAreSaidAndFailTheReplay) {
    test::ReplayFixture f;
    test::writeFile(f.dir.file("a-file"), {1});
    // A regular file stands where a folder is needed, so nothing can be created under it. This
    // must follow the fixture, which sets the same variable.
    const test::VariableFor config{"XDG_CONFIG_HOME", f.dir.file("a-file")};
    EXPECT_EQ(f.run("close\n"), 1);
    const std::string says = "The settings could not be written to '" + f.dir.file("a-file") +
                             "/Tarnek.ini': creating a temporary file beside it failed: Not a "
                             "directory. The settings file was left as it was; the options of "
                             "this session are lost.";
    EXPECT_EQ(f.out, "message: Can't write the settings! | " + says + "\n");
    EXPECT_EQ(f.err, "smb3cli replay: " + says + "\nsmb3cli replay: 1 write was refused\n");
}

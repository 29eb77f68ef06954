/*
 * Checks the marks that declare byte ranges of a ROM image free, from the set in memory to the
 * file that stores them. FreeMarks keeps the ranges sorted, merged and split at bank ends;
 * freeFileText and parseFreeFile turn them into JSON and back; editFreeMarks reads that file,
 * checks a change against the known data and writes the result. The later tests go through real
 * files in a temporary directory and compare the text on disk, so a refused or failed edit can be
 * shown to leave it untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "space/free_edits.h"
#include "space/free_marks.h"
#include "space_fixture.h"
#include "support/failing_file_ops.h"
#include "support/temp_file.h"

namespace smb3::space {
namespace {

using Ranges = std::vector<ByteRange>;

// Marks given, a change, the marks after it.
struct MarkCase {
    const char* what;
    Ranges before;
    bool add;
    // Both ends belong to the range: {0x100, 0x1FF} is 256 bytes, and a range from 0x200 touches
    // it.
    ByteRange change;
    Ranges after;
};

TEST(FreeMarks, MarksMergeWhereTheyOverlapOrTouchAndSplitWhereARemovalFallsInside) {
    // Removing 0x140-0x14F from 0x100-0x1FF leaves two marks, ending at 0x13F and starting again
    // at 0x150. Removing may also reach past a mark or over a gap; only the marked bytes are
    // affected.
    const MarkCase cases[] = {
        {"apart", {{0x100, 0x1FF}}, true, {0x300, 0x3FF}, {{0x100, 0x1FF}, {0x300, 0x3FF}}},
        {"touching after", {{0x100, 0x1FF}}, true, {0x200, 0x2FF}, {{0x100, 0x2FF}}},
        {"touching before", {{0x100, 0x1FF}}, true, {0x80, 0xFF}, {{0x80, 0x1FF}}},
        {"bridging two", {{0x100, 0x1FF}, {0x300, 0x3FF}}, true, {0x180, 0x320}, {{0x100, 0x3FF}}},
        {"inside one", {{0x100, 0x1FF}}, true, {0x120, 0x130}, {{0x100, 0x1FF}}},
        {"split", {{0x100, 0x1FF}}, false, {0x140, 0x14F}, {{0x100, 0x13F}, {0x150, 0x1FF}}},
        {"front cut", {{0x100, 0x1FF}}, false, {0x80, 0x10F}, {{0x110, 0x1FF}}},
        {"back cut", {{0x100, 0x1FF}}, false, {0x1F0, 0x2FF}, {{0x100, 0x1EF}}},
        {"across two",
         {{0x100, 0x1FF}, {0x300, 0x3FF}},
         false,
         {0x1F0, 0x30F},
         {{0x100, 0x1EF}, {0x310, 0x3FF}}},
        {"whole", {{0x100, 0x1FF}, {0x300, 0x3FF}}, false, {0x100, 0x1FF}, {{0x300, 0x3FF}}},
        {"one byte", {{0x100, 0x100}}, false, {0x100, 0x100}, {}},
        // Bank 14 ends at 0x1E00F, bank 15 at 0x2000F: a mark never spans a bank's end.
        {"touching at a bank's end",
         {{0x1E000, 0x1E00F}},
         true,
         {0x1E010, 0x1E0FF},
         {{0x1E000, 0x1E00F}, {0x1E010, 0x1E0FF}}},
        {"across a bank's end",
         {{0x1FF00, 0x1FFFF}},
         true,
         {0x1FFF0, 0x200FF},
         {{0x1FF00, 0x2000F}, {0x20010, 0x200FF}}},
        {"within the bank after",
         {{0x20010, 0x2001F}},
         true,
         {0x20020, 0x2002F},
         {{0x20010, 0x2002F}}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        FreeMarks marks(c.before);
        if (c.add)
            marks.add(c.change);
        else
            marks.remove(c.change);
        EXPECT_EQ(marks.ranges(), c.after);
    }
    // The constructor puts ranges given out of order in sequence and merges them, here where both
    // hold 0x300.
    EXPECT_EQ(FreeMarks({{0x300, 0x3FF}, {0x100, 0x300}}).ranges(), (Ranges{{0x100, 0x3FF}}));
    // A hand-written mark over three banks and into the iNES header.
    EXPECT_EQ(FreeMarks({{0x8, 0x4100}}).ranges(),
              (Ranges{{0x8, 0xF}, {0x10, 0x200F}, {0x2010, 0x400F}, {0x4010, 0x4100}}));
}

TEST(FreeFile, IsWrittenOneMarkALineAndReadBack) {
    // Given highest first, so the text below also shows that the marks are written in rising
    // order.
    const FreeMarks marks({{0x1F000, 0x1F0FF}, {0xC2AF, 0xE00F}});
    const std::string text = freeFileText(marks);
    EXPECT_EQ(text, "{\"free\": [\n"
                    "  {\"from\": \"0xC2AF\", \"to\": \"0xE00F\"},\n"
                    "  {\"from\": \"0x1F000\", \"to\": \"0x1F0FF\"}\n"
                    "]}\n");
    const FreeFileRead read = parseFreeFile(text);
    EXPECT_TRUE(read.sound()) << read.fault;
    EXPECT_EQ(read.marks, marks);
    EXPECT_EQ(freeFileText(FreeMarks()), "{\"free\": []}\n");
    // Hand-written files may give plain numbers and overlapping marks.
    EXPECT_EQ(
        parseFreeFile(R"({"free": [{"to": 300, "from": 256}, {"from": "0x12C", "to": "0x200"}]})")
            .marks.ranges(),
        (Ranges{{0x100, 0x200}}));
}

TEST(FreeFile, AFileThatIsNotSuchJsonGivesItsFirstFaultAndNoMarks) {
    // Each text goes with the start of its fault, which names the place by its path in the JSON:
    // free[1].from is the field of the second entry.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"free\": [", "line 1, column 11: "},
        {"[]", "the file: an object { ... } should be here"},
        {"{\"frees\": []}", "frees: no such field here"},
        {"{\"free\": {}}", "free: a list [ ... ] should be here"},
        {"{\"free\": [{\"from\": \"0x10\"}]}", "free[0].to: missing"},
        {"{\"free\": [{\"from\": \"0x10\", \"to\": \"0x20\", \"size\": 16}]}",
         "free[0].size: no such field here"},
        {"{\"free\": [{\"from\": \"0x10\", \"to\": \"0x20\"}, {\"from\": \"1F\", \"to\": "
         "\"0x20\"}]}",
         "free[1].from: \"1F\" is no hex number like \"0x1F\""},
        {"{\"free\": [{\"from\": \"0x30\", \"to\": \"0x20\"}]}",
         "free[0]: from 0x30 is after to 0x20"},
        {"{\"free\": [{\"from\": -1, \"to\": 2}]}", "free[0].from: -1 is not between 0 and"},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        const FreeFileRead read = parseFreeFile(text);
        // Compares the beginning only, since the JSON parser's wording and the upper limit of a
        // number follow it.
        EXPECT_EQ(read.fault.rfind(fault, 0), 0u) << read.fault;
        // Holds even when entries before the fault are good, as with 0x10-0x20 ahead of "1F": a
        // file is taken whole or not at all.
        EXPECT_TRUE(read.marks.empty());
    }
}

// gtest builds a new object of this class for each test, so no test sees the marks of another. The
// members are initialized in the order they are declared, and later ones use earlier ones:
// freeFile needs image, image needs dir, and known needs demo.
class FreeEdits : public ::testing::Test {
protected:
    test::TempDir dir;
    // Serves as a path only: the tests write no image there, and edit passes the size as a number.
    std::string image = dir.file("hack.nes");
    std::string freeFile = freeFilePath(image);
    fixture::TestImage demo;
    // The lambda sets world 1's pointers in demo before it asks for the lists, so demo has to be
    // declared above. The overlap cases further down name data found through this pointer and its
    // next area.
    KnownLists known = [this] {
        demo.setPointers(1, {fixture::kPlain3}); // and its next area, Underground 2
        return demo.known();
    }();
    rom::FileOps system;

    FreeEditOutcome edit(FreeEdit e, const Ranges& ranges, rom::FileOps& ops) {
        // 393232 is 0x60010 bytes, so the last valid offset is 0x6000F, the one the refusal text
        // gives.
        return editFreeMarks({image, 393232, known, ops}, e, ranges);
    }
    FreeEditOutcome edit(FreeEdit e, const Ranges& ranges) { return edit(e, ranges, system); }
    // Reads from disk, so the tests see what was really stored and not just the marks an edit
    // returns.
    std::string fileText() const {
        const auto bytes = test::readFile(freeFile);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(FreeEdits, MarkingWritesTheWholeFileAndUnmarkingSplitsAMark) {
    FreeEditOutcome out = edit(FreeEdit::Mark, {{0x1F000, 0x1F0FF}});
    EXPECT_EQ(out.result, FreeEditOutcome::Result::Done);
    EXPECT_EQ(out.text, "Marked 0x1F000-0x1F0FF free (256 bytes)");
    EXPECT_EQ(fileText(), "{\"free\": [\n  {\"from\": \"0x1F000\", \"to\": \"0x1F0FF\"}\n]}\n");
    out = edit(FreeEdit::Mark, {{0x1F100, 0x1F1FF}});
    EXPECT_EQ(out.marks.ranges(), (Ranges{{0x1F000, 0x1F1FF}}));
    // Cuts the middle out of the joined mark 0x1F000-0x1F1FF: what is left ends at 0x1F07F and
    // starts again at 0x1F180.
    out = edit(FreeEdit::Unmark, {{0x1F080, 0x1F17F}});
    EXPECT_EQ(out.text, "Unmarked 0x1F080-0x1F17F");
    EXPECT_EQ(fileText(), "{\"free\": [\n  {\"from\": \"0x1F000\", \"to\": \"0x1F07F\"},\n"
                          "  {\"from\": \"0x1F180\", \"to\": \"0x1F1FF\"}\n]}\n");
    // Nothing is marked there, which is told apart from a change made and from a refusal.
    EXPECT_EQ(edit(FreeEdit::Unmark, {{0x30000, 0x30010}}).result,
              FreeEditOutcome::Result::Unchanged);
}

TEST_F(FreeEdits, MarkingRefusesEachFaultNamingItAndLeavesTheFileAsItWas) {
    // Gives the file some content first, so that the comparisons below would notice a lost or
    // altered mark.
    edit(FreeEdit::Mark, {{0x1F000, 0x1F0FF}});
    const std::string before = fileText();
    // An edit is stricter than FreeMarks: a range across a bank's end is refused here, while the
    // class splits it. One shared byte is enough for an overlap, as with 0xC2A4, the last byte of
    // the range and the first of the enemies.
    const std::pair<ByteRange, const char*> cases[] = {
        {{0x1F200, 0x1F1FF}, "the start 0x1F200 is after the end 0x1F1FF"},
        {{0x60000, 0x60010}, "0x60000-0x60010 lies outside the file (0x0-0x6000F)"},
        {{0x8, 0x20}, "0x8-0x20 reaches into the iNES header, which is in no bank"},
        {{0x1E000, 0x1E100}, "0x1E000-0x1E100 crosses the end of bank 0x1C010-0x1E00F"},
        {{0x1E1B0, 0x1E1FF},
         "0x1E1B0-0x1E1FF overlaps objects at 0x1E16C-0x1E1BA (world 1 pointer 0)"},
        {{0xC2A0, 0xC2A4},
         "0xC2A0-0xC2A4 overlaps enemies at 0xC2A4-0xC2AE (next area of 0x1E16C)"},
    };
    for (const auto& [range, why] : cases) {
        SCOPED_TRACE(why);
        const FreeEditOutcome out = edit(FreeEdit::Mark, {range});
        EXPECT_EQ(out.result, FreeEditOutcome::Result::Refused);
        EXPECT_EQ(out.text, why);
        EXPECT_EQ(fileText(), before);
    }
    // Of several ranges, one refused writes none of them.
    EXPECT_FALSE(edit(FreeEdit::Mark, {{0x1F200, 0x1F2FF}, {0x1E1B0, 0x1E1FF}}).ok());
    // The first range has no fault of its own, so its absence shows that all ranges are checked
    // before anything is written.
    EXPECT_EQ(fileText(), before);
}

TEST_F(FreeEdits, AMalformedFileIsNeverOverwritten) {
    const std::string bad = "{\"free\": [{\"from\": \"0x1F000\"}]}";
    test::writeFile(freeFile, std::vector<uint8_t>(bad.begin(), bad.end()));
    // Unmarking is refused too, because either edit would have to replace a file whose marks could
    // not be read.
    for (const FreeEdit e : {FreeEdit::Mark, FreeEdit::Unmark}) {
        const FreeEditOutcome out = edit(e, {{0x1F000, 0x1F0FF}});
        EXPECT_EQ(out.result, FreeEditOutcome::Result::Refused);
        EXPECT_EQ(out.text,
                  "File '" + freeFile + "': free[0].to: missing; the file was left as it is");
        EXPECT_EQ(fileText(), bad);
    }
}

TEST_F(FreeEdits, AWriteThatFailsLeavesTheOldFileWhole) {
    edit(FreeEdit::Mark, {{0x1F000, 0x1F0FF}});
    const std::string before = fileText();
    // Stands in for the system's file operations and fails at the write step, after the range
    // itself has been accepted; hence the result is Failed and not Refused.
    test::FailingFileOps full(test::FailingFileOps::Step::Write);
    const FreeEditOutcome out = edit(FreeEdit::Mark, {{0x1F200, 0x1F2FF}}, full);
    EXPECT_EQ(out.result, FreeEditOutcome::Result::Failed);
    EXPECT_EQ(out.text.rfind("File '" + freeFile + "' could not be written: ", 0), 0u) << out.text;
    // The system's reason has to reach the user; the text between it and the fixed beginning is
    // left open.
    EXPECT_NE(out.text.find("No space left on device"), std::string::npos) << out.text;
    EXPECT_EQ(fileText(), before);
}

} // namespace
} // namespace smb3::space

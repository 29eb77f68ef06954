#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rom/file_ops.h"
#include "space/byte_range.h"
#include "space/free_marks.h"
#include "space/known_lists.h"

namespace smb3::space {

// Why a range may not be marked free, in one line; "" when it may. Refused: a start
// after the end, a range outside the file or in its iNES header, one across a bank's
// end, one that holds a byte of a known list (named).
std::string markRefusal(const ByteRange& r, int64_t imageSize, const KnownLists& known);

enum class FreeEdit { Mark, Unmark };

// What became of a change to the free-space file.
struct FreeEditOutcome {
    enum class Result { Done, Unchanged, Refused, Failed };
    Result result = Result::Unchanged;
    // "Marked 0x1F000-0x1F0FF free (256 bytes)", or why nothing was written.
    std::string text;
    FreeMarks marks; // as the file holds them afterwards

    bool ok() const { return result == Result::Done || result == Result::Unchanged; }
};

// The image and its file: what a change to its free marks is checked against.
struct FreeEditTarget {
    std::string imagePath;
    int64_t imageSize = 0;
    const KnownLists& known;
    rom::FileOps& ops;
};

// Marks or unmarks every range of `ranges` in the image's free-space file, written
// whole once, or nothing at all: a file that is not such JSON is never overwritten,
// marking refuses what markRefusal refuses, and unmarking a start after its end.
FreeEditOutcome editFreeMarks(const FreeEditTarget& target, FreeEdit edit,
                              const std::vector<ByteRange>& ranges);

} // namespace smb3::space

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rom/file_ops.h"
#include "space/byte_range.h"

namespace smb3::space {

// The user's statement of which bytes of the image the game does not use: ranges of
// file offsets in offset order, kept merged within each bank (marks that overlap or
// touch are one) and apart across a bank's end (a mark there is two).
class FreeMarks {
public:
    FreeMarks() = default;
    explicit FreeMarks(std::vector<ByteRange> ranges)
        : m_ranges(mergedInBanks(std::move(ranges))) {}

    const RangeSet& ranges() const { return m_ranges; }
    bool empty() const { return m_ranges.empty(); }
    // Marks `r`, merging it with the marks it overlaps or touches.
    void add(const ByteRange& r);
    // Unmarks `r`, splitting a mark where `r` lies inside it.
    void remove(const ByteRange& r);

    bool operator==(const FreeMarks&) const = default;

private:
    static RangeSet mergedInBanks(std::vector<ByteRange> ranges);

    RangeSet m_ranges;
};

// The free-space file beside an image: its name with ".free.json" added.
std::string freeFilePath(const std::string& imagePath);

// The text of a free-space file: {"free": [{"from": "0x1F000", "to": "0x1F0FF"}]}, one
// mark a line, offsets inclusive in hex.
std::string freeFileText(const FreeMarks& marks);

// The marks of a free-space file's text; `fault` names the first fault as import names
// fields ("free[2].to: missing"), and the marks are then empty.
struct FreeFileRead {
    FreeMarks marks;
    std::string fault; // empty when the text is sound

    bool sound() const { return fault.empty(); }
};
FreeFileRead parseFreeFile(const std::string& text);

// Reads the free-space file at `path`: no file is no marks; a file that can't be read
// or is not such JSON gives its fault, beginning "File 'PATH'".
FreeFileRead readFreeFile(const std::string& path, rom::FileOps& ops);

// Writes the file whole or not at all; the reason when it could not be written.
std::optional<std::string> writeFreeFile(const std::string& path, const FreeMarks& marks,
                                         rom::FileOps& ops);

} // namespace smb3::space

/*
 * Keeps the user's free marks in one normal form and carries them to and from a small JSON file.
 * Text read in passes through field checks into byte ranges, and the FreeMarks constructor then
 * merges them and cuts them at bank ends, so a file edited by hand may list marks in any order.
 * Writing goes the other way, from the merged ranges to text to a replaced file.
 */
#include "space/free_marks.h"

#include <fcntl.h>

#include <cerrno>

#include "rom/hex.h"
#include "rom/rom_file.h"
#include "rom/safe_write.h"
#include "textio/json_value.h"
#include "textio/text_fields.h"

namespace smb3::space {

// Merges first and cuts afterwards, since merging would join the parts on either side of a bank's
// end again. Ranges must have first <= last: the loop only moves `first` upward, so it can't meet
// a `last` in a lower bank. readMark and editFreeMarks refuse such ranges beforehand.
RangeSet FreeMarks::mergedInBanks(std::vector<ByteRange> ranges) {
    RangeSet out;
    for (ByteRange r : merged(std::move(ranges))) {
        // A list never crosses a bank's end, so neither does a free part.
        while (bankOf(r.first) != bankOf(r.last)) {
            // The iNES header counts as a stretch of its own. 0x0-0x2020 is cut into 0x0-0xF,
            // 0x10-0x200F and 0x2010-0x2020.
            const int32_t bankEnd =
                bankOf(r.first) ? bankRange(*bankOf(r.first)).last : rom::kInesHeaderBytes - 1;
            out.push_back({r.first, bankEnd});
            r.first = bankEnd + 1;
        }
        out.push_back(r);
    }
    return out;
}

void FreeMarks::add(const ByteRange& r) {
    // The whole set is merged anew, as `r` may close the gap between two marks.
    RangeSet all = m_ranges;
    all.push_back(r);
    m_ranges = mergedInBanks(std::move(all));
}

void FreeMarks::remove(const ByteRange& r) {
    // Needs no new merge or cut: taking bytes away can't make marks touch or cross a bank's end.
    m_ranges = without(m_ranges, {r});
}

std::string freeFilePath(const std::string& imagePath) {
    return imagePath + ".free.json";
}

std::string freeFileText(const FreeMarks& marks) {
    if (marks.empty())
        return "{\"free\": []}\n";
    std::string out = "{\"free\": [\n";
    const RangeSet& r = marks.ranges();
    // The comma follows each mark but the last, because JSON allows none before the closing
    // bracket.
    for (size_t i = 0; i < r.size(); ++i)
        out += "  {\"from\": \"" + rom::hexText(r[i].first, 1) + "\", \"to\": \"" +
               rom::hexText(r[i].last, 1) + "\"}" + (i + 1 < r.size() ? ",\n" : "\n");
    return out + "]}\n";
}

namespace {

// No offset of a file the editor reads lies beyond this.
constexpr int64_t kLastOffset = rom::kMaxReadSize - 1;

// One mark {"from": ..., "to": ...} at `path`; false with `error` set.
bool readMark(const textio::JsonValue& v, const std::string& path, std::string& error,
              std::vector<ByteRange>& out) {
    textio::FieldReader mark(v, path, error);
    int64_t from = 0, to = 0;
    // The upper limit is checked while the values are 64-bit, before they are narrowed below.
    if (!mark.isObjectOf({"from", "to"}) || !mark.number("from", 0, kLastOffset, from) ||
        !mark.number("to", 0, kLastOffset, to))
        return false;
    // Equal offsets pass, as they mark a single byte.
    if (from > to)
        return mark.fail(path,
                         "from " + rom::hexText(from, 1) + " is after to " + rom::hexText(to, 1));
    out.push_back({static_cast<int32_t>(from), static_cast<int32_t>(to)});
    return true;
}

} // namespace

FreeFileRead parseFreeFile(const std::string& text) {
    std::string error;
    const auto doc = textio::parseJson(text, &error);
    if (!doc)
        return {{}, error};
    textio::FieldReader top(*doc, "", error);
    const textio::JsonValue* list = top.isObjectOf({"free"}) ? top.array("free", -1) : nullptr;
    if (!list)
        return {{}, error};
    std::vector<ByteRange> ranges;
    // One bad mark drops the whole list, so a later write can't silently lose the marks that
    // failed to parse.
    for (size_t i = 0; i < list->items.size(); ++i)
        if (!readMark(list->items[i], top.pathOf("free", i), error, ranges))
            return {{}, error};
    return {FreeMarks(std::move(ranges)), ""};
}

FreeFileRead readFreeFile(const std::string& path, rom::FileOps& ops) {
    // Opened only to tell a missing file from other failures. O_NONBLOCK keeps the open from
    // waiting for a writer if the path is a named pipe.
    const int fd = ops.open(path.c_str(), O_RDONLY | O_NONBLOCK, 0);
    // errno has to be tested before another call can change it. Other open errors go on to the
    // read below, which supplies the text of the fault.
    if (fd < 0 && errno == ENOENT)
        return {}; // no file: nothing is marked
    if (fd >= 0)
        ops.close(fd);
    rom::RomError error;
    const auto file = rom::RomFile::read(path, ops, &error);
    if (!file)
        return {{}, error.text};
    FreeFileRead read = parseFreeFile(std::string(file->bytes().begin(), file->bytes().end()));
    // Parse faults name just a field, so the file's name is put in front here.
    if (!read.sound())
        read.fault = rom::fileNamed(path) + ": " + read.fault;
    return read;
}

std::optional<std::string> writeFreeFile(const std::string& path, const FreeMarks& marks,
                                         rom::FileOps& ops) {
    const std::string text = freeFileText(marks);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    if (const auto failure = rom::replaceFile(path, bytes, ops))
        return failure->text();
    return std::nullopt;
}

} // namespace smb3::space

/*
 * Applies a mark or unmark request to an image's free-space file in one pass: read the file, check
 * the ranges, change a copy of the marks, compare, write. Each stage can end the edit early with
 * its own result and text, and the file is touched only by the last.
 */
#include "space/free_edits.h"

#include "rom/hex.h"

namespace smb3::space {

namespace {

std::string orderFault(const ByteRange& r) {
    if (r.first <= r.last)
        return "";
    return "the start " + rom::hexText(r.first, 1) + " is after the end " + rom::hexText(r.last, 1);
}

std::string changeText(FreeEdit edit, const std::vector<ByteRange>& ranges) {
    std::string out;
    int32_t bytes = 0;
    for (const ByteRange& r : ranges) {
        out += (out.empty() ? "" : ", ") + rangeText(r);
        bytes += r.size();
    }
    if (edit == FreeEdit::Mark)
        return "Marked " + out + " free (" + std::to_string(bytes) + " bytes)";
    return "Unmarked " + out;
}

} // namespace

std::string markRefusal(const ByteRange& r, int64_t imageSize, const KnownLists& known) {
    // The order test comes first because the later ones look only at the two ends and suppose the
    // range runs upward.
    if (std::string why = orderFault(r); !why.empty())
        return why;
    // `last` is inclusive, so it may be at most imageSize - 1.
    if (r.first < 0 || r.last >= imageSize)
        return rangeText(r) + " lies outside the file (" +
               rangeText({0, static_cast<int32_t>(imageSize - 1)}) + ")";
    const std::optional<int> bank = bankOf(r.first);
    if (!bank)
        return rangeText(r) + " reaches into the iNES header, which is in no bank";
    // With the ends in order, equal banks at both ends mean that the whole range lies in one bank.
    if (bankOf(r.last) != bank)
        return rangeText(r) + " crosses the end of bank " + rangeText(bankRange(*bank));
    for (const KnownList& l : known.lists)
        if (l.range().overlaps(r))
            return rangeText(r) + " overlaps " + kindName(l.kind) + " at " + rangeText(l.range()) +
                   " (" + referrersText(l.referrers) + ")";
    return "";
}

FreeEditOutcome editFreeMarks(const FreeEditTarget& target, FreeEdit edit,
                              const std::vector<ByteRange>& ranges) {
    using Result = FreeEditOutcome::Result;
    const std::string path = freeFilePath(target.imagePath);
    const FreeFileRead read = readFreeFile(path, target.ops);
    // A missing file reads as sound with no marks, so a first mark gets past this point and
    // creates the file.
    if (!read.sound())
        return {Result::Refused, read.fault + "; the file was left as it is", {}};
    // The ranges are all checked before the first is applied, so one bad range leaves the whole
    // request undone. Unmarking checks just the order, which lets a mark that lies outside the
    // image or over a known list still be removed.
    for (const ByteRange& r : ranges) {
        const std::string why =
            edit == FreeEdit::Mark ? markRefusal(r, target.imageSize, target.known) : orderFault(r);
        if (!why.empty())
            return {Result::Refused, why, read.marks};
    }
    FreeMarks marks = read.marks;
    for (const ByteRange& r : ranges) {
        if (edit == FreeEdit::Mark)
            marks.add(r);
        else
            marks.remove(r);
    }
    // Comparing works because marks are kept merged: adding a range inside an existing mark gives
    // back equal ranges, and the write is skipped.
    if (marks == read.marks)
        return {Result::Unchanged,
                edit == FreeEdit::Mark ? "Already marked free" : "Nothing there was marked free",
                marks};
    // On failure the marks returned are those read earlier, not the changed copy.
    if (const auto failure = writeFreeFile(path, marks, target.ops))
        return {Result::Failed, rom::fileNamed(path) + " could not be written: " + *failure,
                read.marks};
    return {Result::Done, changeText(edit, ranges), marks};
}

} // namespace smb3::space

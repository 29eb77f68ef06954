/*
 * Makes and applies BPS patches in memory. makeBps writes the header, lets a writer walk the
 * target once and emit actions, then appends three CRC32s. applyBps checks the patch's own CRC32
 * before it parses anything, then the source and the target size, runs the actions into a buffer
 * of the full size, and compares that buffer's CRC32 last. Writer and runner each keep a relative
 * copy offset, and the two must advance in step or later copies would read from the wrong place.
 */
#include "patch/bps.h"

#include <algorithm>
#include <limits>

#include "patch/fail.h"
#include "rom/crc32.h"
#include "rom/hex.h"

namespace smb3::patch {

namespace {

using Bytes = std::vector<uint8_t>;

// Three CRC32s of four bytes: source at +0, target at +4, patch at +8.
constexpr size_t kFooterBytes = 12;
// The values are part of the format: they are the low two bits of an action's number.
enum Action : uint64_t { SourceRead = 0, TargetRead = 1, SourceCopy = 2, TargetCopy = 3 };
// Equal stretches shorter than this cost more as a source read between two target
// reads than as part of the literal bytes.
constexpr int64_t kMinSourceRead = 3;
// Runs at least this long inside changed bytes are copied from the byte before.
constexpr int64_t kMinTargetCopy = 8;

// Seven bits per byte, lowest first; the high bit marks the last byte. The decrement after each
// unfinished byte gives every value a single spelling: 127 is FF, and 128 becomes 00 80, because
// the 1 left after the shift is lowered to 0. BpsReader::number adds it back.
void putNumber(Bytes& out, uint64_t n) {
    while (true) {
        const auto x = static_cast<uint8_t>(n & 0x7F);
        n >>= 7;
        if (n == 0) {
            out.push_back(0x80 | x);
            return;
        }
        out.push_back(x);
        --n;
    }
}

void put32(Bytes& out, uint32_t v) {
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// Emits source reads, target reads and target copies; it makes no source copies, so data that
// moved within the image is written as changed bytes.
class BpsWriter {
public:
    BpsWriter(std::span<const uint8_t> source, std::span<const uint8_t> target, Bytes& out)
        : m_source(source), m_target(target), m_out(out) {}

    void actions() {
        const auto size = static_cast<int64_t>(m_target.size());
        while (m_pos < size) {
            const int64_t same = sameFrom(m_pos);
            // The second test matters for a target of one or two bytes that equal the source's:
            // later on, changedEnd has already taken so short a tail into the changed bytes.
            if (same >= kMinSourceRead || (same > 0 && m_pos + same == size)) {
                action(SourceRead, same);
                m_pos += same;
            } else {
                changed(changedEnd());
            }
        }
    }

private:
    uint8_t target(int64_t i) const { return m_target[static_cast<size_t>(i)]; }

    // Counts equal bytes at the same offset in both images. It gives 0 from the end of the shorter
    // one on, so whatever a longer target adds counts as changed.
    int64_t sameFrom(int64_t i) const {
        const auto limit = static_cast<int64_t>(std::min(m_source.size(), m_target.size()));
        int64_t j = i;
        while (j < limit && m_source[static_cast<size_t>(j)] == target(j))
            ++j;
        return j - i;
    }

    // Starts one past m_pos, which is already known to begin a changed stretch, so each round of
    // actions() moves forward by at least one byte.
    int64_t changedEnd() const {
        const auto size = static_cast<int64_t>(m_target.size());
        int64_t j = m_pos + 1;
        while (j < size && sameFrom(j) < kMinSourceRead)
            ++j;
        return j;
    }

    int64_t runFrom(int64_t i, int64_t end) const {
        int64_t j = i + 1;
        while (j < end && target(j) == target(i))
            ++j;
        return j - i;
    }

    // Target bytes [m_pos, end): literal, with long runs copied from their first byte.
    void changed(int64_t end) {
        int64_t literalStart = m_pos;
        while (m_pos < end) {
            // A short run is just stepped over: literalStart stays put, so its bytes join the
            // pending literal.
            const int64_t run = runFrom(m_pos, end);
            if (run < kMinTargetCopy) {
                m_pos += run;
                continue;
            }
            // The literal includes the run's first byte, because the copy needs one written byte
            // to read from. A run of 10 at offset 100 gives a literal ending with byte 100 and a
            // copy of 9 bytes written from 101 on.
            literal(literalStart, m_pos + 1);
            copyPrevious(m_pos + 1, run - 1);
            m_pos += run;
            literalStart = m_pos;
        }
        literal(literalStart, end);
    }

    void literal(int64_t begin, int64_t end) {
        // An empty literal must be skipped: action() stores length - 1, which would wrap around
        // for 0.
        if (end <= begin)
            return;
        action(TargetRead, end - begin);
        m_out.insert(m_out.end(), m_target.begin() + begin, m_target.begin() + end);
    }

    void copyPrevious(int64_t at, int64_t length) {
        action(TargetCopy, length);
        // The distance is counted from where the previous target copy stopped reading, with the
        // sign in the lowest bit. For a first copy at 101, delta is 100 - 0 and the number is 200;
        // a delta of -3 would be 7.
        const int64_t delta = (at - 1) - m_targetRelative;
        putNumber(m_out,
                  (static_cast<uint64_t>(delta < 0 ? -delta : delta) << 1) | (delta < 0 ? 1 : 0));
        // Matches the runner, which adds the length after copying: 100 + 9 = 109 in the example
        // above.
        m_targetRelative = at - 1 + length;
    }

    void action(Action kind, int64_t length) {
        // A target read of 5 bytes becomes (4 << 2) | 1 = 17.
        putNumber(m_out, (static_cast<uint64_t>(length - 1) << 2) | kind);
    }

    std::span<const uint8_t> m_source;
    std::span<const uint8_t> m_target;
    Bytes& m_out;
    int64_t m_pos = 0;
    int64_t m_targetRelative = 0;
};

} // namespace

Bytes makeBps(std::span<const uint8_t> source, std::span<const uint8_t> target) {
    Bytes out(kBpsMagic.begin(), kBpsMagic.end());
    putNumber(out, source.size());
    putNumber(out, target.size());
    putNumber(out, 0); // no metadata
    BpsWriter(source, target, out).actions();
    put32(out, rom::crc32(source));
    put32(out, rom::crc32(target));
    // This must come last: it covers everything before it, the two other CRC32s included.
    put32(out, rom::crc32(out));
    return out;
}

namespace {

// Reads the numbers and actions of a patch whose footer has been set aside; every
// read is checked against the end of the action area.
class BpsReader {
public:
    // The patch must hold at least the magic and the footer, or first() and the start position
    // would be out of range; applyBps checks this beforehand.
    BpsReader(std::span<const uint8_t> patch, std::string* error)
        : m_patch(patch.first(patch.size() - kFooterBytes)), m_error(error) {}

    bool atEnd() const { return m_pos >= m_patch.size(); }

    bool number(uint64_t& value) {
        value = 0;
        uint64_t shift = 1;
        while (true) {
            if (atEnd())
                return broken("it ends inside a number");
            const uint8_t x = m_patch[m_pos++];
            // Accepts at most eight bytes, so neither value nor shift can overflow 64 bits.
            if (shift > (std::numeric_limits<uint64_t>::max() >> 8))
                return broken("a number is too large");
            value += (x & 0x7F) * shift;
            if (x & 0x80)
                return true;
            shift <<= 7;
            // Undoes the writer's decrement: for 00 80, the first byte adds 0 and this step 128,
            // and the last byte adds 0.
            value += shift;
        }
    }

    bool bytes(uint64_t count, std::span<const uint8_t>& out, const char* what) {
        // Compared with what is left rather than added to m_pos, so a huge count can't wrap
        // around.
        if (count > m_patch.size() - m_pos)
            return broken(std::string("it ends inside ") + what);
        out = m_patch.subspan(m_pos, static_cast<size_t>(count));
        m_pos += static_cast<size_t>(count);
        return true;
    }

    // Returns false in every case, so that a caller can report and give up in one statement.
    bool broken(const std::string& why) {
        fail(m_error, "The BPS patch is malformed: " + why + ".");
        return false;
    }

private:
    std::span<const uint8_t> m_patch;
    std::string* m_error;
    size_t m_pos = 4; // after the magic
};

uint32_t read32(std::span<const uint8_t> bytes, size_t at) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = v * 256 + bytes[at + static_cast<size_t>(k)];
    return v;
}

// Runs the actions into `target` (already at its full size).
class ActionRunner {
public:
    ActionRunner(BpsReader& reader, std::span<const uint8_t> source, Bytes& target)
        : m_r(reader), m_source(source), m_target(target) {}

    bool run() {
        while (!m_r.atEnd()) {
            uint64_t data = 0;
            if (!m_r.number(data))
                return false;
            const uint64_t length = (data >> 2) + 1;
            // This bound also makes the cast to int64_t below lossless and keeps every action's
            // writes inside the target.
            if (length > m_target.size() - m_out)
                return m_r.broken("it writes past the end of the image it makes");
            if (!step(static_cast<Action>(data & 3), static_cast<int64_t>(length)))
                return false;
        }
        if (m_out != m_target.size())
            return m_r.broken("it ends before the image it makes is complete");
        return true;
    }

private:
    bool step(Action kind, int64_t length) {
        switch (kind) {
        case SourceRead:
            if (m_out + static_cast<size_t>(length) > m_source.size())
                return m_r.broken("it reads past the end of the original");
            copy(m_source, static_cast<int64_t>(m_out), length);
            return true;
        case TargetRead: {
            std::span<const uint8_t> literal;
            if (!m_r.bytes(static_cast<uint64_t>(length), literal, "literal bytes"))
                return false;
            std::copy(literal.begin(), literal.end(), m_target.begin() + m_out);
            m_out += literal.size();
            return true;
        }
        case SourceCopy:
            // The last allowed start is size - length; it is negative when the length exceeds the
            // whole source, and then moveBy refuses every offset.
            if (!moveBy(m_sourceRelative, static_cast<int64_t>(m_source.size()) - length))
                return m_r.broken("a source copy lies outside the original");
            copy(m_source, m_sourceRelative, length);
            m_sourceRelative += length;
            return true;
        case TargetCopy:
            // Only bytes already written may be copied; the copy may overlap its own output.
            if (!moveBy(m_targetRelative, static_cast<int64_t>(m_out) - 1))
                return m_r.broken("a target copy reads bytes not yet written");
            copy(m_target, m_targetRelative, length);
            m_targetRelative += length;
            return true;
        }
        return false;
    }

    // Adds the signed step that follows to `offset`; false unless it lands in [0, last].
    bool moveBy(int64_t& offset, int64_t last) {
        uint64_t data = 0;
        if (!m_r.number(data))
            return false;
        const uint64_t magnitude = data >> 1;
        // Limits the step before the signed arithmetic, so the sum below can't overflow.
        if (magnitude > static_cast<uint64_t>(kBpsMaxTargetBytes) * 2)
            return false;
        const int64_t moved = offset + ((data & 1) ? -1 : 1) * static_cast<int64_t>(magnitude);
        if (moved < 0 || moved > last)
            return false;
        // Stored only after the range check, so a refused step leaves the offset as it was.
        offset = moved;
        return true;
    }

    // For a target copy, `from` views m_target itself, so the vector must keep its size while the
    // actions run.
    void copy(std::span<const uint8_t> from, int64_t at, int64_t length) {
        // Byte by byte: a target copy reads what this same copy has just written.
        for (int64_t k = 0; k < length; ++k)
            m_target[m_out++] = from[static_cast<size_t>(at + k)];
    }

    BpsReader& m_r;
    std::span<const uint8_t> m_source;
    Bytes& m_target;
    size_t m_out = 0;
    // The two copy offsets are independent and carry over from one action to the next of the same
    // kind; source and target reads don't move them.
    int64_t m_sourceRelative = 0;
    int64_t m_targetRelative = 0;
};

bool checkSource(std::span<const uint8_t> source, uint64_t sourceSize, uint32_t sourceCrc,
                 std::string* error) {
    if (sourceSize != source.size()) {
        fail(error, "The original has " + std::to_string(source.size()) +
                        " bytes, but the BPS patch was made for one of " +
                        std::to_string(sourceSize) + " bytes.");
        return false;
    }
    const uint32_t crc = rom::crc32(source);
    if (crc != sourceCrc) {
        fail(error, "The original's CRC32 is " + rom::hexText(crc, 8) +
                        ", but the BPS patch was made for one with CRC32 " +
                        rom::hexText(sourceCrc, 8) + ".");
        return false;
    }
    return true;
}

} // namespace

std::optional<Bytes> applyBps(std::span<const uint8_t> source, std::span<const uint8_t> patch,
                              std::string* error) {
    if (patch.size() < kBpsMagic.size() ||
        !std::equal(kBpsMagic.begin(), kBpsMagic.end(), patch.begin())) {
        fail(error, "This is no BPS patch: it doesn't start with \"BPS1\".");
        return std::nullopt;
    }
    // The 3 stands for the three header numbers, which take at least one byte each, so the
    // shortest patch has 4 + 3 + 12 = 19 bytes.
    if (patch.size() < kBpsMagic.size() + 3 + kFooterBytes) {
        fail(error,
             "The BPS patch is truncated: it has only " + std::to_string(patch.size()) + " bytes.");
        return std::nullopt;
    }
    const size_t footer = patch.size() - kFooterBytes;
    // Leaves out the last four bytes, where this CRC32 itself is stored.
    const uint32_t patchCrc = rom::crc32(patch.first(patch.size() - 4));
    if (patchCrc != read32(patch, footer + 8)) {
        fail(error, "The BPS patch's own CRC32 is wrong (it says " +
                        rom::hexText(read32(patch, footer + 8), 8) + ", its bytes give " +
                        rom::hexText(patchCrc, 8) + "): the patch is damaged or truncated.");
        return std::nullopt;
    }
    BpsReader r(patch, error);
    uint64_t sourceSize = 0, targetSize = 0, metadataSize = 0;
    std::span<const uint8_t> metadata;
    // The metadata is read only to step over it, so that the reader stands at the first action.
    if (!r.number(sourceSize) || !r.number(targetSize) || !r.number(metadataSize) ||
        !r.bytes(metadataSize, metadata, "its metadata"))
        return std::nullopt;
    if (!checkSource(source, sourceSize, read32(patch, footer), error))
        return std::nullopt;
    // Must precede the allocation, since the size comes straight from the patch.
    if (targetSize > static_cast<uint64_t>(kBpsMaxTargetBytes)) {
        fail(error, "The BPS patch makes an image of " +
                        rom::groupedNumber(static_cast<int64_t>(targetSize)) +
                        " bytes, larger than the " + rom::groupedNumber(kBpsMaxTargetBytes) +
                        " bytes (16 MiB) every command reads.");
        return std::nullopt;
    }
    Bytes target(static_cast<size_t>(targetSize), 0);
    if (!ActionRunner(r, source, target).run())
        return std::nullopt;
    // Matching source and patch CRC32s don't show that the actions give the intended image; this
    // comparison does.
    const uint32_t targetCrc = rom::crc32(target);
    if (targetCrc != read32(patch, footer + 4)) {
        fail(error, "The image the BPS patch makes has CRC32 " + rom::hexText(targetCrc, 8) +
                        ", but the patch says " + rom::hexText(read32(patch, footer + 4), 8) +
                        ": the patch is damaged.");
        return std::nullopt;
    }
    return target;
}

} // namespace smb3::patch

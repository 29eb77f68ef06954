/*
 * Stores the difference between two snapshots as packed runs and replays it in either direction.
 * The constructor writes each run as a gap, a length and the byte differences; moved reads them
 * back in that order, so the two must change together. Undo subtracts the differences and redo
 * adds them, each first naming the checksum of the values it expects to find. A snapshot that
 * doesn't hold those values yields nullopt.
 */
#include "shell/byte_diff.h"

#include <algorithm>
#include <zlib.h>

#include "shell/packed_bytes.h"

namespace smb3::shell {

namespace {

uint32_t crcOf(const std::vector<uint8_t>& bytes) {
    return static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

// Numbers of the runs: 7 bits a byte, low bits first, the top bit set on all but the
// last byte.
void putNumber(std::vector<uint8_t>& out, size_t n) {
    // 300 is stored as AC 02: the low seven bits, 2C, with the top bit set, then 300 >> 7 = 2.
    for (; n >= 0x80; n >>= 7)
        out.push_back(static_cast<uint8_t>(n | 0x80));
    out.push_back(static_cast<uint8_t>(n));
}

std::optional<size_t> takeNumber(const std::vector<uint8_t>& in, size_t& at) {
    size_t n = 0;
    // At most five bytes are read, 35 bits; a number that runs on longer, or past the end of the
    // input, gives nullopt.
    for (int shift = 0; at < in.size() && shift < 35; shift += 7) {
        const uint8_t b = in[at++];
        n |= static_cast<size_t>(b & 0x7F) << shift;
        if (b < 0x80)
            return n;
    }
    return std::nullopt;
}

} // namespace

ByteDiff::ByteDiff(std::span<const uint8_t> before, std::span<const uint8_t> after) {
    // Only the length common to both snapshots is compared, so a change of size is not recorded.
    const size_t n = std::min(before.size(), after.size());
    std::vector<uint8_t> runs, oldValues, newValues;
    const uint8_t *b = before.data(), *a = after.data();
    size_t lastEnd = 0;
    for (size_t i = 0;;) {
        // Equal stretches, most of a model, are skipped at the speed of memcmp.
        i = static_cast<size_t>(std::mismatch(b + i, b + n, a + i).first - b);
        if (i == n)
            break;
        size_t end = i;
        while (end < n && b[end] != a[end])
            ++end;
        // The gap counts from the end of the last run: differences at bytes 5, 6 and 10 give gap
        // 5, length 2, then gap 3, length 1.
        putNumber(runs, i - lastEnd);
        putNumber(runs, end - i);
        for (; i < end; ++i) {
            // The difference wraps at 256: from FF to 02 is stored as 03, and FF + 03 gives 02
            // again.
            runs.push_back(static_cast<uint8_t>(a[i] - b[i]));
            oldValues.push_back(b[i]);
            newValues.push_back(a[i]);
        }
        lastEnd = end;
    }
    if (runs.empty())
        return;
    m_packed = packBytes(runs);
    m_runBytes = static_cast<uint32_t>(runs.size());
    m_beforeCrc = crcOf(oldValues);
    m_afterCrc = crcOf(newValues);
}

size_t ByteDiff::bytes() const {
    return sizeof(*this) + heapBytes(m_packed.capacity());
}

// The snapshot with each difference added (sign 1) or taken off (-1), when its values
// at the bytes that differ give `crcHeld` (that of no bytes is 0).
std::optional<std::vector<uint8_t>> ByteDiff::moved(std::span<const uint8_t> snapshot, int sign,
                                                    uint32_t crcHeld) const {
    const auto runs = unpackBytes(m_packed, m_runBytes);
    if (!runs)
        return std::nullopt;
    std::vector<uint8_t> held, out(snapshot.begin(), snapshot.end());
    size_t at = 0, place = 0;
    while (at < runs->size()) {
        const auto gap = takeNumber(*runs, at);
        const auto length = takeNumber(*runs, at);
        // The length is held against the runs still unread and the run's end against the snapshot,
        // before either is indexed.
        if (!gap || !length || *length > runs->size() - at || place + *gap + *length > out.size())
            return std::nullopt;
        place += *gap;
        for (size_t k = 0; k < *length; ++k, ++place) {
            // The value is kept before it is changed, since the checksum covers what the snapshot
            // held.
            held.push_back(out[place]);
            out[place] = static_cast<uint8_t>(out[place] + sign * (*runs)[at++]);
        }
    }
    // The test comes after the loop because the runs tell which bytes to sum; on a mismatch the
    // changed copy is dropped. Bytes outside the runs are not checked.
    if (crcOf(held) != crcHeld)
        return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> ByteDiff::undoneFrom(std::span<const uint8_t> snapshot) const {
    return moved(snapshot, -1, m_afterCrc);
}

std::optional<std::vector<uint8_t>> ByteDiff::redoneFrom(std::span<const uint8_t> snapshot) const {
    return moved(snapshot, 1, m_beforeCrc);
}

} // namespace smb3::shell

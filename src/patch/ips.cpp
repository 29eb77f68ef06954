#include "patch/ips.h"

#include <algorithm>

#include "patch/fail.h"
#include "rom/hex.h"

namespace smb3::patch {

namespace {

using Bytes = std::vector<uint8_t>;

// Changes fewer than this many equal bytes apart share a record: bridging the gap
// costs less than the 5-byte header of a new record.
constexpr int64_t kJoinGap = 5;
// A run inside a literal record is cut out as a run record (8 bytes, plus 5 to start
// the next literal record) only when it is longer than what it costs.
constexpr int64_t kRunBeforeMore = 13;
constexpr int64_t kRunAtEnd = 8;
constexpr int64_t kRunRecordFirst = 8; // a record that starts with the run
constexpr int64_t kRunRecordOnly = 3;  // ... and is all of the chunk

void put24(Bytes& out, int64_t v) {
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void put16(Bytes& out, int64_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// A stretch of the edited image that the patch writes: [begin, end).
struct Chunk {
    int64_t begin = 0;
    int64_t end = 0;
};

std::vector<Chunk> changedChunks(std::span<const uint8_t> original,
                                 std::span<const uint8_t> edited) {
    const auto size = static_cast<int64_t>(edited.size());
    auto differs = [&](int64_t i) {
        return i >= static_cast<int64_t>(original.size()) ||
               edited[static_cast<size_t>(i)] != original[static_cast<size_t>(i)];
    };
    std::vector<Chunk> chunks;
    for (int64_t i = 0; i < size;) {
        if (!differs(i)) {
            ++i;
            continue;
        }
        int64_t end = i + 1;
        while (end < size && differs(end))
            ++end;
        if (!chunks.empty() && i - chunks.back().end < kJoinGap)
            chunks.back().end = end;
        else
            chunks.push_back({i, end});
        i = end;
    }
    return chunks;
}

// Writes the records of one chunk.
class ChunkEncoder {
public:
    ChunkEncoder(std::span<const uint8_t> edited, Bytes& out) : m_edited(edited), m_out(out) {}

    bool encode(Chunk chunk, std::string* error) {
        int64_t pos = chunk.begin;
        while (pos < chunk.end) {
            // A record at 0x454F46 would read as the end marker: it starts one byte
            // earlier and writes that byte again with its edited value.
            if (pos == kIpsEndMarker)
                --pos;
            if (pos > kIpsLastOffset) {
                fail(error, "An IPS patch can't reach offset " + rom::hexText(pos, 1) +
                                " (16 MiB or beyond), where the images differ. Write a .bps "
                                "patch instead.");
                return false;
            }
            pos = record(pos, chunk.end);
        }
        return true;
    }

private:
    uint8_t byteAt(int64_t i) const { return m_edited[static_cast<size_t>(i)]; }

    int64_t runLength(int64_t from, int64_t end) const {
        const int64_t limit = std::min(end, from + kIpsMaxRecordBytes);
        int64_t i = from + 1;
        while (i < limit && byteAt(i) == byteAt(from))
            ++i;
        return i - from;
    }

    // Writes the record starting at `pos`; returns where the next one starts.
    int64_t record(int64_t pos, int64_t end) {
        const int64_t run = runLength(pos, end);
        if (run > (pos + run == end ? kRunRecordOnly : kRunRecordFirst)) {
            put24(m_out, pos);
            put16(m_out, 0);
            put16(m_out, run);
            m_out.push_back(byteAt(pos));
            return pos + run;
        }
        const int64_t literalEnd = literalEndFrom(pos, end);
        put24(m_out, pos);
        put16(m_out, literalEnd - pos);
        m_out.insert(m_out.end(), m_edited.begin() + pos, m_edited.begin() + literalEnd);
        return literalEnd;
    }

    // A literal record runs until a run worth a record of its own begins.
    int64_t literalEndFrom(int64_t pos, int64_t end) const {
        const int64_t limit = std::min(end, pos + kIpsMaxRecordBytes);
        int64_t q = pos + 1;
        while (q < limit) {
            const int64_t run = runLength(q, end);
            // Never end a record just before 0x454F46: the next would start a byte
            // earlier again and make no headway.
            if (q != kIpsEndMarker && run > (q + run == end ? kRunAtEnd : kRunBeforeMore))
                return q;
            q += run;
        }
        return std::min(q, limit);
    }

    std::span<const uint8_t> m_edited;
    Bytes& m_out;
};

} // namespace

std::optional<Bytes> makeIps(std::span<const uint8_t> original, std::span<const uint8_t> edited,
                             std::string* error) {
    if (edited.size() < original.size()) {
        fail(error, "An IPS patch can't make an image shorter: the edited image has " +
                        std::to_string(edited.size()) + " bytes, the original " +
                        std::to_string(original.size()) + ". Write a .bps patch instead.");
        return std::nullopt;
    }
    Bytes out(kIpsMagic.begin(), kIpsMagic.end());
    ChunkEncoder encoder(edited, out);
    for (const Chunk& chunk : changedChunks(original, edited))
        if (!encoder.encode(chunk, error))
            return std::nullopt;
    put24(out, kIpsEndMarker);
    return out;
}

namespace {

// Reads a patch front to back; every read is checked against its length.
class IpsReader {
public:
    explicit IpsReader(std::span<const uint8_t> patch) : m_patch(patch) {}

    bool has(size_t count) const { return m_pos + count <= m_patch.size(); }
    size_t position() const { return m_pos; }
    size_t left() const { return m_patch.size() - m_pos; }
    int64_t read(int bytes) {
        int64_t v = 0;
        for (int k = 0; k < bytes; ++k)
            v = v * 256 + m_patch[m_pos++];
        return v;
    }
    std::span<const uint8_t> take(size_t count) {
        const auto part = m_patch.subspan(m_pos, count);
        m_pos += count;
        return part;
    }

private:
    std::span<const uint8_t> m_patch;
    size_t m_pos = 0;
};

void writeAt(Bytes& target, int64_t offset, std::span<const uint8_t> bytes) {
    const auto end = static_cast<size_t>(offset) + bytes.size();
    if (target.size() < end)
        target.resize(end, 0);
    std::copy(bytes.begin(), bytes.end(), target.begin() + offset);
}

std::string truncatedAt(const IpsReader& r, const std::string& what) {
    return "The IPS patch is truncated: it ends inside " + what + " at byte " +
           std::to_string(r.position()) + ".";
}

// One record after its offset; false with `error` set when it is cut short.
bool applyRecord(IpsReader& r, int64_t offset, Bytes& target, std::string* error) {
    if (!r.has(2)) {
        fail(error, truncatedAt(r, "a record header"));
        return false;
    }
    const int64_t size = r.read(2);
    if (size != 0) {
        if (!r.has(static_cast<size_t>(size))) {
            fail(error, truncatedAt(r, "the record at " + rom::hexText(offset, 1)));
            return false;
        }
        writeAt(target, offset, r.take(static_cast<size_t>(size)));
        return true;
    }
    if (!r.has(3)) {
        fail(error, truncatedAt(r, "the run record at " + rom::hexText(offset, 1)));
        return false;
    }
    const int64_t count = r.read(2);
    const auto value = static_cast<uint8_t>(r.read(1));
    if (count == 0) {
        fail(error, "The IPS patch is malformed: the run record at " + rom::hexText(offset, 1) +
                        " repeats its byte 0 times.");
        return false;
    }
    writeAt(target, offset, Bytes(static_cast<size_t>(count), value));
    return true;
}

} // namespace

std::optional<Bytes> applyIps(std::span<const uint8_t> source, std::span<const uint8_t> patch,
                              std::string* error) {
    if (patch.size() < kIpsMagic.size() ||
        !std::equal(kIpsMagic.begin(), kIpsMagic.end(), patch.begin())) {
        fail(error, "This is no IPS patch: it doesn't start with \"PATCH\".");
        return std::nullopt;
    }
    IpsReader r(patch);
    r.take(kIpsMagic.size());
    Bytes target(source.begin(), source.end());
    while (true) {
        if (!r.has(3)) {
            fail(error, "The IPS patch is truncated: it has no end marker.");
            return std::nullopt;
        }
        const int64_t offset = r.read(3);
        if (offset == kIpsEndMarker)
            break;
        if (!applyRecord(r, offset, target, error))
            return std::nullopt;
    }
    if (r.left() == 3) {
        const auto length = static_cast<size_t>(r.read(3));
        if (length < target.size())
            target.resize(length);
    } else if (r.left() != 0) {
        fail(error, "The IPS patch is malformed: " + std::to_string(r.left()) +
                        " bytes follow its end marker.");
        return std::nullopt;
    }
    return target;
}

} // namespace smb3::patch

#include "shell/packed_bytes.h"

#include <new>
#define ZLIB_CONST
#include <zlib.h>

namespace smb3::shell {

namespace {

// A small window and hash: what is packed is a few kilobytes whose repeats (a change
// made to every record of a list) lie a few bytes apart, and a small stream state is
// quick to set up for each one.
constexpr int kWindowBits = 9;
constexpr int kMemLevel = 1;

} // namespace

std::vector<uint8_t> packBytes(std::span<const uint8_t> bytes) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -kWindowBits, kMemLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())));
    z.next_in = bytes.data();
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH); // the bound leaves room for the whole stream
    const auto packedSize = static_cast<std::ptrdiff_t>(z.total_out);
    deflateEnd(&z);
    return {out.begin(), out.begin() + packedSize};
}

std::optional<std::vector<uint8_t>> unpackBytes(std::span<const uint8_t> packed, size_t size) {
    if (size == 0)
        return std::vector<uint8_t>{};
    z_stream z{};
    if (inflateInit2(&z, -kWindowBits) != Z_OK)
        throw std::bad_alloc();
    std::vector<uint8_t> out(size);
    z.next_in = packed.data();
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    const size_t unpacked = z.total_out;
    inflateEnd(&z);
    if (result != Z_STREAM_END || unpacked != size)
        return std::nullopt;
    return out;
}

} // namespace smb3::shell

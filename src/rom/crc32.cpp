#include "rom/crc32.h"

#include <algorithm>

#include <zlib.h>

namespace smb3::rom {

uint32_t crc32(std::span<const uint8_t> bytes) {
    // zlib takes lengths as uInt: feed very large spans in pieces.
    uLong c = ::crc32(0L, Z_NULL, 0);
    const uint8_t* p = bytes.data();
    for (size_t left = bytes.size(); left > 0;) {
        const auto n = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
        c = ::crc32(c, p, n);
        p += n;
        left -= n;
    }
    return static_cast<uint32_t>(c);
}

} // namespace smb3::rom

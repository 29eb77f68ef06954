#pragma once

#include <cstdint>

namespace smb3::test {

// 64-bit FNV-1a over a stream of bytes, for golden checksums of built tables.
class Fnv1a {
public:
    void add(uint8_t byte) {
        m_hash ^= byte;
        m_hash *= 0x100000001B3ull;
    }
    // The four bytes of v, lowest first.
    void add32(uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            add(static_cast<uint8_t>(v >> shift));
    }
    uint64_t value() const { return m_hash; }

private:
    uint64_t m_hash = 0xCBF29CE484222325ull;
};

} // namespace smb3::test

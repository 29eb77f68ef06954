#pragma once

#include <cstdint>
#include <span>

namespace smb3::rom {

// The CRC-32 of zlib, PNG and BPS patches (reflected polynomial 0xEDB88320).
uint32_t crc32(std::span<const uint8_t> bytes);

} // namespace smb3::rom

/*
 * Encodes a surface in memory as PNG or PPM and writes the bytes to a file in one go. The PNG path
 * lays out the rows as raw bytes, wraps them in a zlib stream without compression and packs that
 * into chunks, so no compression library is needed. Both encoders emit red, green, blue from the
 * top row down.
 */
#include "gfx/png_writer.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "rom/crc32.h"

namespace smb3::gfx {

namespace {

// Most significant byte first, the order PNG uses for lengths, sizes and checksums, and zlib for
// its closing checksum.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<uint8_t>(v >> s));
}

// The length counts the data alone, while the CRC covers the four type letters and the data; that
// is why the two are joined in body first.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, rom::crc32(body));
}

// zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> z{0x78, 0x01};
    size_t pos = 0;
    // A stored block holds at most 65535 bytes, so 70000 bytes become blocks of 65535 and 4465.
    // The loop runs at least once because even empty input needs a final block.
    do {
        const size_t len = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        // Length and its complement go low byte first, unlike the big-endian checksum below.
        z.push_back(static_cast<uint8_t>(len & 0xFF));
        z.push_back(static_cast<uint8_t>(len >> 8));
        z.push_back(static_cast<uint8_t>(~len & 0xFF));
        z.push_back(static_cast<uint8_t>((~len >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<long>(pos),
                 raw.begin() + static_cast<long>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes: a starts at 1, so the single byte 97 gives a = 98 and b
    // = 98, stored as 0x00620062.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    return z;
}

std::vector<uint8_t> encodePng(const Surface& s) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(s.height()) * (1 + 3 * s.width()));
    for (int y = 0; y < s.height(); ++y) {
        raw.push_back(0); // filter: none
        for (int x = 0; x < s.width(); ++x) {
            const Rgb c = s.pixel(x, y);
            raw.push_back(static_cast<uint8_t>(c >> 16));
            raw.push_back(static_cast<uint8_t>(c >> 8));
            raw.push_back(static_cast<uint8_t>(c));
        }
    }
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(s.width()));
    put32(ihdr, static_cast<uint32_t>(s.height()));
    // After the bit depth 8 and colour type 2 come compression, filter method and interlacing, all
    // 0.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> encodePpm(const Surface& s) {
    const std::string head =
        "P6\n" + std::to_string(s.width()) + " " + std::to_string(s.height()) + "\n255\n";
    std::vector<uint8_t> out(head.begin(), head.end());
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const Rgb c = s.pixel(x, y);
            out.insert(out.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                   static_cast<uint8_t>(c)});
        }
    return out;
}

} // namespace

bool writeImageFile(const Surface& surface, const std::string& path) {
    // The test is case-sensitive: any name not ending in exactly ".ppm" gets PNG data.
    const bool ppm = path.size() >= 4 && path.compare(path.size() - 4, 4, ".ppm") == 0;
    const std::vector<uint8_t> bytes = ppm ? encodePpm(surface) : encodePng(surface);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace smb3::gfx

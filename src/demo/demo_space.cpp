/*
 * Keeps the book of used bytes and does the bounded writes into the image. Region hands out
 * offsets and books them through SpaceMap; the put functions check only the image's bounds, so
 * callers must book a range themselves before writing it.
 */
#include "demo/demo_space.h"

#include <cassert>

namespace smb3::demo {

bool SpaceMap::reserve(const std::string& what, int32_t fileOfs, int32_t size) {
    bool fits = fileOfs >= 0 && size > 0 && fileOfs + size <= m_imageSize;
    // Both ranges are half open, so touching is no overlap: after bytes 0 to 15, a range starting
    // at 16 is accepted.
    for (const PlacedRange& r : m_ranges)
        if (fileOfs < r.end() && r.fileOfs < fileOfs + size) {
            m_clashes.push_back(what + " overlaps " + r.what);
            fits = false;
        }
    if (fileOfs < 0 || size <= 0 || fileOfs + size > m_imageSize)
        m_clashes.push_back(what + " lies outside the image");
    assert((fits || !m_assertOnClash) && "demo structures must not overlap");
    // Booked even after a clash, so later ranges are checked against it too.
    m_ranges.push_back({what, fileOfs, size});
    return fits;
}

void SpaceMap::noteClash(const std::string& text) {
    m_clashes.push_back(text);
    assert(!m_assertOnClash && "demo structure does not fit its region");
}

int32_t Region::take(SpaceMap& space, const std::string& what, int32_t size) {
    // m_next stays put on failure, so a smaller piece can still be taken.
    if (m_next + size > m_end) {
        space.noteClash(what + " does not fit its region");
        return -1;
    }
    const int32_t ofs = m_next;
    m_next += size;
    space.reserve(what, ofs, size);
    return ofs;
}

void put8(std::vector<uint8_t>& image, int32_t fileOfs, uint8_t value) {
    const bool inside = fileOfs >= 0 && static_cast<size_t>(fileOfs) < image.size();
    assert(inside && "demo write outside the image");
    if (inside)
        image[static_cast<size_t>(fileOfs)] = value;
}

void put16(std::vector<uint8_t>& image, int32_t fileOfs, uint16_t value) {
    put8(image, fileOfs, static_cast<uint8_t>(value & 0xFF));
    put8(image, fileOfs + 1, static_cast<uint8_t>(value >> 8));
}

} // namespace smb3::demo

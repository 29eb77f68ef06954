#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace smb3::demo {

// One structure written into the demo image: what it is and the file bytes it covers.
struct PlacedRange {
    std::string what;
    int32_t fileOfs = 0;
    int32_t size = 0;

    int32_t end() const { return fileOfs + size; } // one past the last byte
};

// The book of every structure placed in the image. Placing a range that overlaps
// an earlier one, or leaves the image, is a builder bug: it is recorded so that
// tests catch it in any build, and asserts in debug builds unless told not to.
class SpaceMap {
public:
    explicit SpaceMap(int32_t imageSize, bool assertOnClash = true)
        : m_imageSize(imageSize), m_assertOnClash(assertOnClash) {}

    // Books [fileOfs, fileOfs + size); false when it clashes.
    bool reserve(const std::string& what, int32_t fileOfs, int32_t size);

    // Records a builder bug that is not an overlap (a region ran out of room).
    void noteClash(const std::string& text);

    const std::vector<PlacedRange>& ranges() const { return m_ranges; }
    const std::vector<std::string>& clashes() const { return m_clashes; }

private:
    int32_t m_imageSize;
    [[maybe_unused]] bool m_assertOnClash; // read by assert() only
    std::vector<PlacedRange> m_ranges;
    std::vector<std::string> m_clashes;
};

// A free stretch of the image handed out front to back, e.g. one object set's bank.
class Region {
public:
    Region(int32_t first, int32_t end) : m_next(first), m_end(end) {}

    // Books the next `size` bytes and returns their file offset; -1 when the region
    // is full (recorded as a clash).
    int32_t take(SpaceMap& space, const std::string& what, int32_t size);

private:
    int32_t m_next;
    int32_t m_end;
};

// Writes into the image; a write outside it is a builder bug and is dropped.
void put8(std::vector<uint8_t>& image, int32_t fileOfs, uint8_t value);
void put16(std::vector<uint8_t>& image, int32_t fileOfs, uint16_t value); // little-endian

} // namespace smb3::demo

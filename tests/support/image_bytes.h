#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace smb3::test {

// The `count` bytes of an image from file offset `ofs` on.
inline std::vector<uint8_t> bytesAt(const std::vector<uint8_t>& image, int64_t ofs, int64_t count) {
    return {image.begin() + ofs, image.begin() + ofs + count};
}

// File offset ranges [first, last).
using Ranges = std::vector<std::pair<int64_t, int64_t>>;

// `after` is as long as `before` and holds the same bytes outside `changeable`. Stops at
// the first byte outside them that differs; within ASSERT_NO_FATAL_FAILURE the test stops too.
inline void assertUnchangedOutside(const std::vector<uint8_t>& before,
                                   const std::vector<uint8_t>& after, const Ranges& changeable) {
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i])
            continue;
        const auto ofs = static_cast<int64_t>(i);
        const bool mayChange = std::any_of(changeable.begin(), changeable.end(), [ofs](auto r) {
            return ofs >= r.first && ofs < r.second;
        });
        if (!mayChange) {
            ASSERT_EQ(after[i], before[i]) << "offset 0x" << std::hex << i;
        }
    }
}

} // namespace smb3::test

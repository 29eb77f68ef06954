#pragma once

#include <string>
#include <vector>

#include "gfx/surface.h"

namespace smb3::test {

// Pixels named by letters: a picture is written as one string per row, 'a' to 'g'
// each standing for a colour of its own.
constexpr gfx::Rgb kLetterColours[] = {0x000000, 0x112233, 0x445566, 0x778899,
                                       0xAABBCC, 0xDDEEFF, 0x010203};
constexpr char kLetters[] = "abcdefg";

inline gfx::Surface letterPicture(const std::vector<std::string>& rows) {
    gfx::Surface s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.setPixel(x, y, kLetterColours[rows[y][x] - 'a']);
    return s;
}

// The letter of a colour, '?' for one that has none.
inline char letterOf(gfx::Rgb rgb) {
    for (int i = 0; kLetters[i]; ++i)
        if (kLetterColours[i] == rgb)
            return kLetters[i];
    return '?';
}

// The rows of a picture `width` x `height` whose pixels `at(x, y)` gives, as letters.
template <class PixelAt> std::vector<std::string> letterRows(int width, int height, PixelAt at) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += letterOf(at(x, y));
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<std::string> letterRows(const gfx::Surface& s) {
    return letterRows(s.width(), s.height(), [&](int x, int y) { return s.pixel(x, y); });
}

} // namespace smb3::test

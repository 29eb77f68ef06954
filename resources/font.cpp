#include "resources/carried_pictures.h"
#include "resources/glyphs.h"
#include "resources/slot_canvas.h"

#include <string_view>

namespace smb3::resources {

namespace {

constexpr int kBlack = 1;
constexpr int kWhite = 15;

// Where the glyphs stand: 8 x 8 cells, 16 to a row. The start position preview
// copies digit d from (8d, 24).
struct FontRow {
    int y;
    std::string_view chars;
};

constexpr FontRow kRows[] = {
    {24, "0123456789x-!?"},
    {32, "ABCDEFGHIJKLMNOP"},
    {40, "QRSTUVWXYZ"},
};

} // namespace

bool fontCell(char c, int& x, int& y) {
    for (const FontRow& row : kRows)
        if (const size_t at = row.chars.find(c); at != std::string_view::npos) {
            x = static_cast<int>(at) * 8;
            y = row.y;
            return true;
        }
    return false;
}

Picture makeFont() {
    SlotCanvas canvas(128, 128, kBlack);
    for (const FontRow& row : kRows)
        for (size_t i = 0; i < row.chars.size(); ++i) {
            const char c = row.chars[i];
            // Centred in the cell, top row of the glyph on the cell's top row.
            const int x = static_cast<int>(i) * 8 + (8 - glyphWidth(c)) / 2;
            drawGlyph(canvas, x, row.y, c, kWhite);
        }
    return canvas.toGrey();
}

} // namespace smb3::resources

#include "levelview/enemy_labels.h"

#include <algorithm>
#include <cctype>

#include "resources/carried_pictures.h"
#include "resources/glyphs.h"
#include "rom/hex.h"

namespace smb3::levelview {

namespace {

constexpr int kSpaceWidth = 2; // a blank in a name, besides the column between glyphs
constexpr int kWhiteSlot = 15; // the glyphs' slot in the font picture
constexpr gfx::Rgb kInk = gfx::rgb(255, 255, 255);
constexpr gfx::Rgb kPlate = gfx::rgb(0, 0, 0);

// How far drawLine goes on after c: its glyph (or a blank's gap) and a column.
int advance(char c) {
    return (c == ' ' ? kSpaceWidth : resources::glyphWidth(c)) + 1;
}

// The width of a text as drawLine draws it.
int lineWidth(std::string_view text) {
    int w = 0;
    for (char c : text)
        w += advance(c);
    return std::max(0, w - 1);
}

bool inFont(char c) {
    int cellX = 0, cellY = 0;
    return resources::fontCell(c, cellX, cellY);
}

// The glyph of c from the font picture, its top-left at (x, y), within the clip.
void drawGlyph(gfx::Surface& s, const gfx::SlotPicture& font, char c, int x, int y,
               const gfx::PixelRect& clip) {
    int cellX = 0, cellY = 0;
    const int w = resources::glyphWidth(c);
    if (!resources::fontCell(c, cellX, cellY) || w == 0)
        return;
    const int from = cellX + (8 - w) / 2; // glyphs stand centred in their cells
    for (int gy = 0; gy < resources::kGlyphHeight; ++gy)
        for (int gx = 0; gx < w; ++gx) {
            const int px = x + gx, py = y + gy;
            if (font.at(from + gx, cellY + gy) == kWhiteSlot && px >= clip.x1 && px < clip.x2 &&
                py >= clip.y1 && py < clip.y2)
                s.setPixel(px, py, kInk);
        }
}

// One line at (x, y): a black plate one pixel wider than the text each way, the glyphs
// over it.
void drawLine(gfx::Surface& s, const gfx::SlotPicture& font, std::string_view text, int x, int y,
              const gfx::PixelRect& clip) {
    if (text.empty())
        return;
    const int x1 = std::max(x - 1, clip.x1), x2 = std::min(x + lineWidth(text) + 1, clip.x2);
    const int y1 = std::max(y, clip.y1), y2 = std::min(y + resources::kGlyphHeight, clip.y2);
    if (x1 < x2 && y1 < y2)
        s.fillRect(x1, y1, x2, y2, kPlate);
    for (char c : text) {
        if (c != ' ')
            drawGlyph(s, font, c, x, y, clip);
        x += advance(c);
    }
}

} // namespace

EnemyLabelText enemyLabelText(int type, std::string_view name, int widthPixels) {
    EnemyLabelText out{rom::hexPadded(type, 2), ""};
    for (char c : name) {
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const bool drawn = up == ' ' || inFont(up);
        if (!drawn || (up == ' ' && (out.name.empty() || out.name.back() == ' ')))
            continue;
        if (lineWidth(out.name + up) > widthPixels)
            break;
        out.name += up;
    }
    while (!out.name.empty() && out.name.back() == ' ')
        out.name.pop_back();
    return out;
}

void drawEnemyLabel(gfx::Surface& s, const gfx::SlotPicture& font, int left, int top, int right,
                    int bottom, int type, std::string_view name) {
    // Inside the outline, and on the surface.
    const gfx::PixelRect clip{std::max(left + 1, 0), std::max(top + 1, 0),
                              std::min(right, s.width()), std::min(bottom, s.height())};
    if (clip.x1 >= clip.x2 || clip.y1 >= clip.y2)
        return;
    const EnemyLabelText text = enemyLabelText(type, name, right - left - 3);
    drawLine(s, font, text.type, left + 2, top + 1, clip);
    drawLine(s, font, text.name, left + 2, top + 1 + resources::kGlyphHeight, clip);
}

} // namespace smb3::levelview

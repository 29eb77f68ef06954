#include "resources/carried_pictures.h"
#include "resources/glyphs.h"
#include "resources/slot_canvas.h"

namespace smb3::resources {

namespace {

// Slots of the world map palette (sub-palette 0 and the white of sub-palette 3).
constexpr int kBlack = 1;
constexpr int kOrange = 3;
constexpr int kBeige = 7;
constexpr int kWhite = 15;

struct Box {
    int x0, y0, x1, y1; // both corners included
};

// One-pixel outline of a box with its corner pixels left out, so it looks round.
void roundOutline(SlotCanvas& c, Box b, int slot) {
    c.fillRect(b.x0 + 1, b.y0, b.x1 - b.x0 - 1, 1, slot);
    c.fillRect(b.x0 + 1, b.y1, b.x1 - b.x0 - 1, 1, slot);
    c.fillRect(b.x0, b.y0 + 1, 1, b.y1 - b.y0 - 1, slot);
    c.fillRect(b.x1, b.y0 + 1, 1, b.y1 - b.y0 - 1, slot);
}

Box grow(Box b, int by) {
    return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by};
}

// The border round the map: the map rows start at y 25, the program fills the
// strip y 169-176 under them, and one black pixel separates both from the border.
void drawMapBorder(SlotCanvas& c) {
    const Box map{16, 25, 239, 176};
    roundOutline(c, grow(map, 2), kOrange);
    roundOutline(c, grow(map, 3), kBeige);
    roundOutline(c, grow(map, 4), kOrange);
}

// The P meter: six arrows and the P badge.
void drawPMeter(SlotCanvas& c, int x, int y) {
    for (int i = 0; i < 6; ++i)
        for (int r = 0; r < 7; ++r) {
            const int len = r < 4 ? r + 1 : 7 - r;
            c.fillRect(x + i * 7, y + r, len, 1, kWhite);
        }
    const Box badge{x + 43, y - 1, x + 53, y + 7};
    c.fillRect(badge.x0, badge.y0, badge.x1 - badge.x0 + 1, badge.y1 - badge.y0 + 1, kOrange);
    c.set(badge.x0, badge.y0, kBlack);
    c.set(badge.x1, badge.y0, kBlack);
    c.set(badge.x0, badge.y1, kBlack);
    c.set(badge.x1, badge.y1, kBlack);
    drawText(c, badge.x0 + 3, y, "P", kBlack);
}

void drawCoin(SlotCanvas& c, int x, int y) {
    c.fillRect(x + 1, y, 3, 7, kOrange);
    c.fillRect(x, y + 1, 5, 5, kOrange);
    c.fillRect(x + 2, y + 2, 1, 3, kBlack);
}

void drawStatusBar(SlotCanvas& c) {
    const Box bar{8, 185, 171, 215};
    roundOutline(c, bar, kWhite);
    roundOutline(c, grow(bar, -2), kOrange);
    // The world digit is copied from the font into (48, 194)-(55, 201), so that
    // place stays black.
    drawText(c, 15, 194, "WORLD", kWhite);
    drawPMeter(c, 60, 194);
    drawCoin(c, 136, 194);
    drawText(c, 144, 194, "x", kWhite);
    drawText(c, 150, 194, "00", kWhite);

    const Box lives{15, 203, 28, 211};
    c.fillRect(lives.x0, lives.y0, 14, 9, kOrange);
    drawText(c, 18, 204, "M", kBlack);
    drawText(c, 31, 204, "x", kWhite);
    drawText(c, 37, 204, "4", kWhite);
    drawText(c, 60, 204, "0000000", kWhite);
    drawText(c, 144, 204, "000", kWhite);

    // The three item cards.
    for (int i = 0; i < 3; ++i) {
        const Box card{177 + i * 21, 185, 195 + i * 21, 215};
        roundOutline(c, card, kWhite);
        roundOutline(c, grow(card, -2), kOrange);
    }
}

} // namespace

Picture makeMapFrame() {
    SlotCanvas canvas(256, 224, kBlack);
    drawMapBorder(canvas);
    drawStatusBar(canvas);
    return canvas.toGrey();
}

} // namespace smb3::resources

/*
 * Builds a small level whose tiles name themselves and reads the drawn view back as text. A tile's
 * shape carries its place and sheet number and its colours carry the sub-palette, so tileAt can
 * invert what draw painted, and the results compare directly with the text from grid and token.
 * Set up tables, objects and enemies first, then call draw, then read; a later change shows only
 * after another draw.
 */
#include "level_scene.h"

#include <cstdio>

#include "resources/carried_pictures.h"
#include "rom/hex.h"

namespace smb3::levelview::test {

namespace {

// Colour value of pixel (px, py) of the named tile at place p of sheet n.
int namedTileValue(int p, int n, int px, int py) {
    // The leftmost pixel stands for bit 7, so with places below 128 pixel (0, 0) holds value 1.
    // tileAt takes the sub-palette from that pixel.
    if (py == 0)
        return (p >> (7 - px)) & 1 ? 2 : 1;
    if (py == 1)
        return (n >> (7 - px)) & 1 ? 2 : 1;
    return px == 7 && py == 7 ? 0 : 3;
}

} // namespace

// Each sheet holds its 128 tiles four times, 64 rows apart, once per sub-palette k. Place 18 in
// copy 1 starts at (16, 72), and its value 3 becomes slot 7. Value 0 stays slot 0 in every copy.
void fillNamedTiles(levelview::ChrSheets& chr) {
    for (int n = 0; n < levelview::kSheetCount; ++n)
        for (int p = 0; p < 128; ++p)
            for (int py = 0; py < 8; ++py)
                for (int px = 0; px < 8; ++px) {
                    const int v = namedTileValue(p, n, px, py);
                    for (int k = 0; k < 4; ++k)
                        chr.at(n, (p % 16) * 8 + px, (p / 16) * 8 + py + 64 * k) =
                            static_cast<uint8_t>(v == 0 ? 0 : 4 * k + v);
                }
}

LevelScene::LevelScene(int objectSet, int width, int height) : view(width, height) {
    lvl.objectSet = objectSet;
    lvl.header[5] = kLevelPalette;
    lvl.header[7] = kGraphicSet;
    for (auto& set : objectSizes)
        for (auto& bank : set)
            bank.fill({1, 1, 0, 0});
    enemySizes.fill({1, 1, 0, 0});
    for (auto& b : banks)
        b = {0, 0};
    banks[kGraphicSet] = {kFirstSheet, kSecondSheet};
    fillNamedTiles(graphics.chr);
    for (auto& set : pal.levelPalettes)
        for (auto& p : set)
            p = kSlotColours;
    nesColours = readNesPalette(resources::makeNesPalettePicture());
    for (int t = 0; t < 256; ++t)
        enemyNames[t] = "Enemy " + rom::hexPadded(t, 2);
}

void LevelScene::footprint(int bank, int type, int w, int h, int l, int u) {
    const int s = set();
    objectSizes[s][bank][type].width = static_cast<uint8_t>(w);
    objectSizes[s][bank][type].height = static_cast<uint8_t>(h);
    objectSizes[s][bank][type].left = static_cast<uint8_t>(l);
    objectSizes[s][bank][type].top = static_cast<uint8_t>(u);
}

void LevelScene::enemyFootprint(int type, int w, int h, int l, int u) {
    enemySizes[type].width = static_cast<uint8_t>(w);
    enemySizes[type].height = static_cast<uint8_t>(h);
    enemySizes[type].left = static_cast<uint8_t>(l);
    enemySizes[type].top = static_cast<uint8_t>(u);
}

void LevelScene::fillPicture(int bank, int type, int32_t cell) {
    for (int r = 0; r < objpics::kPicRows; ++r)
        for (int c = 0; c < objpics::kPicCols; ++c)
            objPic.set(bank, type, r, c, cell);
}

// Returns the index in lvl.objects, through which a test can alter or select the new object.
int LevelScene::object(int bank, int x, int y, int type) {
    const int i = lvl.objects.size();
    lvl.objects.push({});
    lvl.objects[i].bank = static_cast<uint8_t>(bank);
    lvl.objects[i].column = static_cast<uint8_t>(x);
    lvl.objects[i].row = static_cast<uint8_t>(y);
    lvl.objects[i].type = static_cast<uint8_t>(type);
    lvl.objects[i].hasLength = false;
    return i;
}

int LevelScene::object4(int bank, int x, int y, int type, int len) {
    const int i = object(bank, x, y, type);
    lvl.objects[i].hasLength = true;
    lvl.objects[i].length = static_cast<uint8_t>(len);
    return i;
}

int LevelScene::enemy(int type, int x, int y) {
    const int i = lvl.enemies.size();
    lvl.enemies.push({});
    lvl.enemies[i].type = static_cast<uint8_t>(type);
    lvl.enemies[i].column = static_cast<uint8_t>(x);
    lvl.enemies[i].row = static_cast<uint8_t>(y);
    return i;
}

// Colouring comes first because drawLevel paints from the coloured sheets.
void LevelScene::draw() {
    colourLevelSheets(graphics, lvl, banks, pal, nesColours, view);
    // These values are matched by position, so their order must follow LevelDrawInput.
    const LevelDrawInput in{
        lvl,    mode,   viewBg, viewSheets, showSelection, objectSizes, enemySizes, fourByteTable,
        objPic, objPal, banks,  graphics,   enemyNames,    scrollX,     scrollY,    labelFont};
    drawLevel(in, view, panel);
}

std::string LevelScene::tileAt(int x, int y) const {
    // Read the slot of every pixel back from its colour.
    int slots[8][8];
    bool allBackground = true;
    for (int py = 0; py < 8; ++py)
        for (int px = 0; px < 8; ++px) {
            const Rgb c = view.contains(x + px, y + py) ? view.pixel(x + px, y + py) : 0x1000000;
            slots[py][px] = -1;
            for (int s = 0; s < 16; ++s)
                if (c == slotColour(s))
                    slots[py][px] = s;
            allBackground = allBackground && slots[py][px] == 0;
        }
    if (allBackground)
        return "----";
    // Pixel (0, 0) of a named tile has slot 4k + 1, so slot 13 gives k = 3.
    const int k = slots[0][0] / 4;
    int place = 0, sheet = 0;
    for (int py = 0; py < 8; ++py)
        for (int px = 0; px < 8; ++px) {
            const int s = slots[py][px];
            const int v = s % 4;
            // Slot 0 fits every sub-palette; the other slots must share k, which rejects a tile
            // partly covered by one of another sub-palette.
            if (s < 0 || (s != 0 && s / 4 != k))
                return "????";
            if (py <= 1 && v != 1 && v != 2)
                return "????";
            if (py > 1 && v != namedTileValue(0, 0, px, py))
                return "????";
            // Bits arrive from the left: values 1 1 1 1 1 2 1 2 give place 5.
            if (py == 0)
                place = place * 2 + (v - 1);
            if (py == 1)
                sheet = sheet * 2 + (v - 1);
        }
    if (sheet == kFirstSheet)
        return token(place, k);
    // The second sheet supplies tiles 80-FF, so its place 5 reads as 85.
    if (sheet == kSecondSheet)
        return token(place + 128, k);
    return "????";
}

std::string LevelScene::tiles(int x, int y, int cols, int rows) const {
    std::string out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            out += (c ? " " : "") + tileAt(x + 8 * c, y + 8 * r);
        out += "\n";
    }
    return out;
}

// x and y are pixels; the step of 16 skips the other three tiles of each block.
std::string LevelScene::blocks(int x, int y, int cols, int rows) const {
    std::string out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            out += (c ? " " : "") + tileAt(x + 16 * c, y + 16 * r);
        out += "\n";
    }
    return out;
}

std::string grid(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines)
        out += std::string(line) + "\n";
    return out;
}

std::string token(int t, int k) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X.%d", t, k);
    return text;
}

} // namespace smb3::levelview::test

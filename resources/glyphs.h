#pragma once

#include "resources/slot_canvas.h"

#include <string_view>

namespace smb3::resources {

// The editor's one letter shape set: bold capitals, digits and a few signs,
// 7 pixels high and 4 to 7 wide, with two-pixel upright strokes so that they
// read like the game's own status bar font. The font picture, the frame's
// status bar and the numbers on the level panels all use it.
constexpr int kGlyphHeight = 7;

// Width of the glyph of c in pixels, 0 when there is none.
int glyphWidth(char c);

// Width of a text drawn with one blank column between glyphs.
int textWidth(std::string_view text);

// Paints the set pixels of c's glyph with slot, its top-left corner at (x, y);
// unset pixels are left as they are.
void drawGlyph(SlotCanvas& canvas, int x, int y, char c, int slot);

// Paints a text, glyph after glyph with one blank column between them.
void drawText(SlotCanvas& canvas, int x, int y, std::string_view text, int slot);

} // namespace smb3::resources

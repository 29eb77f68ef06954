#pragma once

#include "resources/carried_pictures.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace smb3::resources {

// A carried picture while it is being drawn: one palette slot (0-15) per pixel.
// Writes outside the canvas are dropped, so drawing code need not clip.
class SlotCanvas {
public:
    SlotCanvas(int width, int height, int fillSlot);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    int slot(int x, int y) const;
    void set(int x, int y, int slot);
    void fillRect(int x, int y, int w, int h, int slot);

    // The grey picture that encodes these slots (resources::greyForSlot).
    Picture toGrey() const;

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_slots;
};

// Pixel art written as text: rows of equal length, one character a pixel.
// slotOf(c) gives the slot for a character, or a negative value to leave the
// pixel as it is.
template <typename SlotOf>
void stampText(SlotCanvas& canvas, int x0, int y0, const std::string_view* rows, int rowCount,
               SlotOf slotOf, bool mirror = false) {
    for (int r = 0; r < rowCount; ++r) {
        const std::string_view row = rows[r];
        const int w = static_cast<int>(row.size());
        for (int c = 0; c < w; ++c) {
            const int slot = slotOf(row[static_cast<size_t>(mirror ? w - 1 - c : c)]);
            if (slot >= 0)
                canvas.set(x0 + c, y0 + r, slot);
        }
    }
}

} // namespace smb3::resources

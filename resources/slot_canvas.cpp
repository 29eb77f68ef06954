/*
 * Keeps a picture as one slot number per pixel, stored row by row, and turns it into grey pixels
 * at the end.
 */
#include "resources/slot_canvas.h"

#include <cstddef>

namespace smb3::resources {

SlotCanvas::SlotCanvas(int width, int height, int fillSlot)
    : m_width(width), m_height(height),
      m_slots(static_cast<size_t>(width) * height, static_cast<uint8_t>(fillSlot)) {}

int SlotCanvas::slot(int x, int y) const {
    // Outside the canvas this gives 0, which a caller can't tell from a real slot 0.
    return contains(x, y) ? m_slots[static_cast<size_t>(y) * m_width + x] : 0;
}

void SlotCanvas::set(int x, int y, int slot) {
    // Only the low four bits are kept, so 18 is stored as 2 and -1 as 15.
    if (contains(x, y))
        m_slots[static_cast<size_t>(y) * m_width + x] = static_cast<uint8_t>(slot & 15);
}

void SlotCanvas::fillRect(int x, int y, int w, int h, int slot) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            set(xx, yy, slot);
}

Picture SlotCanvas::toGrey() const {
    Picture p{m_width, m_height, std::vector<uint32_t>(m_slots.size())};
    for (size_t i = 0; i < m_slots.size(); ++i)
        p.pixels[i] = greyForSlot(m_slots[i]);
    return p;
}

} // namespace smb3::resources

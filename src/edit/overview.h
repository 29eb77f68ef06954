#pragma once

#include <vector>

#include "edit/edit_state.h"
#include "edit/mouse.h"
#include "gfx/surface.h"

namespace smb3::edit {

// The overview tool window: the whole world map or level, as the whole-map and
// whole-level renders draw it, scaled to the window's width without smoothing, with
// the part of it in view outlined. The editor gives it each new whole picture and
// each new view position; a press in it moves the view there (overviewPress).
class OverviewModel {
public:
    static constexpr int kDefaultWidth = 512; // the window's width at first, in its pixels
    static constexpr gfx::Rgb kOuter = gfx::rgb(0, 0, 0);
    static constexpr gfx::Rgb kInner = gfx::rgb(255, 255, 0);

    // The part in view, in blocks of the whole picture (16 x 16 of its pixels).
    struct Part {
        int column = 0, row = 0, columns = 0, rows = 0;
        bool operator==(const Part&) const = default;
    };

    // A new whole picture (an edit, another level or world): scaled again.
    void setPicture(const gfx::Surface& whole);
    void setPicture(gfx::Surface&& whole);
    // The whole picture handed back, to be drawn into again without a new allocation;
    // the overview keeps what it shows until the next setPicture.
    gfx::Surface takePicture() { return std::move(m_whole); }
    // The window took another width: the picture is scaled to it (at least 1 pixel).
    void setWidth(int width);
    // The view moved or took another size: only the outline is drawn again.
    void setPart(const Part& part);

    // The overview's pixels per pixel of the whole picture.
    double scale() const;
    int width() const { return m_width; }
    int height() const { return m_shown.height(); }
    const Part& part() const { return m_part; }
    // What the window shows: the scaled picture and the outline.
    const gfx::Surface& picture() const { return m_shown; }
    // The pixel of the whole picture under the overview's pixel (x, y).
    int wholeX(double x) const;
    int wholeY(double y) const;

private:
    struct Ring {
        int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    };
    void rescale();
    void outline();
    void restoreRing(int x1, int y1, int x2, int y2);

    gfx::Surface m_whole;
    gfx::Surface m_scaled;
    gfx::Surface m_shown;
    std::vector<int> m_columns; // the whole picture's column of each overview column
    int m_width = kDefaultWidth;
    Part m_part;
    Ring m_drawn; // where the outline stands in m_shown
};

// The part of the map or level in view, in the mode shown, for the overview.
OverviewModel::Part partInView(const EditState& s);

// A press (or a drag) at the overview's pixel (x, y): the view centred on the block
// under it, then limited as the scroll keys limit it. On a world map only the column
// counts: the view shows every row of the map.
void overviewPress(EditState& s, const OverviewModel& overview, double x, double y);

} // namespace smb3::edit

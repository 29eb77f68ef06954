/*
 * Checks the widget's painting by rendering it to an image and comparing it, letter for letter,
 * with the small picture behind it. The widget is given a surface that the tests overwrite in
 * place, so they also show that it follows later changes in content and size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QImage>

#include "gfx/surface.h"
#include "support/letter_picture.h"
#include "ui/view_widget.h"

namespace smb3::ui {
namespace {

using test::letterPicture;

// What the widget paints, named as letterPicture() names the pixels.
std::vector<std::string> shown(ViewWidget& widget) {
    // grab() makes the widget paint itself without being shown; the mask below drops the alpha
    // byte, so only the colours are compared.
    const QImage image = widget.grab().toImage();
    return test::letterRows(image.width(), image.height(),
                            [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; });
}

TEST(ViewWidget, PaintsTheSurfaceEnlargedByTheZoom) {
    struct Case {
        int zoom;
        std::vector<std::string> expected;
    };
    // Each pixel becomes a square of zoom x zoom: at zoom 2 the 3 x 2 picture gives 4 rows of 6
    // letters. Comparing all the rows checks the widget's size too.
    const Case cases[] = {
        {1, {"abc", "def"}},
        {2, {"aabbcc", "aabbcc", "ddeeff", "ddeeff"}},
        {3, {"aaabbbccc", "aaabbbccc", "aaabbbccc", "dddeeefff", "dddeeefff", "dddeeefff"}},
    };
    for (const auto& c : cases) {
        const gfx::Surface surface = letterPicture({"abc", "def"});
        ViewWidget widget(surface, nullptr);
        widget.setZoom(c.zoom);
        EXPECT_EQ(shown(widget), c.expected) << "zoom " << c.zoom;
    }
}

TEST(ViewWidget, ShowsTheSurfaceAsItIsNowAfterAChange) {
    // How the widget is told: showChanges, or a plain repaint that was not told what
    // changed (as during an entry transition).
    struct Case {
        const char* how;
        std::vector<std::string> after;
        std::vector<std::string> expected;
    };
    // The second row's last pixel going from f to a must change columns 4 and 5 of rows 2 and 3 at
    // zoom 2. The third case changes nothing, and showChanges must then leave the picture whole.
    const Case cases[] = {
        {"showChanges", {"abc", "dea"}, {"aabbcc", "aabbcc", "ddeeaa", "ddeeaa"}},
        {"showChanges", {"fbc", "dea"}, {"ffbbcc", "ffbbcc", "ddeeaa", "ddeeaa"}},
        {"showChanges", {"abc", "def"}, {"aabbcc", "aabbcc", "ddeeff", "ddeeff"}},
        {"update", {"abf", "def"}, {"aabbff", "aabbff", "ddeeff", "ddeeff"}},
        {"update", {"bbb", "bbb"}, {"bbbbbb", "bbbbbb", "bbbbbb", "bbbbbb"}},
    };
    for (const auto& c : cases) {
        gfx::Surface surface = letterPicture({"abc", "def"});
        ViewWidget widget(surface, nullptr);
        widget.setZoom(2);
        // This first painting comes before the change, so a picture kept from it would show up as
        // stale below.
        EXPECT_EQ(shown(widget)[0], "aabbcc");
        surface = letterPicture(c.after);
        if (std::string(c.how) == "showChanges")
            widget.showChanges();
        else
            widget.update();
        EXPECT_EQ(shown(widget), c.expected) << c.how << " " << c.after[0] << c.after[1];
    }
}

TEST(ViewWidget, TakesANewZoomAndANewSizeOfTheSurface) {
    gfx::Surface surface = letterPicture({"ab", "cd"});
    ViewWidget widget(surface, nullptr);
    widget.setZoom(2);
    EXPECT_EQ(shown(widget), (std::vector<std::string>{"aabb", "aabb", "ccdd", "ccdd"}));
    // The same surface object goes from 2 x 2 to 3 x 1; setZoom is the only call that follows, so
    // it has to take up the new size as well.
    surface = letterPicture({"fed"});
    widget.setZoom(1);
    EXPECT_EQ(shown(widget), (std::vector<std::string>{"fed"}));
    widget.setZoom(2);
    EXPECT_EQ(shown(widget), (std::vector<std::string>{"ffeedd", "ffeedd"}));
}

} // namespace
} // namespace smb3::ui

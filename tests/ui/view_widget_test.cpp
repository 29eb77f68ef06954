#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QImage>

#include "gfx/surface.h"
#include "ui/view_widget.h"

namespace smb3::ui {
namespace {

// Pixels named by letters: a picture is written as one string per row.
constexpr gfx::Rgb kColours[] = {0x000000, 0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF};
constexpr char kNames[] = "abcdef";

gfx::Surface picture(const std::vector<std::string>& rows) {
    gfx::Surface s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.setPixel(x, y, kColours[rows[y][x] - 'a']);
    return s;
}

// What the widget paints, named as picture() names the pixels.
std::vector<std::string> shown(ViewWidget& widget) {
    const QImage image = widget.grab().toImage();
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const gfx::Rgb rgb = image.pixel(x, y) & 0xFFFFFF;
            char name = '?';
            for (int i = 0; kNames[i]; ++i)
                if (kColours[i] == rgb)
                    name = kNames[i];
            row += name;
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ViewWidget, PaintsTheSurfaceEnlargedByTheZoom) {
    struct Case {
        int zoom;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, {"abc", "def"}},
        {2, {"aabbcc", "aabbcc", "ddeeff", "ddeeff"}},
        {3, {"aaabbbccc", "aaabbbccc", "aaabbbccc", "dddeeefff", "dddeeefff", "dddeeefff"}},
    };
    for (const auto& c : cases) {
        const gfx::Surface surface = picture({"abc", "def"});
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
    const Case cases[] = {
        {"showChanges", {"abc", "dea"}, {"aabbcc", "aabbcc", "ddeeaa", "ddeeaa"}},
        {"showChanges", {"fbc", "dea"}, {"ffbbcc", "ffbbcc", "ddeeaa", "ddeeaa"}},
        {"showChanges", {"abc", "def"}, {"aabbcc", "aabbcc", "ddeeff", "ddeeff"}},
        {"update", {"abf", "def"}, {"aabbff", "aabbff", "ddeeff", "ddeeff"}},
        {"update", {"bbb", "bbb"}, {"bbbbbb", "bbbbbb", "bbbbbb", "bbbbbb"}},
    };
    for (const auto& c : cases) {
        gfx::Surface surface = picture({"abc", "def"});
        ViewWidget widget(surface, nullptr);
        widget.setZoom(2);
        EXPECT_EQ(shown(widget)[0], "aabbcc");
        surface = picture(c.after);
        if (std::string(c.how) == "showChanges")
            widget.showChanges();
        else
            widget.update();
        EXPECT_EQ(shown(widget), c.expected) << c.how << " " << c.after[0] << c.after[1];
    }
}

TEST(ViewWidget, TakesANewZoomAndANewSizeOfTheSurface) {
    gfx::Surface surface = picture({"ab", "cd"});
    ViewWidget widget(surface, nullptr);
    widget.setZoom(2);
    EXPECT_EQ(shown(widget), (std::vector<std::string>{"aabb", "aabb", "ccdd", "ccdd"}));
    surface = picture({"fed"});
    widget.setZoom(1);
    EXPECT_EQ(shown(widget), (std::vector<std::string>{"fed"}));
    widget.setZoom(2);
    EXPECT_EQ(shown(widget), (std::vector<std::string>{"ffeedd", "ffeedd"}));
}

} // namespace
} // namespace smb3::ui

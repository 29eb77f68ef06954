#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>

namespace {

// The offscreen platform's screens: a laptop's first, so that windows open on it, and
// a large desktop screen beside it. Without them there is one screen of 800 x 800.
constexpr const char* kScreens = R"({"screens": [
    {"name": "small", "x": 0, "y": 0, "width": 1366, "height": 768},
    {"name": "large", "x": 1366, "y": 0, "width": 2560, "height": 1440}]})";

} // namespace

// The widgets need an application object for the whole run; it lives here rather
// than in a global.
int main(int argc, char** argv) {
    QTemporaryFile screens;
    if (!screens.open() || screens.write(kScreens) < 0 || !screens.flush())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

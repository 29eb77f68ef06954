#include <gtest/gtest.h>

#include <QApplication>

// The widgets need an application object for the whole run; it lives here rather
// than in a global.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

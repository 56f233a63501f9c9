#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Text documents want an application; listing the tests at build time runs
    // without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QApplication>

// Window tests run on the offscreen platform: no display is needed and nothing
// flashes on a developer's screen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The product name and version, as the program's entry sets them.
    QApplication::setApplicationName("Zandrel");
    QApplication::setApplicationVersion(ZANDREL_VERSION_TEXT);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

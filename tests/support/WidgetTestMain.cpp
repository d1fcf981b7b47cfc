#include "platform/forms/Application.h"

#include <gtest/gtest.h>

// The main of every test that needs an application object: widgets, fonts and the event loop, with
// the program's own application object.
int main(int argc, char** argv) {
    // Test discovery runs the binary outside ctest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tz::forms::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talerzan"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

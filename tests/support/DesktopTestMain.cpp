#include "platform/forms/Application.h"
#include "tests/support/PrivateDesktop.h"

#include <gtest/gtest.h>

// The main of the tests that drive the program through a real X server: the private desktop comes up
// before the application object, which then works on it; without it the tests skip.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // listing the tests needs no desktop
    const bool listing = GTEST_FLAG_GET(list_tests);
    if (!listing && privateDesktop::start().isEmpty())
        qputenv("QT_QPA_PLATFORM", "xcb");
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        tz::forms::Application app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Talerzan"));
        result = RUN_ALL_TESTS();
    }
    privateDesktop::stop();
    return result;
}

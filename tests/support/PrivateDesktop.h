#pragma once

#include <QString>
#include <gtest/gtest.h>

// An X display of the test process's own, with a window manager on it, for the tests whose fault
// hides on the offscreen platform: focus and click order come from a real X server there. Xvfb picks
// a free display number itself; openbox manages the windows; xdotool sends the user's clicks and keys.
namespace privateDesktop {

// Starts the display and its window manager and points DISPLAY at it. Returns why that could not be
// done, or an empty text when the desktop is up.
QString start();
// Ends the window manager and the display.
void stop();
// Why the tests of this process have no desktop; empty while it is up.
QString missing();

} // namespace privateDesktop

// A fixture that needs the desktop: each of its tests is skipped, saying why, where there is none.
// A subclass that sets up more returns when IsSkipped().
template <class Fixture> class OnPrivateDesktop : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        if (!privateDesktop::missing().isEmpty())
            GTEST_SKIP() << "no X server with a window manager: " << privateDesktop::missing().toStdString();
    }
};

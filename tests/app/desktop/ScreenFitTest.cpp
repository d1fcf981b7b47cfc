// The large windows opened on screens of laptop sizes, through a real X server with a window manager:
// what has to fit is the window with the frame the manager puts around it.
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/TowaryTalz.h"
#include "app/registers/DostawcyTalz.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/support/DesktopGestures.h"
#include "tests/support/PrivateDesktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

struct Opening {
    const char* name;
    tz::forms::Form* (*window)();
    void (TMeni::*command)(QObject*);
    QSize designed; // none where the window takes the size its controls ask for
    bool modeless;
};

const Opening kOpenings[] = {
    {"review",
     []() -> tz::forms::Form* { return Towary; },
     &TMeni::SpeedButtonTowaryDostawcyClick,
     {908, 783},
     false},
    {"entry",
     []() -> tz::forms::Form* { return PrzypisywanieTowarow; },
     &TMeni::SpeedButtonPowiazaniaClick,
     {},
     false},
    {"basic goods",
     []() -> tz::forms::Form* { return TowaryPodstawowe; },
     &TMeni::SpeedButtonTowaryClick,
     {},
     true},
    {"suppliers",
     []() -> tz::forms::Form* { return Dostawcy; },
     &TMeni::SpeedButtonDostawcyClick,
     {860, 560},
     false},
};

struct Placement {
    QRect frame;
    QRect inside; // the window without the frame
};

class ScreenFitTest : public OnPrivateDesktop<ProgramFixture> {
protected:
    static QScreen* screenOfSize(QSize size) {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->geometry().size() == size)
                return screen;
        ADD_FAILURE() << "no screen of " << size.width() << "x" << size.height();
        return QGuiApplication::primaryScreen();
    }

    // Opens the window by the main window's command, the main window shown on the same screen as a
    // user has it, and tells where the window manager has put the window.
    static Placement openOn(QScreen* screen, const Opening& opening) {
        Meni->setScreen(screen);
        Meni->showModeless();
        showOnDesktop(Meni);
        tz::forms::Form* window = opening.window();
        window->setScreen(screen);
        Placement seen;
        const auto look = [&](QWidget* shown) {
            showOnDesktop(shown);
            EXPECT_TRUE(QTest::qWaitFor([&] { return shown->frameGeometry() != shown->geometry(); }))
                << opening.name << ": no frame";
            seen = {shown->frameGeometry(), shown->geometry()};
        };
        if (opening.modeless) {
            (Meni->*opening.command)(Meni);
            look(window);
            window->hide();
        } else {
            whenModalShown(look);
            (Meni->*opening.command)(Meni);
        }
        Meni->hide();
        return seen;
    }
};

QString described(const Placement& placement) {
    const QRect& f = placement.frame;
    return QStringLiteral("frame %1x%2 at %3,%4").arg(f.width()).arg(f.height()).arg(f.x()).arg(f.y());
}

// The title bar is the frame above the window; its left end holds the title and the window's menu.
bool titleBarOnScreen(const Placement& placement, const QRect& screen) {
    const QRect bar(placement.frame.topLeft(), QPoint(placement.frame.right(), placement.inside.top() - 1));
    return bar.height() > 0 && screen.contains(bar.topLeft()) && screen.contains(bar.bottomLeft()) &&
           bar.intersected(screen).width() == qMin(bar.width(), screen.width());
}

TEST_F(ScreenFitTest, LargeWindowsLieOnALaptopScreenAndKeepTheirTitleBarsOnASmallerOne) {
    const QRect big = screenOfSize({1280, 1024})->geometry();
    const QRect laptop = screenOfSize({1366, 768})->geometry();
    const QRect small = screenOfSize({800, 600})->geometry();
    for (const Opening& opening : kOpenings) {
        const Placement onBig = openOn(screenOfSize(big.size()), opening);
        EXPECT_TRUE(big.contains(onBig.frame)) << opening.name << ": " << described(onBig).toStdString();
        if (opening.designed.isValid()) {
            EXPECT_EQ(onBig.inside.size(), opening.designed)
                << opening.name << " keeps its size where it fits";
        }
        const Placement onLaptop = openOn(screenOfSize(laptop.size()), opening);
        EXPECT_TRUE(laptop.contains(onLaptop.frame))
            << opening.name << " at 1366x768: " << described(onLaptop).toStdString();
        const Placement onSmall = openOn(screenOfSize(small.size()), opening);
        EXPECT_TRUE(titleBarOnScreen(onSmall, small))
            << opening.name << " at 800x600: " << described(onSmall).toStdString();
    }
}

} // namespace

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
#include <memory>
#include <xcb/xcb.h>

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

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Asked of the X server itself: the program's own idea of the frame may lag behind the manager's.
Placement onServer(const QWidget& window) {
    xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto rectangle = [x](xcb_window_t id) {
        const Owned<xcb_get_geometry_reply_t> size(
            xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr), &std::free);
        const Owned<xcb_translate_coordinates_reply_t> at(
            xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, size->root, 0, 0), nullptr),
            &std::free);
        return QRect(at->dst_x, at->dst_y, size->width, size->height);
    };
    // the window manager's frame is the window's ancestor that is a child of the root
    xcb_window_t frame = xcb_window_t(window.winId());
    for (;;) {
        const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x, xcb_query_tree(x, frame), nullptr),
                                                 &std::free);
        if (!tree || tree->parent == tree->root)
            break;
        frame = tree->parent;
    }
    return {rectangle(frame), rectangle(xcb_window_t(window.winId()))};
}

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
            EXPECT_TRUE(QTest::qWaitFor([&] {
                seen = onServer(*shown);
                return seen.frame != seen.inside;
            })) << opening.name
                << ": no frame";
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

// Each test opens every window once, on one screen, as a program started there does.
TEST_F(ScreenFitTest, WhereTheyFitTheWindowsKeepTheirDesignedSizes) {
    QScreen* screen = screenOfSize({1280, 1024});
    for (const Opening& opening : kOpenings) {
        const Placement placement = openOn(screen, opening);
        EXPECT_TRUE(screen->geometry().contains(placement.frame))
            << opening.name << ": " << described(placement).toStdString();
        if (opening.designed.isValid()) {
            EXPECT_EQ(placement.inside.size(), opening.designed) << opening.name;
        }
    }
}

TEST_F(ScreenFitTest, OnALaptopScreenTheWindowsLieWhollyOnTheScreen) {
    QScreen* screen = screenOfSize({1366, 768});
    for (const Opening& opening : kOpenings) {
        const Placement placement = openOn(screen, opening);
        EXPECT_TRUE(screen->geometry().contains(placement.frame))
            << opening.name << ": " << described(placement).toStdString();
    }
}

TEST_F(ScreenFitTest, OnASmallerScreenTheWindowsKeepTheirTitleBarsOnTheScreen) {
    QScreen* screen = screenOfSize({800, 600});
    for (const Opening& opening : kOpenings) {
        const Placement placement = openOn(screen, opening);
        EXPECT_TRUE(titleBarOnScreen(placement, screen->geometry()))
            << opening.name << ": " << described(placement).toStdString();
    }
}

} // namespace

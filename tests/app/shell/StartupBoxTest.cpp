/*
 * Checks that the error box of a start that fails on a missing data alias stays open until its OK
 * is pressed, whatever else might end it early. Each test removes the alias dane_bar from the
 * engine configuration and passes an empty responder to tz::forms::setResponder. It then calls
 * startProgram, while timers find the visible box through shownBox and act on it. The
 * parameterised test sets up one Cause first, then presses OK itself after 1200 ms and compares
 * the text. The other test checks that Enter on the box works as its OK. TearDown shuts the
 * program down before the data folder fixture's own teardown.
 */
#include "app/shell/ProgramStart.h"
#include "platform/db/DbiAlias.h"
#include "platform/forms/Messages.h"
#include "tests/app/support/ProgramFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// What could end the error box of a failed start before its OK is pressed; each is set up just
// before the start.
struct Cause {
    // Text that gtest prints for the case through PrintTo below.
    const char* what;
    // Runs inside the test body just before startProgram, so its quit request, event, window or
    // timer is still live while the box is up.
    std::function<void()> inject;
};

// gtest finds this by argument lookup, so a failing case is named by its cause rather than printed
// as raw bytes.
void PrintTo(const Cause& c, std::ostream* os) {
    *os << c.what;
}

// Only a visible box counts, so a hidden box left over from earlier is not taken; returns null
// until the box is shown.
QMessageBox* shownBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

// The instantiation below names each case by its index, 0 to 5, in this order.
const Cause causes[] = {
    {"a quit asked before", [] { QCoreApplication::quit(); }},
    {"a quit event pending", [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); }},
    {"the last window closed before",
     [] {
         // With Qt's default quitOnLastWindowClosed, closing the only visible window can ask the
         // application to quit.
         auto* window = new QWidget;
         window->setAttribute(Qt::WA_DeleteOnClose);
         window->show();
         window->close();
     }},
    {"the active window deleted meanwhile",
     [] {
         auto* window = new QWidget;
         window->show();
         QApplication::setActiveWindow(window);
         // Deleted by the event loop the box runs, while it is still the active window.
         window->deleteLater();
     }},
    {"a close request",
     [] {
         // Closes the box as a window close would, 100 ms in, without touching OK.
         QTimer::singleShot(100, [] {
             if (QMessageBox* box = shownBox())
                 box->close();
         });
     }},
    {"Enter held down since before the start",
     [] {
         // the first repeat the box sees does not look like one: the press went to no window of ours
         auto* repeats = new QTimer(qApp);
         // The autorepeat flag is count++ > 0, so the first event posted is an ordinary press and
         // the following ones are repeats; count grows only while a box is shown, and after the
         // 20th post the timer deletes itself.
         QObject::connect(repeats, &QTimer::timeout, repeats, [repeats, count = 0]() mutable {
             if (QMessageBox* box = shownBox())
                 QCoreApplication::postEvent(
                     box->focusWidget() ? box->focusWidget() : box,
                     new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), count++ > 0));
             if (count == 20)
                 repeats->deleteLater();
         });
         repeats->start(30);
     }},
};

class StartupBoxTest : public DataFolderFixture, public ::testing::WithParamInterface<Cause> {
protected:
    void TearDown() override {
        shutDownProgram();
        DataFolderFixture::TearDown();
    }
};

// The alias is deleted and the configuration saved between DbiInit and DbiExit, so the start that
// follows cannot resolve dane_bar.
TEST_P(StartupBoxTest, TheErrorBoxOfAFailedStartStaysUntilOkIsPressed) {
    tz::db::DbiInit();
    tz::db::DbiDeleteAlias("dane_bar");
    tz::db::DbiCfgSave();
    tz::db::DbiExit();
    tz::forms::setResponder({});
    GetParam().inject();
    QString shown;
    // If the cause already ended the box, nothing is found at 1200 ms, shown stays empty and the
    // check below fails.
    QTimer::singleShot(1200, [&] {
        if (QMessageBox* box = shownBox()) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    EXPECT_FALSE(startProgram());
    EXPECT_EQ(shown, "Nie można uruchomić programu Talerzan.\n\nNieznany alias bazy danych: dane_bar");
}

TEST_F(StartupBoxTest, EnterPressedWhileTheBoxIsShownIsItsOk) {
    tz::db::DbiInit();
    tz::db::DbiDeleteAlias("dane_bar");
    tz::db::DbiCfgSave();
    tz::db::DbiExit();
    tz::forms::setResponder({});
    bool stillShown = false;
    // pressed a good while after the box appeared, however long a loaded machine takes to show it
    QPointer<QMessageBox> box;
    // poll looks every 50 ms until the box is up, then arms press at 600 ms and look at 3000 ms.
    // If Enter acted as OK, the box is gone before look fires and stillShown stays false.
    // Otherwise look clicks OK itself so that startProgram can return.
    QTimer press, look, poll;
    press.setSingleShot(true);
    look.setSingleShot(true);
    QObject::connect(&press, &QTimer::timeout, [&] {
        // QPointer turns null if the box was destroyed in the meantime, so no key is posted to a
        // deleted widget.
        if (box)
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(box->focusWidget(),
                                            new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier));
    });
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (QMessageBox* shown = shownBox()) {
            stillShown = true;
            shown->button(QMessageBox::Ok)->click();
        }
    });
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!(box = shownBox()))
            return;
        poll.stop();
        press.start(600);
        look.start(3000);
    });
    poll.start(50);
    EXPECT_FALSE(startProgram());
    EXPECT_FALSE(stillShown);
}

INSTANTIATE_TEST_SUITE_P(Causes, StartupBoxTest, ::testing::ValuesIn(causes),
                         [](const auto& info) { return std::to_string(info.index); });

} // namespace

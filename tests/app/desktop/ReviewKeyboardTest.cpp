// The review window worked through with the keyboard alone, through a real X server with a window
// manager: the server and openbox decide where the keys and the focus go.
#include "app/data/Modul_Danych1.h"
#include "app/purchases/TowaryTalz.h"
#include "app/shell/MeniTalz.h"
#include "platform/forms/RadioGroup.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/support/DesktopGestures.h"
#include "tests/support/PrivateDesktop.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSet>

namespace {

class ReviewKeyboardTest : public OnPrivateDesktop<ProgramFixture> {
protected:
    void SetUp() override {
        OnPrivateDesktop::SetUp();
        if (IsSkipped())
            return;
        tz::db::Table& suppliers = *ModulDanych1->TableDostawcy;
        suppliers.open();
        for (const char* symbol : {"ALFA", "BETA"}) {
            suppliers.append();
            suppliers.setFieldValue("Symbol", QString::fromLatin1(symbol));
            suppliers.post();
        }
    }

    // Runs `inside` on the review window shown on the desktop by the main window's command.
    void inReview(const std::function<void()>& inside) {
        whenModalShown([&](QWidget* window) {
            showOnDesktop(window);
            inside();
        });
        Meni->SpeedButtonTowaryDostawcyClick(Meni);
    }
};

// What the keyboard reaches in a control: a radio group is reached at its checked button.
QWidget* controlOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<tz::forms::RadioGroup*>(w))
            return w;
    return widget;
}

QString nameOf(const QWidget* widget) {
    return widget ? QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName()
                  : QStringLiteral("nothing");
}

// Every control of the window that the keyboard can take: shown, enabled, taking the focus by Tab.
QSet<QWidget*> keyboardControls(QWidget& window) {
    QSet<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            controls << controlOf(w);
    return controls;
}

bool inGrid(const QWidget* focus) {
    for (const QWidget* w = focus; w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w) && !w->inherits("QCalendarView"))
            return true;
    return false;
}

TEST_F(ReviewKeyboardTest, CtrlTabAndCtrlShiftTabLeaveTheSupplierGridForTheNextAndThePreviousControl) {
    inReview([&] {
        TTowary& w = *Towary;
        for (const char* keys : {"ctrl+Tab", "ctrl+shift+Tab"}) {
            deskClickCell(w.DBGrid2, 1, 1);
            ASSERT_EQ(QApplication::focusWidget(), w.DBGrid2);
            deskKey(keys);
            QWidget* reached = QApplication::focusWidget();
            EXPECT_TRUE(reached && !inGrid(reached) && reached->window() == &w)
                << keys << " reached " << nameOf(reached).toStdString();
            EXPECT_EQ(ModulDanych1->TableDostawcy->fieldValue("Symbol").toString(), "BETA")
                << keys << " moved the grid's row";
        }
        deskClick(w.BitBtnZamknij);
    });
}

TEST_F(ReviewKeyboardTest, TabAndCtrlTabReachEveryControlOfTheWindow) {
    inReview([&] {
        TTowary& w = *Towary;
        deskClickCell(w.DBGrid2, 0, 1);
        const QSet<QWidget*> expected = keyboardControls(w);
        QSet<QWidget*> reached{w.DBGrid2};
        QStringList walk;
        for (int step = 0; step < 3 * expected.size(); ++step) {
            deskKey(inGrid(QApplication::focusWidget()) ? "ctrl+Tab" : "Tab");
            QWidget* focus = QApplication::focusWidget();
            walk << nameOf(focus);
            if (focus == w.DBGrid2)
                break;
            ASSERT_TRUE(focus && focus->window() == &w) << walk.join(" > ").toStdString();
            reached << controlOf(focus);
        }
        EXPECT_EQ(QApplication::focusWidget(), w.DBGrid2)
            << "the walk came not round: " << walk.join(" > ").toStdString();
        QStringList missed;
        for (QWidget* control : expected - reached)
            missed << nameOf(control);
        EXPECT_TRUE(missed.isEmpty()) << "not reached: " << missed.join(", ").toStdString()
                                      << "\nwalk: " << walk.join(" > ").toStdString();
        deskClick(w.BitBtnZamknij);
    });
}

} // namespace

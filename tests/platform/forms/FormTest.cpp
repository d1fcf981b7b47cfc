/*
 * Tests the form's window rules, the guard that turns exceptions from event handlers into error
 * dialogs, and the message boxes. The form tests cover modeless and modal showing, and how buttons
 * react to Enter, shared accelerators and modal results. They also check that hiding or showing
 * controls never moves the others. The guard tests throw from handlers, including handlers run
 * inside another handler's click, and check that one box appears and the whole action stops, while
 * an Abort stops it silently. MessageLog records the boxes raised and hands out queued answers.
 */
#include "platform/forms/Form.h"

#include "platform/db/Errors.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/DataNavigator.h"
#include "platform/forms/Edit.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/MessageLog.h"
#include "platform/forms/MonthCalendar.h"
#include "platform/forms/RadioGroup.h"
#include "platform/forms/SpeedButton.h"
#include "platform/forms/StandardControls.h"
#include "platform/os/Errors.h"
#include "tests/support/Places.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace tz::forms;

TEST(Form, ModalShowingOfAVisibleModelessFormRaisesThePlatformError) {
    MessageLog log;
    Form form;
    form.showModeless();
    Button open("&Pokaż");
    // The form is already visible when this handler asks for a modal showing, which the platform
    // refuses with an error dialog; the form stays visible and not modal.
    open.onClick = [&](QObject*) { form.showModal(); };
    open.click();
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_EQ(log.messages()[0].kind, BoxKind::ErrorDialog);
    EXPECT_EQ(log.messages()[0].text, formText(FormText::VisibleWindowModal));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isShownModal());
}

TEST(Form, EnterTypedInAnEditPressesNoButtonEvenOneThatHadTheFocus) {
    Form form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new Edit(&form);
    auto* button = new Button("&Zapisz", &form);
    layout->addWidget(edit);
    layout->addWidget(button);
    int clicks = 0;
    button->onClick = [&](QObject*) { ++clicks; };
    form.showModeless();
    // Runs twice: once with the edit focused directly, and once after the button held the focus. A
    // button remembered from earlier focus would show up as a click.
    for (bool buttonFocusedFirst : {false, true}) {
        if (buttonFocusedFirst)
            button->setFocus();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        // Both the main Return key and keypad Enter are checked.
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks, 0) << "button focused first: " << buttonFocusedFirst;
    }
    EXPECT_TRUE(form.isVisible());
}

TEST(Form, AnAcceleratorThatTwoButtonsShareClicksTheFirstThatCanBePressed) {
    Form form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new Edit(&form);
    auto* panel = new QWidget(&form);
    // Both buttons carry the same Alt+W accelerator; the left one comes first in the window,
    // inside a panel.
    auto* left = new Button("&Wyjście", panel);
    (new QVBoxLayout(panel))->addWidget(left);
    auto* right = new Button("&Wyjście", &form);
    layout->addWidget(edit);
    layout->addWidget(panel);
    layout->addWidget(right);
    int leftClicks = 0, rightClicks = 0;
    left->onClick = [&](QObject*) { ++leftClicks; };
    right->onClick = [&](QObject*) { ++rightClicks; };
    form.showModeless();
    QApplication::setActiveWindow(&form);
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_W, Qt::AltModifier);
    // The click arrives asynchronously, so the test waits for it. The second press comes from
    // whichever widget now has the focus, and it still goes to the first button.
    EXPECT_TRUE(QTest::qWaitFor([&] { return leftClicks == 1; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return leftClicks == 2; }));
    EXPECT_EQ(rightClicks, 0);

    // With the left button disabled, the accelerator passes on to the next button that can be
    // pressed.
    left->setEnabled(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rightClicks == 1; }));
    EXPECT_EQ(leftClicks, 2);
}

TEST(Form, ButtonWithModalResultEndsTheModalShowingAfterItsHandler) {
    Form form;
    auto* cancel = new Button("&Anuluj", &form);
    cancel->setModalResult(ModalResult::Cancel);
    bool handled = false;
    // handled records whether the form was still visible while the handler ran, which proves the
    // modal showing ends only after the handler returns.
    cancel->onClick = [&](QObject*) { handled = form.isVisible(); };
    // The click is queued for the event loop that showModal runs, because showModal returns only
    // once the form closes.
    QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, AHiddenControlKeepsItsPlaceInEveryPanelOfTheWindow) {
    Form form;
    auto* column = new QVBoxLayout(&form);
    auto* banner = new Button("Proszę czekać", &form);
    banner->hide(); // hidden at design, shown later
    column->addWidget(banner);
    auto* box = new GroupBox("Okres", &form);
    auto* boxGrid = new QGridLayout(box);
    auto* month = new Label("Miesiąc", box);
    auto* range = new Label("Zakres", box);
    boxGrid->addWidget(month, 0, 0);
    boxGrid->addWidget(range, 0, 1);
    boxGrid->addWidget(new Label("Dzień", box), 1, 0, 1, 2);
    auto* count = new Label(box); // empty and hidden until a handler fills it
    count->hide();
    boxGrid->addWidget(count, 2, 0, 1, 2);
    column->addWidget(box);
    auto* pages = new PageControl(&form);
    auto* page = new QWidget;
    auto* pageColumn = new QVBoxLayout(page);
    auto* note = new Label("Uwaga", page);
    auto* save = new Button("Zapisz", page);
    pageColumn->addWidget(note);
    pageColumn->addWidget(save);
    pages->addTab(page, "Strona");
    column->addWidget(pages);
    auto* row = new QHBoxLayout;
    auto* erase = new Button("&Usuń", &form);
    auto* cancel = new Button("&Anuluj", &form);
    auto* exit = new Button("&Wyjście", &form);
    row->addWidget(erase);
    row->addWidget(cancel);
    row->addWidget(exit);
    column->addLayout(row);
    form.showModeless();

    const QList<QWidget*> controls{banner, box, month, range, pages, note, save, erase, cancel, exit};
    // The places of all listed controls after the first showing; every later check compares
    // against this record.
    const QList<QRect> before = placesIn(form, controls);
    // Each control is toggled and then toggled back. After each change, the places of every listed
    // control must match the first record.
    for (QWidget* toggled : QList<QWidget*>{banner, month, note, cancel, box}) {
        toggled->setVisible(!toggled->isVisible());
        // Pending events are processed so the layouts apply the change before anything is
        // measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(placesIn(form, controls), before) << toggled->metaObject()->className();
        toggled->setVisible(!toggled->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(placesIn(form, controls), before) << toggled->metaObject()->className();
    }
    // A label that was empty and hidden at the first layout, then given text and shown, must not
    // move the others either.
    count->setText("Liczba zapisów: 4");
    count->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(placesIn(form, controls), before) << "a label filled and shown";
}

TEST(Form, ACompositeControlStillArrangesItsOwnParts) {
    Form form;
    auto* column = new QVBoxLayout(&form);
    auto* navigator = new DataNavigator(&form);
    column->addWidget(navigator);
    form.showModeless();
    const QList<QAbstractButton*> buttons = navigator->findChildren<QAbstractButton*>();
    ASSERT_GT(buttons.size(), 1);
    // The navigator's width with all buttons shown. Keeping only Insert must make its own layout
    // narrower.
    const int firstWidth = navigator->sizeHint().width();
    navigator->setVisibleButtons({NavigateButton::Insert});
    EXPECT_LT(navigator->sizeHint().width(), firstWidth) << "the buttons left close ranks";
}

TEST(Guard, ExceptionInAHandlerReachesTheErrorDialogAndTheProgramGoesOn) {
    MessageLog log;
    Button failing("Zły");
    failing.onClick = [](QObject*) { throw std::runtime_error("Invalid variant type conversion"); };
    int later = 0;
    Button next("Dobry");
    next.onClick = [&](QObject*) { ++later; };

    // The first click throws and its message reaches an error dialog. The next button's handler
    // still runs, and the second failing click adds a second box, hence two messages and one later
    // click.
    failing.click();
    next.click();
    failing.click();

    ASSERT_EQ(log.messages().size(), 2);
    EXPECT_EQ(log.messages()[0].kind, BoxKind::ErrorDialog);
    EXPECT_EQ(log.messages()[0].text, "Invalid variant type conversion");
    EXPECT_EQ(later, 1);
}

// A click whose handler clicks another button, whose handler raises; true when the outer handler
// ran to its end.
bool outerFinishesWhenInnerRaises(const std::function<void()>& raise) {
    Button inner("Wewnętrzny");
    inner.onClick = [&](QObject*) { raise(); };
    bool outerFinished = false;
    Button outer("Zewnętrzny");
    outer.onClick = [&](QObject*) {
        inner.click();
        outerFinished = true;
    };
    // outerFinished stays false when the inner handler's error leaves inner.click() as an
    // exception and ends the outer handler as well.
    outer.click();
    return outerFinished;
}

TEST(Guard, ErrorOfAHandlerRunByAnotherHandlerEndsTheWholeAction) {
    MessageLog log;
    EXPECT_FALSE(outerFinishesWhenInnerRaises([] { throw std::runtime_error("Błąd"); }));
    // One box with the inner message appears, not one per handler.
    EXPECT_EQ(log.texts(), QStringList{"Błąd"});
}

TEST(Guard, AbortEndsTheWholeActionWithoutABox) {
    MessageLog log;
    EXPECT_FALSE(outerFinishesWhenInnerRaises([] { throw tz::db::Abort(); }));
    EXPECT_TRUE(log.messages().isEmpty());
    // guarded returns false when the call ended in an exception; here it is an Abort, so no box
    // appears.
    EXPECT_FALSE(guarded([] { throw tz::db::Abort(); }));
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST(Guard, ANestedHandlersErrorStopsTheOuterHandlerWhereTheCodeSideSetterReturns) {
    CheckBox check("Pole");
    Edit edit;
    RadioGroup radio("Grupa");
    radio.setItems({"Pierwszy", "Drugi"});
    Button button("Przycisk");
    SpeedButton speed("Szybki");
    MenuItem item("Polecenie", nullptr);
    MonthCalendar calendar;
    // Each handler throws its own control's name, so the logged text shows which handler raised.
    const auto raising = [](const char* text) {
        return [text](QObject*) { throw std::runtime_error(text); };
    };
    check.onClick = raising("CheckBox");
    edit.onChange = raising("Edit");
    radio.onClick = raising("RadioGroup");
    button.onClick = raising("Button");
    speed.onClick = raising("SpeedButton");
    item.onClick = raising("MenuItem");
    calendar.onChange = raising("MonthCalendar");
    // Each case changes a control from code inside an outer click. The outer handler must stop at
    // that call, and its single box must name that control. Every setter here produces a real
    // change: -1 clears a selected radio item, and the date moves by one day.
    const struct {
        const char* raised;
        std::function<void()> setByCode;
    } cases[] = {
        {"CheckBox", [&] { check.setChecked(!check.isChecked()); }},
        {"CheckBox", [&] { check.click(); }},
        {"Edit", [&] { edit.setText(edit.text() + "x"); }},
        {"RadioGroup", [&] { radio.setItemIndex(radio.itemIndex() == 0 ? 1 : 0); }},
        {"RadioGroup", [&] { radio.setItemIndex(-1); }},
        {"Button", [&] { button.click(); }},
        {"SpeedButton", [&] { speed.click(); }},
        {"MenuItem", [&] { item.trigger(); }},
        {"MonthCalendar", [&] { calendar.setDate(calendar.date().addDays(1)); }},
    };
    for (const auto& c : cases) {
        // A fresh log and outer button for each case keep the counts of one case out of the next.
        MessageLog log;
        bool outerGoesOn = false;
        Button outer("Zewnętrzny");
        outer.onClick = [&](QObject*) {
            c.setByCode();
            outerGoesOn = true;
        };
        outer.click();
        EXPECT_FALSE(outerGoesOn) << c.raised;
        EXPECT_EQ(log.texts(), QStringList{c.raised});
    }
}

TEST(Guard, AnErrorCarriedPastQtToTheEndOfTheActionShowsOneBoxAndStopsEveryLaterHandler) {
    MessageLog log;
    CheckBox check("Pole");
    check.onClick = [](QObject*) { throw std::runtime_error("Błąd"); };
    int laterHandlers = 0;
    Button later("Później");
    later.onClick = [&](QObject*) { ++laterHandlers; };
    bool outerFinished = false;
    Button outer("Zewnętrzny");
    outer.onClick = [&](QObject*) {
        // Qt's own calls, which raise nothing on return: the error waits for the action's end
        check.QCheckBox::setChecked(true);
        later.QPushButton::click();
        outerFinished = true;
    };
    outer.click();
    // The outer handler itself finished, yet the handler of later never ran.
    EXPECT_TRUE(outerFinished);
    EXPECT_EQ(laterHandlers, 0);
    EXPECT_EQ(log.texts(), QStringList{"Błąd"});
    // Once the action has ended the stored error no longer applies, and the next click runs its
    // handler.
    later.click();
    EXPECT_EQ(laterHandlers, 1) << "the next action runs as usual";
}

TEST(Guard, TheErrorsOfEveryLayerShareOneRootAndTheSilentAbortStaysOutside) {
    // One error from each layer: operating system, database engine, variant conversion and forms.
    const std::function<void()> throwers[] = {
        [] { throw tz::os::IoError(ENOENT, QStringLiteral("c:\\Brak.db")); },
        [] { throw tz::db::EngineError(tz::db::ErrIo, QStringLiteral("Błąd tabeli")); },
        [] { throw tz::db::VariantError(); },
        [] { throw FormError(QStringLiteral("Błąd okna")); },
    };
    for (const auto& raise : throwers) {
        MessageLog log;
        QString caught;
        try {
            raise();
        } catch (const tz::os::ShowableError& error) {
            caught = error.message();
        }
        EXPECT_FALSE(caught.isEmpty());
        EXPECT_FALSE(guarded(raise));
        EXPECT_EQ(log.texts(), QStringList{caught});
    }
    // Abort is not derived from ShowableError, so it passes the inner catch and reaches the outer
    // one.
    bool passedTheRoot = false;
    try {
        try {
            throw tz::db::Abort();
        } catch (const tz::os::ShowableError&) {
        }
    } catch (const tz::db::Abort&) {
        passedTheRoot = true;
    }
    EXPECT_TRUE(passedTheRoot);
}

TEST(Messages, ResponderReadsEachBoxAndAnswersYesAndNo) {
    MessageLog log;
    // The two queued answers are used in order by the two questions that follow.
    log.answerNext(Answer::Yes);
    log.answerNext(Answer::No);
    EXPECT_EQ(askYesNo("Usunąć zaznaczoną pozycję - Dostawcę", "WYBIERZ"), Answer::Yes);
    EXPECT_EQ(askYesNo("PAKUJEMY TABLICĘ", "WYBIERZ"), Answer::No);
    showCaptioned("Dane Właściciela są już zapisane", "UWAGA");
    showErrorBox("Pliku X NIE MOŻNA USUNĄĆ");

    // Four boxes in order: two questions, one captioned box and one error box.
    ASSERT_EQ(log.messages().size(), 4);
    EXPECT_EQ(log.messages()[0].kind, BoxKind::Question);
    EXPECT_EQ(log.messages()[0].caption, "WYBIERZ");
    EXPECT_EQ(log.messages()[1].text, "PAKUJEMY TABLICĘ");
    EXPECT_EQ(log.messages()[2].kind, BoxKind::Captioned);
    EXPECT_EQ(log.messages()[2].caption, "UWAGA");
    EXPECT_EQ(log.messages()[3].kind, BoxKind::Error);
}

namespace {

// Width of a real box as it is shown, the box then closed.
int shownBoxWidth(const std::function<void()>& show) {
    int width = -1;
    // The timer fires inside the box's modal loop, while the box is the active modal widget; width
    // stays -1 if no modal box appeared.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            width = box->width();
            box->close();
        }
    });
    show();
    return width;
}

} // namespace

TEST(Messages, ABoxIsWideEnoughForItsCaptionBesideTheTitleBarButtons) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    // the icon and three buttons of a title bar, about a line high each, with their margins
    const auto room = [&](const QString& caption) {
        // For example, a 16-pixel line height gives 112 pixels beside the caption's width.
        return title.horizontalAdvance(caption) + 7 * title.height();
    };
    // Each kind of box is measured against its own caption: the confirmation's title, the plain
    // message's title, and a long caption passed in.
    EXPECT_GE(shownBoxWidth([] { confirmPlatform("Usunąć rekord?"); }), room("Potwierdzenie"));
    EXPECT_GE(shownBoxWidth([] { showMessage("Ok"); }), room("Talerzan"));
    EXPECT_GE(shownBoxWidth([] { showCaptioned("Brak", "KOPIA DANYCH NA DYSKIETKI"); }),
              room("KOPIA DANYCH NA DYSKIETKI"));
}

#include "platform/forms/Form.h"

#include "platform/forms/Button.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/MessageLog.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace tz::forms;

TEST(Form, ModalShowingOfAVisibleModelessFormRaisesThePlatformError) {
    MessageLog log;
    Form form;
    form.showModeless();
    Button open("&Pokaż");
    open.onClick = [&](QObject*) { form.showModal(); };
    open.click();
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_EQ(log.messages()[0].kind, BoxKind::ErrorDialog);
    EXPECT_EQ(log.messages()[0].text, formText(FormText::VisibleWindowModal));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isShownModal());
}

TEST(Form, ButtonWithModalResultEndsTheModalShowingAfterItsHandler) {
    Form form;
    auto* cancel = new Button("&Anuluj", &form);
    cancel->setModalResult(ModalResult::Cancel);
    bool handled = false;
    cancel->onClick = [&](QObject*) { handled = form.isVisible(); };
    QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(form.isVisible());
}

TEST(Guard, ExceptionInAHandlerReachesTheErrorDialogAndTheProgramGoesOn) {
    MessageLog log;
    Button failing("Zły");
    failing.onClick = [](QObject*) { throw std::runtime_error("Invalid variant type conversion"); };
    int later = 0;
    Button next("Dobry");
    next.onClick = [&](QObject*) { ++later; };

    failing.click();
    next.click();
    failing.click();

    ASSERT_EQ(log.messages().size(), 2);
    EXPECT_EQ(log.messages()[0].kind, BoxKind::ErrorDialog);
    EXPECT_EQ(log.messages()[0].text, "Invalid variant type conversion");
    EXPECT_EQ(later, 1);
}

TEST(Guard, ErrorOfAHandlerRunByAnotherHandlerEndsTheWholeAction) {
    MessageLog log;
    Button inner("Wewnętrzny");
    inner.onClick = [](QObject*) { throw std::runtime_error("Błąd"); };
    bool outerFinished = false;
    Button outer("Zewnętrzny");
    outer.onClick = [&](QObject*) {
        inner.click();
        outerFinished = true;
    };
    outer.click();
    EXPECT_FALSE(outerFinished);
    EXPECT_EQ(log.texts(), QStringList{"Błąd"});
}

TEST(Messages, ResponderReadsEachBoxAndAnswersYesAndNo) {
    MessageLog log;
    log.answerNext(Answer::Yes);
    log.answerNext(Answer::No);
    EXPECT_EQ(askYesNo("Usunąć zaznaczoną pozycję - Dostawcę", "WYBIERZ"), Answer::Yes);
    EXPECT_EQ(askYesNo("PAKUJEMY TABLICĘ", "WYBIERZ"), Answer::No);
    showCaptioned("Dane Właściciela są już zapisane", "UWAGA");
    showErrorBox("Pliku X NIE MOŻNA USUNĄĆ");

    ASSERT_EQ(log.messages().size(), 4);
    EXPECT_EQ(log.messages()[0].kind, BoxKind::Question);
    EXPECT_EQ(log.messages()[0].caption, "WYBIERZ");
    EXPECT_EQ(log.messages()[1].text, "PAKUJEMY TABLICĘ");
    EXPECT_EQ(log.messages()[2].kind, BoxKind::Captioned);
    EXPECT_EQ(log.messages()[2].caption, "UWAGA");
    EXPECT_EQ(log.messages()[3].kind, BoxKind::Error);
}

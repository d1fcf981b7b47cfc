/*
 * Types whole dates into the purchase window's two range pickers the way a user retypes a bound: a
 * click, Ctrl+A, the text, then Return or Tab. Dates in day.month.year form with one- or two-digit
 * parts are taken and passed straight to the period bound. Impossible dates and fragments leave
 * the picker's date, text and bound as they were and give exactly one message that quotes the
 * typed text and the kept date. The last test checks that the arrows and digits still edit one
 * section at a time after a whole date was typed.
 */
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/forms/DatePicker.h"
#include "tests/app/purchases/TowaryFixture.h"
#include "tests/support/PolishSettings.h"
#include "tests/support/Printers.h"
#include "tests/support/UserGestures.h"

#include <QLineEdit>
#include <QTest>

namespace {

class TowaryRangeTypingTest : public TowaryFixture {
protected:
    const PolishSettings m_polish;

    // The same day-number conversion as the period tests: 45658 gives 1 January 2025.
    static QDate bound(double dayNumber) { return QDate(1899, 12, 30).addDays(qint64(dayNumber)); }
};

// A click into the text, Ctrl+A and a whole date typed in its place, as a user retypes a range bound.
void typeWholeDate(tz::forms::DatePicker* picker, const QString& text, Qt::Key ending) {
    // The click focuses the picker's inner text edit before the keys are pressed.
    QTest::mouseClick(picker->findChild<QLineEdit*>(), Qt::LeftButton);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText(text);
    pressKey(ending);
}

TEST_F(TowaryRangeTypingTest, AWholeDateTypedIntoEitherPickerIsThatDate) {
    const struct {
        const char* typed;
        QDate date;
    } cases[] = {
        {"1.01.2025", {2025, 1, 1}}, {"01.01.2025", {2025, 1, 1}},  {"31.12.2026", {2026, 12, 31}},
        {"5.3.2026", {2026, 3, 5}},  {"29.02.2024", {2024, 2, 29}}, {"7.11.2025", {2025, 11, 7}},
    };
    inReview([&] {
        activate(Towary);
        pickKind(ChosenRange);
        // Both pickers, each typing ending once with Return and once with Tab, over the six dates:
        // 24 typings, each checked on the picker and on its own bound.
        for (tz::forms::DatePicker* picker :
             {Towary->DateTimePickerDataPocz, Towary->DateTimePickerDataKon}) {
            const bool start = picker == Towary->DateTimePickerDataPocz;
            for (Qt::Key ending : {Qt::Key_Return, Qt::Key_Tab})
                for (const auto& c : cases) {
                    typeWholeDate(picker, c.typed, ending);
                    EXPECT_EQ(picker->date(), c.date) << c.typed << (start ? " from" : " to");
                    EXPECT_EQ(bound(start ? DataOkresuOd : DataOkresuDo), c.date) << c.typed;
                }
        }
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

// The date the picker held before the typing stays, whichever month it lies in and however the
// typing ends.
TEST_F(TowaryRangeTypingTest, AnImpossibleDateIsRefusedAndThePickerKeepsItsDate) {
    inReview([&] {
        activate(Towary);
        pickKind(ChosenRange);
        for (tz::forms::DatePicker* picker :
             {Towary->DateTimePickerDataPocz, Towary->DateTimePickerDataKon}) {
            const bool start = picker == Towary->DateTimePickerDataPocz;
            // The typed texts are February 31, February 30 in a leap year, April 31, February 29
            // of a non-leap year, month 13 and a lone fragment. The held dates lie in December,
            // June and February.
            for (const QDate held : {QDate(2026, 12, 15), QDate(2025, 6, 15), QDate(2026, 2, 10)})
                for (Qt::Key ending : {Qt::Key_Return, Qt::Key_Tab})
                    for (const char* typed :
                         {"31.02.2026", "30.02.2024", "31.04.2026", "29.02.2025", "1.13.2026", "12"}) {
                        // The held date is typed in the two-digit form, which is also the form the
                        // refusal message must quote.
                        const QString heldText = held.toString(QStringLiteral("dd.MM.yyyy"));
                        typeWholeDate(picker, heldText, Qt::Key_Return);
                        // Cleared after the held date is set, so only the refusal of the typed
                        // text is counted.
                        messages.clear();
                        typeWholeDate(picker, typed, ending);
                        const std::string where = std::string(typed) + " over " + heldText.toStdString() +
                                                  (start ? " from" : " to") +
                                                  (ending == Qt::Key_Tab ? ", Tab" : ", Enter");
                        EXPECT_EQ(picker->date().toString(Qt::ISODate), held.toString(Qt::ISODate)) << where;
                        EXPECT_EQ(picker->text(), heldText) << where;
                        EXPECT_EQ(bound(start ? DataOkresuOd : DataOkresuDo).toString(Qt::ISODate),
                                  held.toString(Qt::ISODate))
                            << where;
                        EXPECT_EQ(messages.texts().join(u'\n').toStdString(),
                                  QStringLiteral("'%1' nie jest poprawną datą; pozostaje %2")
                                      .arg(typed, heldText)
                                      .toStdString())
                            << where;
                    }
        }
    });
}

// The whole-date typing leaves the sections' own editing as it was.
TEST_F(TowaryRangeTypingTest, ArrowsAndTwoDigitsStillWorkOnTheSelectedSection) {
    inReview([&] {
        activate(Towary);
        pickKind(ChosenRange);
        tz::forms::DatePicker* picker = Towary->DateTimePickerDataPocz;
        typeWholeDate(picker, "5.3.2026", Qt::Key_Return);
        QLineEdit* text = picker->findChild<QLineEdit*>();
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(4, text->height() / 2));
        // The click at x = 4, near mid-height, puts the caret in the first section, the day, so Up
        // moves 5 March to 6 March.
        QTest::keyClick(picker, Qt::Key_Up);
        EXPECT_EQ(picker->date(), QDate(2026, 3, 6));
        QTest::keyClick(picker, Qt::Key_Tab); // on to the month
        // Two digits set the month section to September and keep the day and the year.
        QTest::keyClicks(picker, "09");
        QTest::keyClick(picker, Qt::Key_Return);
        EXPECT_EQ(picker->date(), QDate(2026, 9, 6));
        EXPECT_EQ(bound(DataOkresuOd), QDate(2026, 9, 6));
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

} // namespace

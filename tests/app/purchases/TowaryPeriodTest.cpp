/*
 * Checks how the purchase window's period kinds set the period bounds and the view. After pickKind
 * chooses a kind, DataOkresuOd and DataOkresuDo hold the bounds as day numbers, read back through
 * bound. The kinds counted from today follow tz::os::setToday, while the calendar, range and month
 * kinds take their dates from their own controls. Further tests check which inputs each kind
 * shows, that the grid filter is on for every kind but the whole period, that no steady control
 * moves, and, in TowaryViewTest, how many lines the view holds and which totals are stored and
 * shown for the current supplier.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/forms/Colors.h"
#include "platform/os/Clock.h"
#include "platform/os/DateFormat.h"
#include "platform/os/NumberFormat.h"
#include "tests/app/purchases/TowaryFixture.h"
#include "tests/support/Places.h"

#include <QLineEdit>
#include <QTest>

namespace {

using TowaryPeriodTest = TowaryFixture;

// Day number counted from 30 December 1899, with any fraction dropped: 45672 and 45672.75 both
// give 15 January 2025.
QDate bound(double dayNumber) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(dayNumber));
}

TEST_F(TowaryPeriodTest, EachKindSetsItsBoundsFromToday) {
    // The cases probe the edges: yesterday across a year end and onto a leap day, February in 2096
    // (leap) and 2100 (a century year, not leap), last month from a 31st into a shorter month, and
    // each quarter's first and last day.
    const struct {
        QDate today;
        int kind;
        QDate from, to;
    } cases[] = {
        {{2025, 1, 15}, Today, {2025, 1, 15}, {2025, 1, 15}},
        {{2025, 1, 15}, Yesterday, {2025, 1, 14}, {2025, 1, 14}},
        {{2025, 1, 1}, Yesterday, {2024, 12, 31}, {2024, 12, 31}},
        {{2024, 3, 1}, Yesterday, {2024, 2, 29}, {2024, 2, 29}},
        {{2025, 1, 15}, ThisMonth, {2025, 1, 1}, {2025, 1, 31}},
        {{2096, 2, 10}, ThisMonth, {2096, 2, 1}, {2096, 2, 29}},
        {{2100, 2, 10}, ThisMonth, {2100, 2, 1}, {2100, 2, 28}},
        {{2025, 4, 30}, ThisMonth, {2025, 4, 1}, {2025, 4, 30}},
        {{2025, 1, 15}, LastMonth, {2024, 12, 1}, {2024, 12, 31}},
        {{2004, 3, 5}, LastMonth, {2004, 2, 1}, {2004, 2, 29}},
        {{2024, 3, 31}, LastMonth, {2024, 2, 1}, {2024, 2, 29}},
        {{2025, 3, 1}, LastMonth, {2025, 2, 1}, {2025, 2, 28}},
        {{2025, 7, 31}, LastMonth, {2025, 6, 1}, {2025, 6, 30}},
        {{2025, 1, 15}, ThisQuarter, {2025, 1, 1}, {2025, 3, 31}},
        {{2025, 3, 31}, ThisQuarter, {2025, 1, 1}, {2025, 3, 31}},
        {{2025, 4, 1}, ThisQuarter, {2025, 4, 1}, {2025, 6, 30}},
        {{2025, 9, 30}, ThisQuarter, {2025, 7, 1}, {2025, 9, 30}},
        {{2025, 12, 31}, ThisQuarter, {2025, 10, 1}, {2025, 12, 31}},
        {{2025, 1, 15}, LastQuarter, {2024, 10, 1}, {2024, 12, 31}},
        {{2025, 3, 31}, LastQuarter, {2024, 10, 1}, {2024, 12, 31}},
        {{2025, 4, 1}, LastQuarter, {2025, 1, 1}, {2025, 3, 31}},
        {{2025, 9, 30}, LastQuarter, {2025, 4, 1}, {2025, 6, 30}},
        {{2025, 11, 11}, LastQuarter, {2025, 7, 1}, {2025, 9, 30}},
        {{2025, 1, 15}, ThisYear, {2025, 1, 1}, {2025, 12, 31}},
        {{2025, 1, 15}, LastYear, {2024, 1, 1}, {2024, 12, 31}},
    };
    inReview([&] {
        for (const auto& c : cases) {
            // Today changes between cases inside one review, so each pickKind must work out the
            // bounds afresh from the new today.
            tz::os::setToday(c.today);
            pickKind(c.kind);
            EXPECT_EQ(bound(DataOkresuOd), c.from) << c.kind << " on " << c.today.toString().toStdString();
            EXPECT_EQ(bound(DataOkresuDo), c.to) << c.kind << " on " << c.today.toString().toStdString();
        }
    });
    // Outside the review: no kind on any of these days raised a message.
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(TowaryPeriodTest, CalendarRangeAndChosenKindsTakeTheirBoundsElsewhere) {
    inReview([&] {
        // The calendar date is set before the kind is picked, and picking CalendarDay then takes
        // that date as both bounds.
        Towary->Calendar1->setDate(QDate(2025, 1, 3));
        pickKind(CalendarDay);
        EXPECT_EQ(bound(DataOkresuOd), QDate(2025, 1, 3));
        EXPECT_EQ(bound(DataOkresuDo), QDate(2025, 1, 3));

        Towary->DateTimePickerDataPocz->setDate(QDate(2010, 3, 5));
        Towary->DateTimePickerDataKon->setDate(QDate(2010, 4, 12));
        pickKind(ChosenRange);
        EXPECT_EQ(bound(DataOkresuOd), QDate(2010, 3, 5));
        EXPECT_EQ(bound(DataOkresuDo), QDate(2010, 4, 12));

        // Neither kind sets the bounds when picked. ChosenMonth waits for a month and WholePeriod
        // switches the filter off, so both still hold the 2010 range.
        for (int kind : {ChosenMonth, WholePeriod}) {
            pickKind(kind);
            EXPECT_EQ(bound(DataOkresuOd), QDate(2010, 3, 5)) << kind;
            EXPECT_EQ(bound(DataOkresuDo), QDate(2010, 4, 12)) << kind;
        }
    });
}

TEST_F(TowaryPeriodTest, EachKindShowsItsInputAndSetsTheFilterSwitch) {
    const QColor window = tz::forms::color(tz::forms::NamedColor::Window);
    const QColor dark = tz::forms::color(tz::forms::NamedColor::DarkShadow3D);
    inReview([&] {
        // The banner is shown once before the loop, and every kind picked must leave it hidden.
        Towary->KopiowanieRekordow->show();
        // Walks every integer from CalendarDay to WholePeriod, so it covers each kind only as long
        // as the kinds are consecutive values with these two at the ends.
        for (int kind = CalendarDay; kind <= WholePeriod; ++kind) {
            pickKind(kind);
            EXPECT_EQ(Towary->ComboBoxMiesiace->isVisible(), kind == ChosenMonth) << kind;
            for (QWidget* w : std::initializer_list<QWidget*>{
                     Towary->DateTimePickerDataPocz, Towary->DateTimePickerDataKon, Towary->LabelDataPocz,
                     Towary->LabelDataKon, Towary->LabelZnak})
                EXPECT_EQ(w->isVisible(), kind == ChosenRange) << kind;
            EXPECT_EQ(Towary->Calendar1->isEnabled(), kind == CalendarDay) << kind;
            // The calendar's base colour marks it as usable: the window colour in the calendar
            // kind, and the dark 3D shadow colour otherwise.
            EXPECT_EQ(Towary->Calendar1->palette().color(QPalette::Base), kind == CalendarDay ? window : dark)
                << kind;
            EXPECT_EQ(ModulDanych1->TableTowary->filtered(), kind != WholePeriod) << kind;
            EXPECT_TRUE(Towary->LabelLiczbaRekorow->isVisible()) << kind;
            EXPECT_FALSE(Towary->KopiowanieRekordow->isVisible()) << kind;
        }
    });
}

TEST_F(TowaryPeriodTest, ShowingAndHidingThePeriodInputsTheCountAndTheBannerMovesNothing) {
    inReview([&] {
        const QList<QWidget*> steady{Towary->DBGrid1,
                                     Towary->DBGrid2,
                                     Towary->GroupBoxWybierzOkres,
                                     Towary->Calendar1,
                                     Towary->ComboBoxWybierzOkres,
                                     Towary->LabelM_c_Rok,
                                     Towary->Panel1,
                                     Towary->Panel5,
                                     Towary->SumujZaznaczonyTowar};
        // Pending layout work is finished before the first snapshot, so the reference places are
        // final ones.
        QCoreApplication::processEvents();
        const QList<QRect> before = placesIn(*Towary, steady);
        // These kinds between them show and hide the month box, the range pickers with their
        // labels, and the enabled calendar.
        for (int kind : {ChosenMonth, ChosenRange, CalendarDay, WholePeriod}) {
            pickKind(kind);
            QCoreApplication::processEvents();
            EXPECT_EQ(placesIn(*Towary, steady), before) << kind;
        }
        // The banner's visibility is switched both ways on top of the last kind, against the same
        // reference.
        for (const bool shown : {true, false}) {
            Towary->KopiowanieRekordow->setVisible(shown);
            QCoreApplication::processEvents();
            EXPECT_EQ(placesIn(*Towary, steady), before) << "banner shown: " << shown;
        }
    });
}

class TowaryViewTest : public TowaryFixture {
protected:
    // ALFA's net values are 1, 2, 4 and 8, with VAT a tenth and gross the sum, so any total shows
    // which lines it took: 3 is 15 and 14 January, and 15 is all four. The dateless line counts
    // only in the whole period, and BETA's 16 must never reach ALFA's totals.
    void SetUp() override {
        TowaryFixture::SetUp();
        a = addSupplier(QStringLiteral("ALFA"));
        b = addSupplier(QStringLiteral("BETA"));
        addPurchase(a, {2025, 1, 15}, 1, 0.1, 1.1);
        addPurchase(a, {2025, 1, 14}, 2, 0.2, 2.2);
        addPurchase(a, {2024, 12, 20}, 4, 0.4, 4.4);
        addPurchase(a, QDate(), 8, 0.8, 8.8);
        addPurchase(b, {2025, 1, 15}, 16, 1.6, 17.6);
        // A supplier is made current before the window opens; the counts below match ALFA's lines
        // only.
        ModulDanych1->TableDostawcy->first();
    }

    QString count() const { return Towary->LabelLiczbaRekorow->text(); }
    QString shown(double v) const { return tz::os::formatNumber(v, 8, 2); }
    // Net, VAT and gross total boxes, in that order.
    QStringList boxes() const {
        return {Towary->EditSumaNetto->text(), Towary->EditSumaVat->text(), Towary->EditSumaBrutto->text()};
    }

    int a = 0, b = 0;
};

TEST_F(TowaryViewTest, TheViewAndTheSupplierTotalsFollowThePeriod) {
    inReview([&] {
        // Opening applies nothing: day zero after start-up matches no line.
        EXPECT_EQ(viewCount(), 0);
        EXPECT_EQ(Towary->ComboBoxWybierzOkres->text(), "Dzień wskazany przez kalendarz");
        EXPECT_EQ(storedTotals(a), (QList<double>{-1, -1, -1})) << "opening sums nothing";

        const struct {
            int kind;
            int lines;
            double net, vat, gross;
        } cases[] = {{Today, 1, 1, 0.1, 1.1},        {Yesterday, 1, 2, 0.2, 2.2},
                     {LastMonth, 1, 4, 0.4, 4.4},    {ThisYear, 2, 3, 0.3, 3.3},
                     {ThisQuarter, 2, 3, 0.3, 3.3},  {LastYear, 1, 4, 0.4, 4.4},
                     {WholePeriod, 4, 15, 1.5, 16.5}};
        for (const auto& c : cases) {
            pickKind(c.kind);
            EXPECT_EQ(viewCount(), c.lines) << c.kind;
            EXPECT_EQ(count(), QStringLiteral("Liczba zapisów: %1").arg(c.lines)) << c.kind;
            EXPECT_EQ(storedTotals(a), (QList<double>{c.net, c.vat, c.gross})) << c.kind;
            EXPECT_EQ(boxes(), (QStringList{shown(c.net), shown(c.vat), shown(c.gross)})) << c.kind;
        }
        // Only the current supplier is summed, so BETA's stored totals never leave -1.
        EXPECT_EQ(storedTotals(b), (QList<double>{-1, -1, -1})) << "another supplier is not summed";
    });
}

TEST_F(TowaryViewTest, PickingTheCalendarKindRefreshesTheViewButNotTheTotals) {
    inReview([&] {
        pickKind(WholePeriod);
        // The calendar is enabled before its date is set, since outside the calendar kind it is
        // disabled.
        Towary->Calendar1->setEnabled(true);
        Towary->Calendar1->setDate(QDate(2025, 1, 14));
        pickKind(CalendarDay);
        // Picking the kind shows only the 14 January line, yet the boxes and stored totals keep
        // the whole-period 15, 1.5 and 16.5.
        EXPECT_EQ(viewCount(), 1);
        EXPECT_EQ(boxes(), (QStringList{shown(15), shown(1.5), shown(16.5)}));
        EXPECT_EQ(storedTotals(a), (QList<double>{15, 1.5, 16.5}));

        // A day picked in the calendar sums again.
        Towary->Calendar1->setDate(QDate(2025, 1, 15));
        EXPECT_EQ(viewCount(), 1);
        EXPECT_EQ(storedTotals(a), (QList<double>{1, 0.1, 1.1}));
        // The month-and-year label and the day name follow the date set in the calendar.
        EXPECT_EQ(Towary->LabelM_c_Rok->text(), tz::os::formatDate("d mmmm, yyyy", QDate(2025, 1, 15)));
        EXPECT_EQ(Towary->Dzien->text(), tz::os::formatDate("dddd", QDate(2025, 1, 15)));
    });
}

TEST_F(TowaryViewTest, ChosenMonthMeansTodaysYearAndKeepsTheBoundsUntilPicked) {
    inReview([&] {
        pickKind(LastMonth);
        pickKind(ChosenMonth);
        EXPECT_EQ(viewCount(), 1) << "the previous kind's view stays";
        // The bounds are still last month's, December 2024, with today 15 January 2025.
        EXPECT_EQ(bound(DataOkresuOd), QDate(2024, 12, 1));

        // The month is always placed in today's year, even December ahead of a January today, and
        // luty gives 29 days in 2024 but 28 in 2025. The name with its trailing blank gives April;
        // the bare name or a prefix gives the first of today's month up to today.
        const struct {
            QDate today;
            const char* text;
            QDate from, to;
        } cases[] = {
            {{2025, 1, 15}, "grudzień", {2025, 12, 1}, {2025, 12, 31}},
            {{2024, 6, 15}, "luty", {2024, 2, 1}, {2024, 2, 29}},
            {{2025, 6, 15}, "luty", {2025, 2, 1}, {2025, 2, 28}},
            {{2025, 6, 15}, "kwiecień ", {2025, 4, 1}, {2025, 4, 30}},
            {{2025, 6, 15}, "kwiecień", {2025, 6, 1}, {2025, 6, 15}},
            {{2025, 6, 15}, "lip", {2025, 6, 1}, {2025, 6, 15}},
        };
        for (const auto& c : cases) {
            tz::os::setToday(c.today);
            Towary->ComboBoxMiesiace->setText(QString::fromUtf8(c.text));
            // Setting the text alone changes nothing; the bounds follow only once onChange runs.
            Towary->ComboBoxMiesiace->onChange(Towary->ComboBoxMiesiace);
            EXPECT_EQ(bound(DataOkresuOd), c.from) << c.text;
            EXPECT_EQ(bound(DataOkresuDo), c.to) << c.text;
            EXPECT_TRUE(ModulDanych1->TableTowary->filtered());
        }
        tz::os::setToday(QDate(2025, 1, 15));
        Towary->ComboBoxMiesiace->setText(QStringLiteral("grudzień"));
        Towary->ComboBoxMiesiace->onChange(Towary->ComboBoxMiesiace);
        EXPECT_EQ(viewCount(), 0) << "December of this year holds no purchase yet";
        EXPECT_EQ(boxes(), (QStringList{shown(0), shown(0), shown(0)}));
    });
}

TEST_F(TowaryViewTest, RangeFromThePickersAndAStartAfterTheEnd) {
    inReview([&] {
        pickKind(ChosenRange);
        Towary->DateTimePickerDataPocz->setDate(QDate(2024, 12, 1));
        Towary->DateTimePickerDataKon->setDate(QDate(2025, 1, 14));
        // onChange on the end picker applies both dates: 1 December 2024 to 14 January 2025 takes
        // the lines of 20 December and 14 January, net 4 + 2 = 6.
        Towary->DateTimePickerDataKon->onChange(Towary->DateTimePickerDataKon);
        EXPECT_EQ(viewCount(), 2);
        EXPECT_EQ(storedTotals(a), (QList<double>{6, 0.6, 6.6}));

        // A start after the end is kept as given, not swapped. The bounds are reversed, the view
        // is empty, and the totals are stored as zeros rather than left at -1.
        Towary->DateTimePickerDataPocz->setDate(QDate(2025, 1, 15));
        Towary->DateTimePickerDataPocz->onChange(Towary->DateTimePickerDataPocz);
        EXPECT_EQ(bound(DataOkresuOd), QDate(2025, 1, 15));
        EXPECT_EQ(bound(DataOkresuDo), QDate(2025, 1, 14));
        EXPECT_EQ(viewCount(), 0);
        EXPECT_EQ(storedTotals(a), (QList<double>{0, 0, 0}));
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(TowaryViewTest, TypedPeriodTextAppliesNothingAndLetsEveryLineThroughAtTheNextRefresh) {
    inReview([&] {
        pickKind(Today);
        const double from = DataOkresuOd;
        // Typing into the kind box's text leaves no kind picked, while the Today bounds, the
        // filter switch and the count label stay.
        QTest::keyClicks(Towary->ComboBoxWybierzOkres->lineEdit(), QStringLiteral("x"));
        EXPECT_EQ(Towary->RodzajOkresu(), -1);
        EXPECT_EQ(DataOkresuOd, from);
        EXPECT_TRUE(ModulDanych1->TableTowary->filtered());
        EXPECT_EQ(count(), "Liczba zapisów: 1");
        // The kind-less filter shows only on refresh, when it passes all four ALFA lines.
        ModulDanych1->TableTowary->refresh();
        EXPECT_EQ(viewCount(), 4);
    });
}

TEST_F(TowaryViewTest, MonthButtonsMoveTheCalendarButKeepTheBoundsOfOtherKinds) {
    inReview([&] {
        // In the calendar kind, the previous-month button from 31 March 2024 lands on 29 February,
        // the last day that month has.
        Towary->Calendar1->setDate(QDate(2024, 3, 31));
        QTest::mouseClick(Towary->PoprzedniMc, Qt::LeftButton);
        EXPECT_EQ(Towary->Calendar1->date(), QDate(2024, 2, 29));
        EXPECT_EQ(bound(DataOkresuOd), QDate(2024, 2, 29)) << "in the calendar kind the day is the period";
        EXPECT_EQ(Towary->LabelM_c_Rok->text(), tz::os::formatDate("d mmmm, yyyy", QDate(2024, 2, 29)));

        // In ThisMonth the calendar moves from 31 January to 28 February and the day label
        // follows, but the bounds stay on today's month, January 2025.
        pickKind(ThisMonth);
        Towary->Calendar1->setDate(QDate(2025, 1, 31));
        QTest::mouseClick(Towary->NastepnyMc, Qt::LeftButton);
        EXPECT_EQ(Towary->Calendar1->date(), QDate(2025, 2, 28));
        EXPECT_EQ(Towary->Dzien->text(), tz::os::formatDate("dddd", QDate(2025, 2, 28)));
        EXPECT_EQ(bound(DataOkresuOd), QDate(2025, 1, 1));
        EXPECT_EQ(bound(DataOkresuDo), QDate(2025, 1, 31));
    });
}

} // namespace

// The review window's choice of period: the period list, the month list, the range pickers and the
// calendar with its month buttons.
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryCalendar.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Messages.h"
#include "platform/os/Clock.h"
#include "platform/os/DateFormat.h"
#include "platform/os/DayNumber.h"
#include "platform/os/Errors.h"

namespace {

// Can raise tz::os::ConvertError; ComboBoxWybierzOkresChange catches it for the range pickers.
double day(const QDate& date) {
    return tz::os::toDayNumber(date);
}

double day(quint16 year, quint16 month, quint16 dayOfMonth) {
    return tz::os::toDayNumber(tz::os::encodeDate(year, month, dayOfMonth));
}

// The period bounds live in the globals DataOkresuOd and DataOkresuDo; a one-day period sets both
// to the same day.
void setBounds(double from, double to) {
    DataOkresuOd = from;
    DataOkresuDo = to;
}

// A whole month from day 1 to lastDay; for example, February 2024 with lastDay 29.
void setMonth(quint16 year, quint16 month, quint16 lastDay) {
    setBounds(day(year, month, 1), day(year, month, lastDay));
}

// The bounds of the kinds that follow from today alone.
void setBoundsFromToday(int kind) {
    const QDate today = tz::os::today();
    // first holds the month for ThisMonth and the quarter's first month for the quarter kinds.
    quint16 year, first, last, lastDay;
    switch (kind) {
    case Today:
        setBounds(day(today), day(today));
        break;
    case Yesterday:
        setBounds(day(today.addDays(-1)), day(today.addDays(-1)));
        break;
    case ThisMonth:
        BiezacyMiesiac(year, first, lastDay);
        setMonth(year, first, lastDay);
        break;
    case LastMonth: {
        year = static_cast<quint16>(today.year());
        quint16 month = static_cast<quint16>(today.month());
        // January steps back to December of the previous year.
        if (month == 1) {
            month = 12;
            --year;
        } else {
            --month;
        }
        setMonth(year, month, DniMiesiaca(year, month));
        break;
    }
    case ThisQuarter:
        BiezacyKwartal(year, first, last, lastDay);
        setBounds(day(year, first, 1), day(year, last, lastDay));
        break;
    case LastQuarter:
        BiezacyKwartal(year, first, last, lastDay);
        // The first quarter steps back to October to December of the previous year; any other
        // quarter moves three months back, for example from July to April, ending in June.
        if (first == 1) {
            --year;
            first = 10;
        } else {
            first -= 3;
        }
        last = first + 2;
        // The last day is computed again for the shifted quarter, because the one from
        // BiezacyKwartal belongs to the current quarter.
        setBounds(day(year, first, 1), day(year, last, DniMiesiaca(year, last)));
        break;
    case ThisYear:
        setBounds(day(today.year(), 1, 1), day(today.year(), 12, 31));
        break;
    case LastYear:
        setBounds(day(today.year() - 1, 1, 1), day(today.year() - 1, 12, 31));
        break;
    // Kinds not derived from today alone, such as a chosen month or WholePeriod, leave the bounds
    // as they are.
    default:
        break;
    }
}

} // namespace

void TTowary::setPeriodInputsVisible(bool months, bool range) {
    ComboBoxMiesiace->setVisible(months);
    // All five range widgets share the one visibility flag.
    for (QWidget* w : std::initializer_list<QWidget*>{DateTimePickerDataPocz, DateTimePickerDataKon,
                                                      LabelDataPocz, LabelDataKon, LabelZnak})
        w->setVisible(range);
}

void TTowary::showRecordCount() {
    LabelLiczbaRekorow->setVisible(true);
    LabelLiczbaRekorow->setText(QStringLiteral("Liczba zapisów: ") +
                                QString::number(ModulDanych1->TableTowary->recordCount()));
}

void TTowary::showPeriodDone() {
    showRecordCount();
    KopiowanieRekordow->hide();
}

void TTowary::applyPeriod(bool filtered) {
    tz::db::Table& purchases = *ModulDanych1->TableTowary;
    {
        // Only the filter switch and the refresh run with controls suspended; the supplier sum and
        // the record count then read the refreshed table.
        tz::db::ControlsSuspended oneBuild(purchases);
        purchases.setFiltered(filtered);
        purchases.refresh();
    }
    SumujWybranegoDostawce();
    showPeriodDone();
}

void TTowary::showCalendarCaptions() {
    LabelM_c_Rok->setText(tz::os::formatDate(QStringLiteral("d mmmm, yyyy"), Calendar1->date()));
    Dzien->setText(tz::os::formatDate(QStringLiteral("dddd"), Calendar1->date()));
}

void TTowary::enableCalendar(bool on) {
    Calendar1->setColor(
        tz::forms::color(on ? tz::forms::NamedColor::Window : tz::forms::NamedColor::DarkShadow3D));
    Calendar1->setEnabled(on);
}

void TTowary::ComboBoxWybierzOkresChange(QObject*) {
    const int kind = RodzajOkresu();
    // A calendar day filters and refreshes directly, without suspending controls and without
    // SumujWybranegoDostawce.
    if (kind == CalendarDay) {
        enableCalendar(true);
        ModulDanych1->TableTowary->setFiltered(true);
        setPeriodInputsVisible(false, false);
        setBounds(day(Calendar1->date()), day(Calendar1->date()));
        ModulDanych1->TableTowary->refresh();
        showPeriodDone();
        return;
    }
    // Kinds outside Today to WholePeriod only update the count and hide the copy progress; the
    // filter stays as it was.
    if (kind < Today || kind > WholePeriod) {
        showPeriodDone();
        return;
    }
    enableCalendar(false);
    setPeriodInputsVisible(kind == ChosenMonth, kind == ChosenRange);
    if (kind == ChosenRange) {
        // A bad picker date shows a message, and the period is still applied. The bounds keep
        // whatever was set before the failing call, so DataOkresuOd may already hold the new
        // start.
        try {
            DataOkresuOd = day(DateTimePickerDataPocz->date());
            DataOkresuDo = day(DateTimePickerDataKon->date());
        } catch (const tz::os::ConvertError&) {
            tz::forms::showMessage(QStringLiteral("Niepoprawna data poniżej - popraw"));
        }
    } else {
        setBoundsFromToday(kind);
    }
    // WholePeriod is applied with the filter off; every other kind filters by the bounds.
    applyPeriod(kind != WholePeriod);
}

void TTowary::ComboBoxWybierzOkresClick(QObject* Sender) {
    ComboBoxWybierzOkresChange(Sender);
}

void TTowary::ComboBoxMiesiaceChange(QObject*) {
    quint16 year, month, lastDay;
    // The item's month is taken in today's year; an unknown item gives today's month up to today.
    WybranyMiesiac(ComboBoxMiesiace->text(), year, month, lastDay);
    setMonth(year, month, lastDay);
    applyPeriod(true);
}

void TTowary::DateTimePickerDataPoczChange(QObject*) {
    // A change in either picker rereads both, so the bounds match the pair shown.
    setBounds(day(DateTimePickerDataPocz->date()), day(DateTimePickerDataKon->date()));
    applyPeriod(true);
}

void TTowary::DateTimePickerDataKonChange(QObject* Sender) {
    DateTimePickerDataPoczChange(Sender);
}

void TTowary::Calendar1Change(QObject* Sender) {
    showCalendarCaptions();
    // applyPeriod(true) runs after whichever kind is chosen, so the table ends up filtered by the
    // current bounds, WholePeriod included.
    ComboBoxWybierzOkresChange(Sender);
    applyPeriod(true);
}

void TTowary::PoprzedniMcClick(QObject*) {
    // Only moves the calendar's month; nothing in this handler updates the period.
    Calendar1->previousMonth();
}

void TTowary::NastepnyMcClick(QObject*) {
    Calendar1->nextMonth();
}

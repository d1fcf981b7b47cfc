/*
 * Checks the period caption builder, the month name lookup and the report font setter with
 * table-driven cases. Each caption case sets the clock's today with tz::os::setToday. It then
 * calls periodCaption with a kind number, the fixed date 3 May 2010, a month text and a from/to
 * range, and compares the optional result. Kinds -1 and 12 yield std::nullopt.
 */
#include "app/purchases/PeriodCaption.h"

#include "app/purchases/ReportFontChoice.h"
#include "platform/os/Clock.h"
#include "platform/os/DateFormat.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace {

// Among these cases, only kinds 9 and 10 show monthText or the from/to range, so most rows keep
// the defaults.
struct Caption {
    QDate today;
    int kind;
    std::optional<QString> expected;
    QString monthText = QStringLiteral("lipiec");
    QDate from{2010, 5, 1};
    QDate to{2010, 5, 31};
};

// The date kinds are checked through the same platform formatter, so the expected text follows the
// machine's short date format.
QString shortDate(int y, int m, int d) {
    return tz::os::formatShortDate(QDate(y, m, d));
}

TEST(PeriodCaptionTest, CaptionsOfEveryKind) {
    // On 14 May 2010, kinds 1 and 2 give today and yesterday, 3 and 4 this and last month, 5 and 6
    // this and last quarter, and 7 and 8 this and last year. The edge rows show them crossing a
    // year; for example, kind 6 on 10 February gives October to December 2009.
    const QDate may14(2010, 5, 14);
    const Caption cases[] = {
        {may14, 0, shortDate(2010, 5, 3)},
        {may14, 1, shortDate(2010, 5, 14)},
        {may14, 2, shortDate(2010, 5, 13)},
        {may14, 3, "Maj"},
        {may14, 4, "Kwiecień"},
        {may14, 5, "1 Kwiecień -- 30 Czerwiec 2010"},
        {may14, 6, "1 Styczeń -- 31 Marzec 2010"},
        {may14, 7, "2010"},
        {may14, 8, "2009"},
        {may14, 9, "lipiec 2010"},
        {may14, 10, "Od 1.5.2010 do 31.5.2010"},
        {may14, 11, " za cały okres"},
        {may14, -1, std::nullopt},
        {may14, 12, std::nullopt},
        // the edges of the calendar
        {{2010, 1, 1}, 2, shortDate(2009, 12, 31)},
        {{2010, 1, 20}, 4, "Grudzień"},
        {{2010, 2, 10}, 5, "1 Styczeń -- 31 Marzec 2010"},
        {{2010, 2, 10}, 6, "1 Paźdiernik -- 31 Grudzień 2009"},
        {{2010, 8, 31}, 6, "1 Kwiecień -- 30 Czerwiec 2010"},
        {{2010, 11, 2}, 5, "1 Paźdiernik -- 31 Grudzień 2010"},
        {{2010, 11, 2}, 6, "1 Lipiec -- 30 Wrzesień 2010"},
        {may14, 9, "kwiecień  2010", "kwiecień "},
        {may14, 9, "Wybierz m-c 2010", "Wybierz m-c"},
        {may14, 10, "Od 5.3.2010 do 12.4.2010", "lipiec", {2010, 3, 5}, {2010, 4, 12}},
    };
    for (const Caption& c : cases) {
        SCOPED_TRACE(testing::Message() << c.today.toString(Qt::ISODate).toStdString() << " kind " << c.kind);
        tz::os::setToday(c.today);
        // Kind 0 yields this fixed 3 May date whatever today is.
        EXPECT_EQ(periodCaption({c.kind, QDate(2010, 5, 3), c.monthText, c.from, c.to}), c.expected);
    }
    // The clock goes back to an empty QDate, so later tests are not left with this fake today.
    tz::os::setToday(QDate());
}

TEST(PeriodCaptionTest, MonthNamesAndNumbersOutsideTheYear) {
    const QStringList names{"Styczeń", "Luty",     "Marzec",   "Kwiecień",   "Maj",      "Czerwiec",
                            "Lipiec",  "Sierpień", "Wrzesień", "Paźdiernik", "Listopad", "Grudzień"};
    for (int month = 1; month <= 12; ++month) {
        QString name;
        NazwaMiesiaca(static_cast<quint16>(month), name);
        EXPECT_EQ(name, names[month - 1]);
    }
    // Numbers outside 1..12 leave the output string as it was.
    for (quint16 month : {0, 13}) {
        QString name = QStringLiteral("bez zmian");
        NazwaMiesiaca(month, name);
        EXPECT_EQ(name, "bez zmian");
    }
}

TEST(PeriodCaptionTest, ReportFontChangesOnlyNameAndSize) {
    struct Case {
        int choice;
        QString name;
        double size;
    };
    // Only name and size change, and choice -1 keeps Arial 10.
    const Case cases[] = {{0, "Times New Roman", 8},
                          {1, "Small Fonts", 7},
                          {2, "Small Fonts", 5},
                          {3, "Arial", 10},
                          {-1, "Arial", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        tz::report::ReportFont font{"Arial", 10, true, true};
        setReportFont(c.choice, font);
        EXPECT_EQ(font, (tz::report::ReportFont{c.name, c.size, true, true}));
    }
}

} // namespace

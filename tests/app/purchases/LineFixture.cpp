/*
 * Adds purchase lines and goods straight to their data files and reads a stored line's field
 * through a cursor of its own, while currentLine and goToLine act on the program's shared purchase
 * cursor.
 */
#include "tests/app/purchases/LineFixture.h"

#include "app/data/Modul_Danych1.h"

int LineFixture::addLineOn(int supplier, const QDate& day, const Fields& fields) {
    Fields all = fields;
    // An invalid day, such as a default QDate, leaves DataZakupu out, so the line is stored
    // without a date.
    if (day.isValid())
        all.prepend({QStringLiteral("DataZakupu"), tz::db::Value::date(day)});
    return addLine(supplier, all);
}

int LineFixture::addGood(const QString& symbol) {
    return appendRow(QStringLiteral("TowaryPodstawowe.db"), {{QStringLiteral("Symbol"), symbol}});
}

tz::db::Value LineFixture::stored(int line, const QString& field) const {
    tz::db::Table reader;
    reader.setDatabaseName(kDatabaseName);
    reader.setTableName(QStringLiteral("Towary.DB"));
    reader.open();
    // EXPECT rather than ASSERT because the function returns a value; when the line is not found
    // the field comes from wherever the reader stands.
    EXPECT_TRUE(reader.locate(QStringLiteral("Numer"), line));
    return reader.fieldValue(field);
}

int LineFixture::currentLine() {
    return ModulDanych1->TableTowary->fieldByName("Numer").asInteger();
}

void LineFixture::goToLine(int line) {
    ASSERT_TRUE(ModulDanych1->TableTowary->locate(QStringLiteral("Numer"), line));
}

// 2,35 × 3 = 7,05 net; 22 % of it, 1,551, stored as 1,55; gross 8,60; gross price 2,35 × 1,22 =
// 2,867, stored as 2,87.
Fields recordedLine() {
    return {
        {"Symbol", "MARCHEW"}, {"CenaNetto", 2.35},     {"VatTyp", "22"},           {"Vat", 0.22},
        {"Ilosc", 3.0},        {"CenaBrutto", 2.87},    {"UpustProc", 0.0},         {"WartoscNetto", 7.05},
        {"WartoscVat", 1.55},  {"WartoscBrutto", 8.60}, {"CenaReferencyjna", 2.35}, {"JakaCenaRef", "0"}};
}

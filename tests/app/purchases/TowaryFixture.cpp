/*
 * Builds purchase-review scenes for the tests on a program started with a fixed today. Suppliers
 * are appended through the shared supplier table, which moves its cursor. Purchase lines and total
 * reads use private table objects on the data folder's files, which leave the shared cursors
 * alone. inReview opens the review through the main menu command and runs the test body while it
 * is modal.
 */
#include "tests/app/purchases/TowaryFixture.h"

#include "app/data/Modul_Danych1.h"
#include "app/purchases/TowaryTalz.h"
#include "app/shell/MeniTalz.h"
#include "platform/os/DayNumber.h"
#include "tests/app/support/ModalWindows.h"

double dayNumber(const QDate& day) {
    return tz::os::toDayNumber(day);
}

int TowaryFixture::addSupplier(const QString& symbol) {
    tz::db::Table& s = *ModulDanych1->TableDostawcy;
    s.open();
    s.append();
    s.setFieldValue("Symbol", symbol);
    s.post();
    return s.fieldByName("Numer").asInteger();
}

int TowaryFixture::appendRow(const QString& file, const QList<QPair<QString, tz::db::Value>>& fields) {
    // A separate table object on the file, so the shared line table's position and filters stay as
    // they are.
    tz::db::Table store;
    store.setDatabaseName(kDatabaseName);
    store.setTableName(file);
    store.open();
    store.append();
    for (const auto& [name, value] : fields)
        store.setFieldValue(name, value);
    store.post();
    // Numer is read back after post and before close, while the new row is still current.
    const int number = store.fieldByName("Numer").asInteger();
    store.close();
    return number;
}

int TowaryFixture::addLine(int supplier, const QList<QPair<QString, tz::db::Value>>& fields) {
    return appendRow(QStringLiteral("Towary.DB"),
                     QList<QPair<QString, tz::db::Value>>{{"NumerDostawcy", supplier}} + fields);
}

void TowaryFixture::addPurchase(int supplier, const QDate& day, double net, double vat, double gross,
                                const QString& symbol) {
    QList<QPair<QString, tz::db::Value>> fields{
        {"Symbol", symbol}, {"WartoscNetto", net}, {"WartoscVat", vat}, {"WartoscBrutto", gross}};
    // Without a valid day the date field is not set at all, so the stored date stays empty.
    if (day.isValid())
        fields << qMakePair(QStringLiteral("DataZakupu"), tz::db::Value::date(day));
    addLine(supplier, fields);
}

void TowaryFixture::inReview(const std::function<void()>& inside) {
    bool shown = false;
    whenModalShown([&](QWidget* window) {
        // Records whether the modal window is the review and then runs the body in it; the assert
        // after the click fails when no review showed.
        shown = window == Towary;
        inside();
    });
    Meni->SpeedButtonTowaryDostawcyClick(Meni);
    ASSERT_TRUE(shown);
}

void TowaryFixture::pickKind(int kind) {
    Towary->ComboBoxWybierzOkres->setItemIndex(kind);
    // Fires click before change, as a user's pick in the list would.
    Towary->ComboBoxWybierzOkres->onClick(Towary->ComboBoxWybierzOkres);
    Towary->ComboBoxWybierzOkres->onChange(Towary->ComboBoxWybierzOkres);
}

QList<double> TowaryFixture::storedTotals(int supplier) const {
    tz::db::Table reader;
    reader.setDatabaseName(kDatabaseName);
    reader.setTableName(QStringLiteral("Dostawcy.db"));
    reader.open();
    EXPECT_TRUE(reader.locate(QStringLiteral("Numer"), supplier));
    // Totals come in the order net, VAT, gross. An empty field reads as -1, so an unset total
    // differs from a stored zero.
    QList<double> totals;
    for (const char* f : {"WartoscNettoSuma", "WartoscVatSuma", "WartoscBruttoSuma"})
        totals << (reader.fieldValue(f).isNull() ? -1 : reader.fieldValue(f).toDouble());
    return totals;
}

int TowaryFixture::viewCount() const {
    return ModulDanych1->TableTowary->recordCount();
}

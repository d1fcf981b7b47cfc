/*
 * Gives purchase tests a program whose shared tables are open and can be filled directly through
 * its cursors, and runs a test body inside the purchase entry window opened by the main window's
 * command. SetUp opens the five tables after the program starts, which every add helper needs.
 * Each helper appends one row through appended, which posts it and returns the Numer it then
 * holds. inWindow and paint drive the window; storedLineCount reads the purchase file apart from
 * the program's cursors.
 */
#include "tests/app/purchases/EntryFixture.h"

#include "app/shell/MeniTalz.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/support/DataFileReader.h"

#include <QApplication>
#include <QTest>

using tz::db::Table;
using tz::db::Value;

void EntryFixture::SetUp() {
    ProgramFixture::SetUp();
    for (Table* t : {&purchases(), &goods(), &groups(), &suppliers(), &restaurants()})
        t->open();
}

namespace {

// Numer is read after post, so it is the value the row holds once stored, and the cursor stays on
// the new row.
int appended(Table& table, const std::function<void()>& fill) {
    table.append();
    fill();
    table.post();
    return table.fieldByName("Numer").asInteger();
}

} // namespace

int EntryFixture::addSupplier(const QString& symbol, const QString& name) {
    return appended(suppliers(), [&] {
        suppliers().setFieldValue("Symbol", symbol);
        suppliers().setFieldValue("Nazwa", name);
    });
}

int EntryFixture::addGroup(const QString& name) {
    return appended(groups(), [&] { groups().setFieldValue("Grupa", name); });
}

int EntryFixture::addGood(const Good& good) {
    return appended(goods(), [&] {
        // The group comes from the groups cursor's current row, so a good goes into the group
        // added last.
        goods().setFieldValue("NumerGrupy", groups().fieldValue("Numer"));
        goods().setFieldValue("Grupa", groups().fieldValue("Grupa"));
        goods().setFieldValue("Symbol", good.symbol);
        // The name and index are built from the symbol: "ZLA" gives "ZLA ŚWIEŻE" and "IX-ZLA".
        goods().setFieldValue("Nazwa", good.symbol + QStringLiteral(" ŚWIEŻE"));
        goods().setFieldValue("TypTowaru", "spożywczy");
        goods().setFieldValue("Indeks", "IX-" + good.symbol);
        goods().setFieldValue("CenaNetto", good.net);
        goods().setFieldValue("VatTyp", good.vat);
        goods().setFieldValue("JednostkaMiary", good.unit);
        goods().setFieldValue("CenaReferencyjna", good.reference);
    });
}

void EntryFixture::addRestaurant(const QString& symbol, const QString& activeMark) {
    appended(restaurants(), [&] {
        restaurants().setFieldValue("Symbol", symbol);
        restaurants().setFieldValue("AktywnyString", activeMark);
    });
}

void EntryFixture::addLine(int supplier, const QDate& lineDay, double net, double gross) {
    appended(purchases(), [&] {
        purchases().setFieldValue("NumerDostawcy", supplier);
        purchases().setFieldValue("Symbol", "X");
        purchases().setFieldValue("DataZakupu", Value::date(lineDay));
        purchases().setFieldValue("WartoscNetto", net);
        purchases().setFieldValue("WartoscBrutto", gross);
    });
}

void EntryFixture::inWindow(const std::function<void()>& body) {
    bool ran = false;
    // The handler is set before the click because the window is modal: the command returns only
    // once the window is closed, and ran tells whether the body got to run at all.
    whenModalShown([&](QWidget*) {
        body();
        ran = true;
    });
    Meni->SpeedButtonPowiazaniaClick(nullptr);
    ASSERT_TRUE(ran) << "the window was not shown";
}

void EntryFixture::paint() {
    // Repaint first, then let queued events run, so that the refiltering done while painting is
    // finished before the test reads the window.
    window().repaint();
    QApplication::processEvents();
}

int EntryFixture::storedLineCount() const {
    const auto rows =
        tryQueryStored(dataPath(QStringLiteral("Towary.DB")), "SELECT COUNT(*) AS n FROM \"Towary\"");
    // -1 when the query fails or returns nothing, which tells an unreadable file apart from one
    // holding zero lines.
    return rows && !rows->isEmpty() ? rows->front().value("n").toInt() : -1;
}

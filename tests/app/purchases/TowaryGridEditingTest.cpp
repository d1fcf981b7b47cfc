// The review's purchase grid edited in place: it has no navigator, so a typed line is left by Down
// or by a click on another line or on a title, or the copy into the side table walks the table, with
// the last cell's editor still open.
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryTalz.h"
#include "tests/app/purchases/LineFixture.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/UserGestures.h"

#include <QApplication>
#include <QTest>
#include <functional>

namespace {

using TowaryGridEditingTest = LineFixture;

// Symbol, reference price, net price, quantity; then past the read-only net value to the VAT mark
// and past the read-only VAT value to the discount.
void typeEditableColumns(tz::forms::DataGrid* grid, int row, const QStringList& texts) {
    startTypingInCell(grid, row, 1, texts[0]);
    for (int i = 1; i < texts.size(); ++i) {
        pressKey(Qt::Key_Tab);
        if (i == 4 || i == 5)
            pressKey(Qt::Key_Tab);
        typeText(texts[i]);
    }
}

TEST_F(TowaryGridEditingTest, ALineLeftByDownByAClickByATitleOrByTheCopyKeepsEveryTypedColumn) {
    const int supplier = addSupplier(QStringLiteral("ALFA"));
    const QDate today(2025, 1, 15);
    for (const char* symbol : {"A", "B"})
        addLineOn(supplier, today, {{QStringLiteral("Symbol"), symbol}});
    inReview([&] {
        pickKind(Today);
        Towary->TworzTablice->click();
        EXPECT_EQ(messages.texts(), QStringList{"Tablica została utworzona"});
        messages.clear();
        Towary->RadioGroupDlaDostawcow->setItemIndex(1); // ordered by symbol
        activate(Towary);
        tz::forms::DataGrid* grid = Towary->DBGrid1;
        typeEditableColumns(grid, 0, {"AA", "5", "4", "3", "23", "1"});
        pressKey(Qt::Key_Down);
        typeEditableColumns(grid, 1, {"BB", "7", "6", "2", "8", "0"});
        clickRow(grid, 0, 1);
        // the title changes the order and the link of the table under the open editor
        typeEditableColumns(grid, 0, {"CC", "9", "8", "1", "5", "2"});
        clickTitle(grid, 0);
        // the copy into the side table walks the purchase lines from the first one
        typeEditableColumns(grid, 1, {"DD", "3", "2", "4", "7", "5"});
        pressKey(Qt::Key_K, Qt::AltModifier);
        EXPECT_TRUE(
            QTest::qWaitFor([] { return Towary->KopiowanieRekordow->text().startsWith("Skopiowałem"); }));
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    QApplication::processEvents();
    QStringList rows;
    for (const QVariantMap& row : readStoredRows(dataPath("Towary.DB"))) {
        QStringList values;
        for (const char* field : {"Symbol", "CenaReferencyjna", "CenaNetto", "Ilosc", "VatTyp", "Upust"})
            values << row.value(field).toString();
        rows << values.join(u'|');
    }
    EXPECT_EQ(rows, QStringList({"CC|9|8|1|5|2", "DD|3|2|4|7|5"}));
    QStringList copied;
    for (const QVariantMap& row : readStoredRows(dataPath("TowaryRaport.db")))
        copied << row.value("Symbol").toString() + "|" + row.value("Ilosc").toString();
    EXPECT_EQ(copied, QStringList({"CC|1", "DD|4"}));
}

} // namespace

/*
 * Checks the data module's tables and data sources in a running program from ProgramFixture. It
 * covers the design settings and index names and the supplier-to-purchase master link. It also
 * covers the filters that read the entry window, the review window and globals, and what posting a
 * goods group stores. Helpers append through the module's own tables and leave them open, so
 * purchases stay tied to the current supplier unless the supplier table is closed first. Several
 * tests show that changed filter inputs count only at the next refresh.
 */
#include "app/data/Modul_Danych1.h"

#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/TowaryTalz.h"
#include "app/shell/MeniTalz.h"
#include "platform/os/DayNumber.h"
#include "tests/app/support/ProgramFixture.h"

namespace {

using tz::db::Value;

class Modul_Danych1Test : public ProgramFixture {
protected:
    // The default null total differs from 0.0, which the supplier filter test relies on.
    void addSupplier(const char* symbol, const Value& grossTotal = Value()) {
        tz::db::Table& t = *ModulDanych1->TableDostawcy;
        t.open();
        t.append();
        t.setFieldValue("Symbol", symbol);
        t.setFieldValue("WartoscBruttoSuma", grossTotal);
        t.post();
    }

    void addPurchase(int supplier, const QDate& day) {
        tz::db::Table& t = *ModulDanych1->TableTowary;
        t.open();
        t.append();
        t.setFieldValue("NumerDostawcy", supplier);
        t.setFieldValue("Symbol", "X");
        // An invalid day leaves DataZakupu unset, giving a purchase that the date filters drop.
        if (day.isValid())
            t.setFieldValue("DataZakupu", Value::date(day));
        t.post();
    }

    const QDate day{2010, 5, 3};
};

TEST_F(Modul_Danych1Test, TablesCarryTheirDesignSettings) {
    EXPECT_EQ(ModulDanych1->Database1->databaseName(), "talerzania");
    EXPECT_EQ(ModulDanych1->Database1->aliasName(), "dane_bar");
    EXPECT_TRUE(ModulDanych1->Database1->connected());
    tz::db::Table& purchases = *ModulDanych1->TableTowary;
    EXPECT_TRUE(purchases.filtered());
    EXPECT_EQ(purchases.indexName(), "NrDostawcySymbolInd");
    EXPECT_EQ(purchases.masterSource(), ModulDanych1->DataSourceDostawcy);
    EXPECT_EQ(purchases.masterFields(), "Numer");
    EXPECT_FALSE(ModulDanych1->TableDostawcy->filtered());
    EXPECT_EQ(ModulDanych1->TableTowaryPodstawowe->indexName(), "NrGrupySymbolInd");
    EXPECT_EQ(ModulDanych1->TableTowaryPodstawowe->masterSource(), ModulDanych1->DataSourceGrupyTowarow);
    // Each data source must be bound to a dataset.
    for (tz::db::DataSource* s :
         {ModulDanych1->DataSourceTowary, ModulDanych1->DataSourceDostawcy,
          ModulDanych1->DataSourceTowaryPodstawowe, ModulDanych1->DataSourceGrupyTowarow,
          ModulDanych1->DataSourceParametry, ModulDanych1->DataSourceWlasciciel})
        EXPECT_NE(s->dataSet(), nullptr);
}

TEST_F(Modul_Danych1Test, EveryIndexNameOpensOnItsTable) {
    const struct {
        tz::db::Table* table;
        QStringList indexes;
    } cases[] = {
        {ModulDanych1->TableTowary,
         {"NrDostawcySymbolInd", "NrDostawcyDataZakupuInd", "NumerDostawcyInd", "SymbolInd"}},
        {ModulDanych1->TableDostawcy, {"NumerInd", "SymbolInd"}},
        {ModulDanych1->TableTowaryPodstawowe, {"NrGrupySymbolInd", "NumerGrupyNrKolInd"}},
        {ModulDanych1->TableGrupyTowarow, {"NumerInd", "GrupaInd"}},
    };
    for (const auto& c : cases) {
        // Each index name must be accepted by setIndexName on the open table.
        c.table->open();
        for (const QString& index : c.indexes)
            EXPECT_NO_THROW(c.table->setIndexName(index)) << index.toStdString();
    }
}

TEST_F(Modul_Danych1Test, PurchasesFollowTheCurrentSupplierOnlyWhileTheSupplierTableIsOpen) {
    addSupplier("A");
    addSupplier("B");
    // Suppliers are numbered 1 and 2 in append order. Moving through them shows 1 and then 2
    // purchases, and closing the supplier table followed by a refresh shows all 3.
    addPurchase(1, day);
    addPurchase(2, day);
    addPurchase(2, day);
    tz::db::Table& purchases = *ModulDanych1->TableTowary;
    ModulDanych1->TableDostawcy->first();
    EXPECT_EQ(purchases.recordCount(), 1);
    ModulDanych1->TableDostawcy->next();
    EXPECT_EQ(purchases.recordCount(), 2);
    ModulDanych1->TableDostawcy->close();
    purchases.refresh();
    EXPECT_EQ(purchases.recordCount(), 3);
}

TEST_F(Modul_Danych1Test, PurchaseFilterReadsTheEntryAndReviewWindows) {
    // Closed first so the master link does not limit the purchases, and all three, undated
    // included, are counted.
    ModulDanych1->TableDostawcy->close();
    addPurchase(1, day);
    addPurchase(1, day.addDays(1));
    addPurchase(1, QDate());
    tz::db::Table& purchases = *ModulDanych1->TableTowary;
    EXPECT_EQ(purchases.recordCount(), 3);

    // While the entry window is shown, only the calendar's day passes the filter.
    PrzypisywanieTowarow->Calendar1->setDate(day);
    PrzypisywanieTowarow->show();
    purchases.refresh();
    EXPECT_EQ(purchases.recordCount(), 1);
    PrzypisywanieTowarow->Calendar1->setDate(day.addDays(1));
    EXPECT_EQ(purchases.recordCount(), 1) << "judged again only at the next refresh";
    PrzypisywanieTowarow->hide();

    // The four items only make index 3 exist. With bounds from day to day plus 5, that kind keeps
    // the 2 dated purchases and drops the undated one.
    Towary->ComboBoxWybierzOkres->addItems({"a", "b", "c", "d"});
    Towary->ComboBoxWybierzOkres->setItemIndex(3);
    DataOkresuOd = tz::os::toDayNumber(day);
    DataOkresuDo = tz::os::toDayNumber(day.addDays(5));
    Towary->show();
    purchases.refresh();
    EXPECT_EQ(purchases.recordCount(), 2);
    DataOkresuDo = DataOkresuOd;
    Towary->ComboBoxWybierzOkres->setItemIndex(0);
    EXPECT_EQ(purchases.recordCount(), 2) << "new bounds and kind count only from the next refresh";
    purchases.first();
    purchases.next();
    EXPECT_EQ(purchases.recordCount(), 2) << "moving does not judge again";
    purchases.refresh();
    // After the refresh, the collapsed bounds and kind 0 leave 1 purchase, and hiding the window
    // brings back all 3.
    EXPECT_EQ(purchases.recordCount(), 1);
    Towary->hide();
    purchases.refresh();
    EXPECT_EQ(purchases.recordCount(), 3);
}

TEST_F(Modul_Danych1Test, PeriodBoundsWithATimeOfDayCutTheStoredDaysAsTheFilterDoes) {
    ModulDanych1->TableDostawcy->close();
    for (int d = 0; d < 4; ++d)
        addPurchase(1, day.addDays(d));
    tz::db::Table& purchases = *ModulDanych1->TableTowary;
    Towary->ComboBoxWybierzOkres->addItems({"a", "b", "c", "d", "e"});
    Towary->ComboBoxWybierzOkres->setItemIndex(4);
    // Half-day bounds over the stored days d0 to d3 keep d1 and d2: d0 is below d0 plus 0.5, and
    // d2 is inside d2 plus 0.5.
    DataOkresuOd = tz::os::toDayNumber(day) + 0.5;
    DataOkresuDo = tz::os::toDayNumber(day.addDays(2)) + 0.5;
    Towary->show();
    purchases.refresh();
    EXPECT_EQ(purchases.recordCount(), 2) << "the lower bound's own day is out, the upper one's in";
    purchases.first();
    EXPECT_EQ(purchases.fieldValue("DataZakupu"), Value::date(day.addDays(1)));
    Towary->hide();
}

TEST_F(Modul_Danych1Test, SupplierFilterHidesZeroTotalsWhileThePrintFlagIsSet) {
    addSupplier("A", 0.0);
    addSupplier("B", 12.5);
    addSupplier("C");
    tz::db::Table& suppliers = *ModulDanych1->TableDostawcy;
    // Filtering alone hides none of the three. With the flag set only one is hidden, so a null
    // total and a zero total are not judged alike.
    suppliers.setFiltered(true);
    EXPECT_EQ(suppliers.recordCount(), 3);
    TylkoDostawcyZZakupami = 1;
    suppliers.refresh();
    EXPECT_EQ(suppliers.recordCount(), 2);
    // The global and the filter state are reset so that later tests see all suppliers.
    TylkoDostawcyZZakupami = 0;
    suppliers.setFiltered(false);
}

// A group posted without NrKol takes its Numer, whether appended or edited, while one posted with
// NrKol 7 keeps it. A count of 2 shows that each post stored only its own row.
TEST_F(Modul_Danych1Test, AGroupSavedWithoutItsOrdinalTakesItsNumberAndOnlyThatRowIsStored) {
    tz::db::Table& groups = *ModulDanych1->TableGrupyTowarow;
    groups.open();
    groups.append();
    groups.setFieldValue("Grupa", "Napoje");
    groups.setFieldValue("NrKol", 7);
    groups.post();
    groups.append();
    groups.setFieldValue("Grupa", "Mięso");
    groups.post();
    EXPECT_EQ(groups.fieldValue("NrKol"), groups.fieldValue("Numer"));
    EXPECT_EQ(groups.recordCount(), 2);

    groups.edit();
    groups.setFieldValue("NrKol", Value());
    groups.setFieldValue("Grupa", "Ryby");
    groups.post();
    EXPECT_EQ(groups.fieldValue("NrKol"), groups.fieldValue("Numer"));
    EXPECT_EQ(groups.fieldValue("Grupa"), Value("Ryby"));
    groups.first();
    EXPECT_EQ(groups.fieldValue("NrKol"), Value(7));
    EXPECT_EQ(groups.recordCount(), 2);
}

TEST_F(Modul_Danych1Test, AlphaFieldsHoldTheirSizes) {
    addSupplier("A");
    tz::db::Table& purchases = *ModulDanych1->TableTowary;
    tz::db::Table& goods = *ModulDanych1->TableTowaryPodstawowe;
    purchases.open();
    // The same field name has a different size in the purchase and goods tables, and the field
    // counts fix the layout of each table.
    EXPECT_EQ(purchases.fieldByName("JednostkaMiary").size(), 15);
    goods.open();
    EXPECT_EQ(goods.fieldByName("JednostkaMiary").size(), 10);
    EXPECT_EQ(purchases.fieldCount(), 50);
    EXPECT_EQ(ModulDanych1->TableDostawcy->fieldCount(), 28);
    EXPECT_EQ(goods.fieldCount(), 27);
}

} // namespace

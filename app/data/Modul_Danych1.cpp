#include "app/data/Modul_Danych1.h"

#include "app/data/DataPaths.h"
#include "app/data/RecordFilters.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/TowaryTalz.h"
#include "app/shell/MeniTalz.h"
#include "platform/os/DayNumber.h"

TModulDanych1* ModulDanych1 = nullptr;

namespace {

std::optional<double> optionalNumber(const tz::db::Value& v) {
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

// Read afresh for every pass over the rows: a change in either window counts at the table's next refresh.
PurchaseFilterInputs currentPurchaseFilterInputs() {
    PurchaseFilterInputs in;
    in.entryWindowVisible = PrzypisywanieTowarow && PrzypisywanieTowarow->isVisible();
    if (in.entryWindowVisible)
        in.entryDay = tz::os::toDayNumber(PrzypisywanieTowarow->Calendar1->date());
    in.reviewWindowVisible = Towary && Towary->isVisible();
    if (in.reviewWindowVisible) {
        in.periodKind = Towary->ComboBoxWybierzOkres->itemIndex();
        in.periodFrom = DataOkresuOd;
        in.periodTo = DataOkresuDo;
    }
    return in;
}

// Nothing changes either window while the engine judges the rows of one pass, so they are read once,
// when the engine asks for the range just before the pass, and every row of it is judged from that.
PurchaseFilterInputs judgedInputs;

std::optional<tz::db::FilterRange> purchaseFilterRange() {
    judgedInputs = currentPurchaseFilterInputs();
    const std::optional<PurchaseDayRange> days = purchaseLineRange(judgedInputs);
    if (!days)
        return std::nullopt;
    return tz::db::FilterRange{QStringLiteral("DataZakupu"), tz::db::Value::date(days->first),
                               tz::db::Value::date(days->second)};
}

} // namespace

TModulDanych1::TModulDanych1(QObject* owner) : QObject(owner) {
    Database1 = new tz::db::Database(this);
    Database1->setDatabaseName(kDatabaseName);
    Database1->setAliasName(kAliasName);

    TableTowary = table("Towary.DB", DataSourceTowary);
    TableDostawcy = table("Dostawcy.db", DataSourceDostawcy);
    TableTowaryPodstawowe = table("TowaryPodstawowe.db", DataSourceTowaryPodstawowe);
    TableGrupyTowarow = table("GrupyTowarow.DB", DataSourceGrupyTowarow);
    TableParametry = table("Parametry.db", DataSourceParametry);
    TableWlasciciel = table("Wlasciciel.DB", DataSourceWlasciciel);

    TableTowary->setFiltered(true);
    TableTowary->setIndexName(QStringLiteral("NrDostawcySymbolInd"));
    TableTowary->setMasterSource(DataSourceDostawcy);
    TableTowary->setMasterFields(QStringLiteral("Numer"));
    TableTowary->setOnFilterRecord([this](tz::db::Table& t, bool& a) { TableTowaryFilterRecord(t, a); });
    TableTowary->setFilterFields(QStringLiteral("DataZakupu"));
    TableTowary->setOnFilterRange([](tz::db::Table&) { return purchaseFilterRange(); });
    TableDostawcy->setOnFilterRecord([this](tz::db::Table& t, bool& a) { TableDostawcyFilterRecord(t, a); });
    TableTowaryPodstawowe->setIndexName(QStringLiteral("NrGrupySymbolInd"));
    TableTowaryPodstawowe->setMasterSource(DataSourceGrupyTowarow);
    TableTowaryPodstawowe->setMasterFields(QStringLiteral("Numer"));
    TableGrupyTowarow->events().beforePost = [this](tz::db::Table& t) { TableGrupyTowarowBeforePost(t); };
    TableGrupyTowarow->events().afterPost = [this](tz::db::Table& t) { TableGrupyTowarowAfterPost(t); };

    Database1->open();
}

tz::db::Table* TModulDanych1::table(const char* fileName, tz::db::DataSource*& source) {
    auto* t = new tz::db::Table(this);
    t->setDatabaseName(kDatabaseName);
    t->setTableName(QString::fromLatin1(fileName));
    source = new tz::db::DataSource(this);
    source->setDataSet(t);
    return t;
}

void TModulDanych1::TableTowaryFilterRecord(tz::db::Table& DataSet, bool& Accept) {
    Accept = purchaseLineAccepted(judgedInputs, optionalNumber(DataSet.fieldValue("DataZakupu")));
}

void TModulDanych1::TableDostawcyFilterRecord(tz::db::Table& DataSet, bool& Accept) {
    Accept =
        supplierAccepted(TylkoDostawcyZZakupami, optionalNumber(DataSet.fieldValue("WartoscBruttoSuma")));
}

// A group saved without its ordinal number takes its own Numer. A new row has no Numer until it is
// stored, so it gets it right after the save, in a second post of the same row.
void TModulDanych1::TableGrupyTowarowBeforePost(tz::db::Table& DataSet) {
    if (DataSet.fieldValue("NrKol").isNull() && !DataSet.fieldValue("Numer").isNull())
        DataSet.setFieldValue("NrKol", DataSet.fieldValue("Numer"));
}

void TModulDanych1::TableGrupyTowarowAfterPost(tz::db::Table& DataSet) {
    if (!DataSet.fieldValue("NrKol").isNull() || DataSet.fieldValue("Numer").isNull())
        return;
    DataSet.edit();
    DataSet.setFieldValue("NrKol", DataSet.fieldValue("Numer"));
    DataSet.post();
}

tz::db::Table& purchases() {
    return *ModulDanych1->TableTowary;
}

tz::db::Table& suppliers() {
    return *ModulDanych1->TableDostawcy;
}

tz::db::Table& goods() {
    return *ModulDanych1->TableTowaryPodstawowe;
}

tz::db::Table& groups() {
    return *ModulDanych1->TableGrupyTowarow;
}

tz::db::Table& parameters() {
    return *ModulDanych1->TableParametry;
}

tz::db::Table& restaurants() {
    return *ModulDanych1->TableWlasciciel;
}

// The review window's supplier mode, supplier grid and the totals stored per supplier.
#include "app/data/Modul_Danych1.h"
#include "app/purchases/TowaryTalz.h"
#include "app/registers/ZaokraglijDoGroszy.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/forms/Colors.h"
#include "platform/os/NumberFormat.h"

// Each setting alone would have the purchase grid rebuild the view; suspended, the first read after
// the last one builds it once.
void TTowary::linkPurchasesToSupplier() {
    tz::db::ControlsSuspended oneBuild(purchases());
    purchases().setMasterSource(ModulDanych1->DataSourceDostawcy);
    purchases().setMasterFields(QStringLiteral("Numer"));
    purchases().setIndexName(QStringLiteral("NumerDostawcyInd"));
}

// Adds up the view in its order; the purchase cursor is left at its end, where a walk leaves it. Each
// sum goes to the grosz once.
void TTowary::sumView(double& netto, double& vat, double& brutto) {
    tz::db::Table& lines = purchases();
    // The outputs are zeroed first, so an empty view yields three zero sums that are then stored
    // and shown as 0.00.
    netto = vat = brutto = 0;
    // A null field counts as zero, so a line with a missing value adds nothing to that sum.
    const auto amount = [](const tz::db::Value& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    {
        tz::db::ControlsSuspended walk(lines);
        // Values come back in the order of this list, so line[0] is net, line[1] VAT and line[2]
        // gross.
        lines.forEachRow(QStringLiteral("WartoscNetto;WartoscVat;WartoscBrutto"),
                         [&](const std::vector<tz::db::Value>& line) {
                             netto += amount(line[0]);
                             vat += amount(line[1]);
                             brutto += amount(line[2]);
                         });
        lines.last();
    }
    ZaokraglijDoGroszy(netto);
    ZaokraglijDoGroszy(vat);
    ZaokraglijDoGroszy(brutto);
}

void TTowary::showSums(double netto, double vat, double brutto) {
    EditSumaNetto->setText(tz::os::formatNumber(netto, 8, 2));
    EditSumaVat->setText(tz::os::formatNumber(vat, 8, 2));
    EditSumaBrutto->setText(tz::os::formatNumber(brutto, 8, 2));
}

// In supplier mode the view holds only the current supplier's lines, so the sums belong to the
// current supplier row. An empty supplier table has no row to store them in.
void TTowary::sumAndStoreCurrentSupplier() {
    double netto, vat, brutto;
    // sumView moves only the purchase cursor, so s is still on the supplier whose lines were just
    // added up.
    sumView(netto, vat, brutto);
    tz::db::Table& s = suppliers();
    if (!s.isEmpty()) {
        s.edit();
        s.setFieldValue("WartoscNettoSuma", netto);
        s.setFieldValue("WartoscVatSuma", vat);
        s.setFieldValue("WartoscBruttoSuma", brutto);
        s.post();
    }
    // The sums are shown even when no supplier row can hold them.
    showSums(netto, vat, brutto);
}

void TTowary::SumujWybranegoDostawce() {
    // In any other mode nothing is summed here; SumujWszystkieTowary serves the all-suppliers
    // mode.
    if (mode() == WybranyDostawca)
        sumAndStoreCurrentSupplier();
}

void TTowary::SumujWszystkichDostawcow() {
    tz::db::Table& s = suppliers();
    if (mode() == WybranyDostawca) {
        // Each step moves the supplier row, and in this mode the purchase view is linked to the
        // supplier source, so each pass sums that supplier's lines into its own row.
        s.first();
        while (!s.eof()) {
            sumAndStoreCurrentSupplier();
            s.next();
        }
    }
    // In either mode the supplier cursor ends on the first row.
    s.first();
}

void TTowary::SumujWszystkieTowary() {
    // Returns while the view is tied to any master, because it would then hold one supplier's
    // lines and not the whole period.
    if (purchases().masterSource() || !purchases().masterFields().isEmpty())
        return;
    double netto, vat, brutto;
    sumView(netto, vat, brutto);
    showSums(netto, vat, brutto);
}

void TTowary::RadioGroupDlaDostawcowClick(QObject*) {
    if (mode() == WybranyDostawca) {
        // Links before summing, because SumujWybranegoDostawce reads the view, which must already
        // be narrowed to the current supplier.
        linkPurchasesToSupplier();
        DBGrid2->setEnabled(true);
        colourSupplierColumns(tz::forms::color(tz::forms::NamedColor::ButtonFace));
        LabelPodsumowanie->setText(QStringLiteral("PODSUMOWANIE DLA WYBRANEGO DOSTAWCY"));
        SumujWybranegoDostawce();
    } else if (mode() == WszyscyDostawcy) {
        {
            // Unlinks in one rebuild and orders the lines by SymbolInd; without the unlink
            // SumujWszystkieTowary below would return early.
            tz::db::ControlsSuspended oneBuild(purchases());
            purchases().setMasterSource(nullptr);
            purchases().setMasterFields(QString());
            purchases().setIndexName(QStringLiteral("SymbolInd"));
        }
        colourSupplierColumns(tz::forms::color(tz::forms::NamedColor::DarkShadow3D));
        LabelPodsumowanie->setText(QStringLiteral("PODSUMOWANIE DLA WSZYSTKICH DOSTAWCÓW"));
        SumujWszystkieTowary();
    }
    showPeriodDone();
}

void TTowary::BitBtnSzukajClick(QObject*) {
    // With a partial key, the typed text finds a symbol that begins with it.
    suppliers().locate(QStringLiteral("Symbol"), tz::db::Value(EditSzukajDostawcyTowarow->text()),
                       tz::db::PartialKey);
    SumujWybranegoDostawce();
}

void TTowary::OdswierzanieTablicyDostawcowClick(QObject* Sender) {
    // Stores every supplier's sums first, then re-sums the current supplier once the view has been
    // rebuilt.
    SumujWszystkichDostawcow();
    Calendar1Change(Sender);
    {
        tz::db::ControlsSuspended oneBuild(purchases());
        // Switching the filter off and on makes it judge every purchase row again.
        purchases().setFiltered(false);
        purchases().setFiltered(true);
        suppliers().refresh();
        purchases().refresh();
    }
    DBGrid2->viewport()->update();
    SumujWybranegoDostawce();
}

void TTowary::DBGrid2DblClick(QObject* Sender) {
    Calendar1Change(Sender);
    SumujWybranegoDostawce();
    {
        tz::db::ControlsSuspended oneBuild(purchases());
        // All three settings are cleared before linkPurchasesToSupplier sets them again, so the
        // link is applied afresh even when its settings have not changed.
        purchases().setMasterFields(QString());
        purchases().setIndexName(QString());
        purchases().setMasterSource(nullptr);
        linkPurchasesToSupplier();
    }
    showRecordCount();
}

void TTowary::DBGrid2KeyDown(QObject*, int&, Qt::KeyboardModifiers) {
    // A key or a column move in the supplier grid may change its row, so the current supplier is
    // summed again and the count refreshed.
    SumujWybranegoDostawce();
    showRecordCount();
}

void TTowary::DBGrid2KeyPress(QObject*, QChar&) {
    SumujWybranegoDostawce();
    showRecordCount();
}

void TTowary::DBGrid2KeyUp(QObject*, int&, Qt::KeyboardModifiers) {
    SumujWybranegoDostawce();
    showRecordCount();
}

void TTowary::DBGrid2ColExit(QObject*) {
    SumujWybranegoDostawce();
    showRecordCount();
}

void TTowary::BitBtnZamknijClick(QObject*) {
    for (tz::db::Table* table : {ModulDanych1->TableDostawcy, ModulDanych1->TableTowary,
                                 ModulDanych1->TableGrupyTowarow, ModulDanych1->TableWlasciciel})
        if (table->active())
            table->close();
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    if (!parameters.active())
        parameters.open();
    // The side table is closed only when the parameters row records that it exists.
    if (parameters.fieldByName("Par1").asBoolean() && TableTowaryRaport->active())
        TableTowaryRaport->close();
    if (parameters.active())
        parameters.close();
    close();
}

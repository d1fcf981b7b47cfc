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
    // The purchase table is tied to the supplier source through the supplier field "Numer" and the
    // index "NumerDostawcyInd", so moving the supplier cursor changes which purchase lines are in
    // the view.
    tz::db::ControlsSuspended oneBuild(purchases());
    purchases().setMasterSource(ModulDanych1->DataSourceDostawcy);
    purchases().setMasterFields(QStringLiteral("Numer"));
    purchases().setIndexName(QStringLiteral("NumerDostawcyInd"));
}

// Adds up the view in its order; the purchase cursor is left at its end, where a walk leaves it. Each
// sum goes to the grosz once.
void TTowary::sumView(double& net, double& vat, double& gross) {
    tz::db::Table& lines = purchases();
    net = vat = gross = 0;
    // An empty (null) amount counts as 0, so a line with no VAT value still adds its net and gross
    // amounts.
    const auto amount = [](const tz::db::Value& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    {
        tz::db::ControlsSuspended walk(lines);
        // The three fields come in the listed order, so line[0], line[1] and line[2] are net, VAT
        // and gross.
        lines.forEachRow(QStringLiteral("WartoscNetto;WartoscVat;WartoscBrutto"),
                         [&](const std::vector<tz::db::Value>& line) {
                             net += amount(line[0]);
                             vat += amount(line[1]);
                             gross += amount(line[2]);
                         });
        lines.last();
    }
    // The sums are rounded only after the whole view is added up, so three lines of 0.333 round
    // once from 0.999 and are not rounded line by line.
    ZaokraglijDoGroszy(net);
    ZaokraglijDoGroszy(vat);
    ZaokraglijDoGroszy(gross);
}

void TTowary::showSums(double net, double vat, double gross) {
    EditSumaNetto->setText(tz::os::formatNumber(net, 8, 2));
    EditSumaVat->setText(tz::os::formatNumber(vat, 8, 2));
    EditSumaBrutto->setText(tz::os::formatNumber(gross, 8, 2));
}

// In supplier mode the view holds only the current supplier's lines, so the sums belong to the
// current supplier row. An empty supplier table has no row to store them in.
void TTowary::sumAndStoreCurrentSupplier() {
    // sumView moves only the purchase cursor, so the current supplier row is still the one whose
    // lines were summed.
    double net, vat, gross;
    sumView(net, vat, gross);
    tz::db::Table& s = suppliers();
    if (!s.isEmpty()) {
        s.edit();
        s.setFieldValue("WartoscNettoSuma", net);
        s.setFieldValue("WartoscVatSuma", vat);
        s.setFieldValue("WartoscBruttoSuma", gross);
        s.post();
    }
    // The sums are shown even when they could not be stored, which gives zeros for an empty view.
    showSums(net, vat, gross);
}

void TTowary::SumujWybranegoDostawce() {
    // In all-suppliers mode the view is not tied to any supplier. Storing its sums would write the
    // whole period's totals into whichever supplier row is current.
    if (mode() == SelectedSupplier)
        sumAndStoreCurrentSupplier();
}

void TTowary::SumujWszystkichDostawcow() {
    tz::db::Table& s = suppliers();
    if (mode() == SelectedSupplier) {
        s.first();
        // Each next() moves the supplier that the view follows, so every pass sums and stores a
        // different supplier's lines.
        while (!s.eof()) {
            sumAndStoreCurrentSupplier();
            s.next();
        }
    }
    // The cursor is moved to the first supplier in every mode, including when nothing was summed.
    s.first();
}

void TTowary::SumujWszystkieTowary() {
    // While the purchases still follow a supplier, the view holds only that supplier's lines.
    // Showing them as the total for all suppliers would understate it.
    if (purchases().masterSource() || !purchases().masterFields().isEmpty())
        return;
    double net, vat, gross;
    sumView(net, vat, gross);
    showSums(net, vat, gross);
}

void TTowary::RadioGroupDlaDostawcowClick(QObject*) {
    if (mode() == SelectedSupplier) {
        linkPurchasesToSupplier();
        DBGrid2->setEnabled(true);
        colourSupplierColumns(tz::forms::color(tz::forms::NamedColor::ButtonFace));
        LabelPodsumowanie->setText(QStringLiteral("PODSUMOWANIE DLA WYBRANEGO DOSTAWCY"));
        SumujWybranegoDostawce();
    } else if (mode() == AllSuppliers) {
        {
            // Unlinking shows every supplier's lines, ordered by the "SymbolInd" index. The three
            // settings are suspended together so the grid is rebuilt only once.
            tz::db::ControlsSuspended oneBuild(purchases());
            purchases().setMasterSource(nullptr);
            purchases().setMasterFields(QString());
            purchases().setIndexName(QStringLiteral("SymbolInd"));
        }
        colourSupplierColumns(tz::forms::color(tz::forms::NamedColor::DarkShadow3D));
        LabelPodsumowanie->setText(QStringLiteral("PODSUMOWANIE DLA WSZYSTKICH DOSTAWCÓW"));
        SumujWszystkieTowary();
    }
    // This runs for both modes and also when no item is chosen; in that case neither branch runs.
    showPeriodDone();
}

void TTowary::BitBtnSzukajClick(QObject*) {
    // A partial-key locate matches the typed text against the start of "Symbol". The found
    // supplier's lines are then summed.
    suppliers().locate(QStringLiteral("Symbol"), tz::db::Value(EditSzukajDostawcyTowarow->text()),
                       tz::db::PartialKey);
    SumujWybranegoDostawce();
}

void TTowary::OdswierzanieTablicyDostawcowClick(QObject* Sender) {
    // The totals are stored first; this step ends on the first supplier. After that the period is
    // applied again through the calendar handler.
    SumujWszystkichDostawcow();
    Calendar1Change(Sender);
    {
        tz::db::ControlsSuspended oneBuild(purchases());
        // Turning the filter off and on again makes the period filter apply anew before both
        // tables are refreshed.
        purchases().setFiltered(false);
        purchases().setFiltered(true);
        suppliers().refresh();
        purchases().refresh();
    }
    // Repainting lets the supplier grid show the totals that were just stored in its rows.
    DBGrid2->viewport()->update();
    SumujWybranegoDostawce();
}

void TTowary::DBGrid2DblClick(QObject* Sender) {
    Calendar1Change(Sender);
    SumujWybranegoDostawce();
    {
        tz::db::ControlsSuspended oneBuild(purchases());
        // Clearing the whole link before linking again forces the view to be built fresh for the
        // clicked supplier. Under the suspension this happens in one build.
        purchases().setMasterFields(QString());
        purchases().setIndexName(QString());
        purchases().setMasterSource(nullptr);
        linkPurchasesToSupplier();
    }
    showRecordCount();
}

void TTowary::DBGrid2KeyDown(QObject*, int&, Qt::KeyboardModifiers) {
    // Each key and column event in the supplier grid can move the current supplier, so the sums
    // and the record count are brought up to date after it.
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
    // Each data-module table that is open is closed; tables already closed are skipped.
    for (tz::db::Table* table : {ModulDanych1->TableDostawcy, ModulDanych1->TableTowary,
                                 ModulDanych1->TableGrupyTowarow, ModulDanych1->TableWlasciciel})
        if (table->active())
            table->close();
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    // The parameter table is opened only to read "Par1", which decides whether the report table is
    // closed too. It is then closed again.
    if (!parameters.active())
        parameters.open();
    if (parameters.fieldByName("Par1").asBoolean() && TableTowaryRaport->active())
        TableTowaryRaport->close();
    if (parameters.active())
        parameters.close();
    close();
}

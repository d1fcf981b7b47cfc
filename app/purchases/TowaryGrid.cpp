// The review window's purchase grid: row colours, the reference price's colour, the title clicks
// and the sum of the marked line's basic good.
#include "app/data/Modul_Danych1.h"
#include "app/purchases/TowaryTalz.h"
#include "app/registers/PriceColor.h"
#include "app/registers/TitleIndex.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/os/NumberFormat.h"

using tz::db::Table;
using tz::db::Value;

namespace {

// Grid column titles that DBGrid1TitleClick maps to index names.
const QString kNumberTitle = QStringLiteral("Nr");
const QString kSymbolTitle = QStringLiteral("Nazwa skrócona (symbol tow.)");

// Follows the grid events only, so a move made elsewhere keeps the last colour until the next one.
void KolorCenyReferencyjnej() {
    // Compares the current line's net price with its reference price. purchases() is read at call
    // time, so the colour follows whichever line the cursor is on.
    paintEditByPrice(*Towary->DBEditCenaReferencyjna, purchases().fieldValue("CenaNetto"),
                     purchases().fieldValue("CenaReferencyjna"));
}

} // namespace

// Each grid navigation, key and focus event below only repaints the reference price colour, so the
// edit follows the cursor while the grid is used.
void TTowary::bindLineHandlers() {
    BitBtnPrzeliczPowtornie->onClick.bind(this, &TTowary::BitBtnPrzeliczPowtornieClick);
    BitBtnPoprawVat_Brutto->onClick.bind(this, &TTowary::BitBtnPoprawVat_BruttoClick);
    DBGrid1->onDrawColumnCell.bind(this, &TTowary::DBGrid1DrawColumnCell);
    DBGrid1->onCellClick.bind(this, &TTowary::DBGrid1CellClick);
    DBGrid1->onColEnter.bind(this, &TTowary::DBGrid1ColEnter);
    DBGrid1->onColExit.bind(this, &TTowary::DBGrid1ColExit);
    DBGrid1->onDblClick.bind(this, &TTowary::DBGrid1DblClick);
    DBGrid1->onKeyDown.bind(this, &TTowary::DBGrid1KeyDown);
    DBGrid1->onKeyPress.bind(this, &TTowary::DBGrid1KeyPress);
    DBGrid1->onKeyUp.bind(this, &TTowary::DBGrid1KeyUp);
    DBGrid1->onEnter.bind(this, &TTowary::DBGrid1Enter);
    DBGrid1->onExit.bind(this, &TTowary::DBGrid1Exit);
    DBGrid1->onTitleClick.bind(this, &TTowary::DBGrid1TitleClick);
    SumujZaznaczonyTowar->onClick.bind(this, &TTowary::SumujZaznaczonyTowarClick);
}

void TTowary::DBGrid1DrawColumnCell(tz::forms::DrawCellArgs& Cell) {
    // Each cell is painted from its own draw arguments by paintByPrice.
    paintByPrice(Cell);
}

void TTowary::DBGrid1CellClick(const tz::forms::GridColumn&) {
    KolorCenyReferencyjnej();
}

void TTowary::DBGrid1ColEnter(QObject*) {
    KolorCenyReferencyjnej();
}

void TTowary::DBGrid1ColExit(QObject*) {
    KolorCenyReferencyjnej();
}

void TTowary::DBGrid1DblClick(QObject*) {
    KolorCenyReferencyjnej();
}

void TTowary::DBGrid1KeyDown(QObject*, int&, Qt::KeyboardModifiers) {
    KolorCenyReferencyjnej();
}

void TTowary::DBGrid1KeyPress(QObject*, QChar&) {
    KolorCenyReferencyjnej();
}

void TTowary::DBGrid1KeyUp(QObject*, int&, Qt::KeyboardModifiers) {
    KolorCenyReferencyjnej();
}

void TTowary::DBGrid1Enter(QObject*) {
    KolorCenyReferencyjnej();
}

void TTowary::DBGrid1Exit(QObject*) {
    KolorCenyReferencyjnej();
}

void TTowary::DBGrid1TitleClick(const tz::forms::GridColumn& Column) {
    // Sorting by title applies only in the two supplier modes; in any other mode a title click
    // changes nothing.
    const Mode kind = mode();
    if (kind != SelectedSupplier && kind != AllSuppliers)
        return;
    // "Nr" sorts by NumerDostawcyInd in both modes. The symbol title uses NrDostawcySymbolInd when
    // linked to one supplier and SymbolInd otherwise. Any other title gives an empty name and no
    // change.
    const QString index = indexNameForTitle(
        Column, {{kNumberTitle, QStringLiteral("NumerDostawcyInd")},
                 {kSymbolTitle, kind == SelectedSupplier ? QStringLiteral("NrDostawcySymbolInd")
                                                         : QStringLiteral("SymbolInd")}});
    if (index.isEmpty())
        return;
    Table& lines = purchases();
    // All three settings are cleared before any is set again, so in the all-suppliers mode no
    // master link or master fields remain.
    lines.setMasterFields(QString());
    lines.setIndexName(QString());
    lines.setMasterSource(nullptr);
    if (kind == SelectedSupplier) {
        // Master fields and index are set before the master source, so the link to
        // DataSourceDostawcy is made with the new index already in place; Numer ties the lines to
        // the supplier cursor.
        lines.setMasterFields(QStringLiteral("Numer"));
        lines.setIndexName(index);
        lines.setMasterSource(ModulDanych1->DataSourceDostawcy);
    } else {
        lines.setIndexName(index);
        lines.setMasterSource(nullptr);
    }
}

void TTowary::SumujZaznaczonyTowarClick(QObject*) {
    // Header row of StringGrid1, columns 0 to 5; row 1 receives the values of the marked line's
    // basic good.
    const QStringList titles{QStringLiteral("Nr"),       QStringLiteral("Nazwa skrócona(symbol)"),
                             QStringLiteral("Ilość"),    QStringLiteral("Wart Net."),
                             QStringLiteral("Wart Vat"), QStringLiteral("Wart Brut.")};
    for (int column = 0; column < titles.size(); ++column)
        StringGrid1->setCell(column, 0, titles[column]);

    Table& lines = purchases();
    double quantity = 0, net = 0, vat = 0, gross = 0;
    // The bookmark keeps the marked line so the cursor can return to it after the scan.
    const tz::db::Bookmark marked = lines.bookmark();
    // An empty number, or no line at all, ends the sum here with the conversion error.
    const int number = lines.fieldValue("NumerPodstawowy").toInt();
    // The number and symbol are those of the marked line, read before the cursor moves.
    const QString symbol = lines.fieldValue("Symbol").toString();
    // The scan covers every line from first() to eof() that the table currently presents.
    lines.first();
    {
        // The grid does not follow each move of the scan; the scope closes after gotoBookmark, so
        // controls resume on the marked line.
        const tz::db::ControlsSuspended quiet(lines);
        for (; !lines.eof(); lines.next()) {
            // Lines of another basic good are skipped. For example, with NumerPodstawowy 12
            // marked, only lines numbered 12 add their quantity and values.
            if (lines.fieldValue("NumerPodstawowy") != Value(number))
                continue;
            quantity += lines.fieldByName("Ilosc").asFloat();
            net += lines.fieldByName("WartoscNetto").asFloat();
            vat += lines.fieldByName("WartoscVat").asFloat();
            gross += lines.fieldByName("WartoscBrutto").asFloat();
        }
        lines.gotoBookmark(marked);
    }
    StringGrid1->setCell(0, 1, QString::number(number));
    StringGrid1->setCell(1, 1, symbol);
    const double sums[] = {quantity, net, vat, gross};
    // Columns 2 to 5 take quantity, net, VAT and gross, in the order of the titles.
    for (int i = 0; i < 4; ++i)
        StringGrid1->setCell(2 + i, 1, tz::os::formatGeneral(sums[i]));
}

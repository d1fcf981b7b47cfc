/*
 * Describes every table file of the data folder: field names, types and sizes in order, its
 * indexes, and for purchases the range field. The small builders below each make one FieldDef or
 * IndexDef. Each layout function assembles one file. dataFolderLayouts builds the list once and
 * keeps it, and tableLayout looks a file up in it by name.
 */
#include "app/data/TableLayouts.h"

#include <stdexcept>

using tz::db::FieldDef;
using tz::db::FieldType;
using tz::db::IndexDef;

namespace {

// Numer is an autoincrement field in every layout that has it, and it carries the primary index.
FieldDef autoInc(const char* name) {
    return {name, FieldType::AutoInc};
}
FieldDef integer(const char* name) {
    return {name, FieldType::Integer};
}
// Only text fields take a size, passed as the third member of FieldDef.
FieldDef alpha(const char* name, int size) {
    return {name, FieldType::Alpha, size};
}
FieldDef number(const char* name) {
    return {name, FieldType::Number};
}
FieldDef date(const char* name) {
    return {name, FieldType::Date};
}
FieldDef logical(const char* name) {
    return {name, FieldType::Logical};
}
FieldDef memo(const char* name) {
    return {name, FieldType::Memo};
}

// An index with no name over one field, with the third member set to true. Named indexes from
// index() leave it at its default.
IndexDef primary(const char* field) {
    return {QString(), {field}, true};
}
// The name is the one the tables use in setIndexName, and the fields are the key in order.
IndexDef index(const char* name, QStringList fields) {
    return {name, std::move(fields)};
}

// Purchases file: NrDostawcySymbolInd is the index the data module links to suppliers with.
// NumerDostawcyInd is the one the entry window relinks through. DataZakupu is the range field that
// the purchase filter bounds.
TableLayout purchasesLayout() {
    return {"Towary.DB",
            {autoInc("Numer"),
             integer("NumerPodstawowy"),
             alpha("Nazwa", 100),
             alpha("Symbol", 50),
             alpha("Grupa", 40),
             alpha("TypTowaru", 40),
             integer("NumerGrupy"),
             alpha("Indeks", 30),
             alpha("Indeks1", 30),
             number("CenaNetto"),
             number("CenaBrutto"),
             number("Vat"),
             alpha("VatTyp", 10),
             number("Marza"),
             number("MarzaProc"),
             number("CenaNettoMarza"),
             number("CenaBruttoMarza"),
             number("Ilosc"),
             alpha("JednostkaMiary", 15),
             number("Przelicznik"),
             date("DataZakupu"),
             date("DataWaznosci"),
             date("DataSprzedazy"),
             alpha("Pochodzenie", 40),
             alpha("Dostawca", 120),
             alpha("SymbolDostawcy", 20),
             integer("NumerDostawcy"),
             number("Upust"),
             number("WartoscNetto"),
             number("WartoscBrutto"),
             number("UpustProc"),
             number("WartoscVat"),
             logical("CzyBylaFaktura"),
             number("CenaReferencyjna"),
             logical("Par1"),
             logical("Par2"),
             logical("Par3"),
             logical("Par4"),
             logical("Par5"),
             number("Par6"),
             number("Par7"),
             integer("Par8"),
             alpha("Par9", 25),
             alpha("Par10", 50),
             alpha("DataZakupuString", 25),
             alpha("DataWaznosciString", 25),
             alpha("JakaCenaRef", 10),
             integer("RestauracjaNumer"),
             alpha("CzyBylaFakturaString", 10),
             alpha("RestauracjaSymbol", 40)},
            {primary("Numer"), index("NrDostawcySymbolInd", {"NumerDostawcy", "Symbol"}),
             index("NrDostawcyDataZakupuInd", {"NumerDostawcy", "DataZakupu"}),
             index("NumerDostawcyInd", {"NumerDostawcy"}), index("SymbolInd", {"Symbol"})},
            {"DataZakupu"}};
}

// Suppliers file: WartoscBruttoSuma is the total that supplierAccepted tests, and SymbolInd is the
// order the entry window switches to on a click on the supplier column.
TableLayout suppliersLayout() {
    return {"Dostawcy.db",
            {autoInc("Numer"),
             integer("NrKolejnyDostawcy"),
             integer("NrKolejnyWlasciciela"),
             alpha("SymbolWlasciciela", 40),
             alpha("Nazwa", 100),
             alpha("Symbol", 40),
             alpha("Miasto", 35),
             alpha("Ulica", 55),
             alpha("Adres", 100),
             alpha("TypDostawcy", 50),
             alpha("Nip", 18),
             alpha("Regon", 15),
             alpha("Pesel", 15),
             alpha("NrDowodu", 20),
             alpha("Telefon", 30),
             alpha("Telefon1", 30),
             alpha("Telefon2", 30),
             alpha("Fax", 30),
             alpha("E_mail", 50),
             alpha("Umowa", 40),
             alpha("Bank", 60),
             alpha("Konto", 40),
             alpha("Bank1", 60),
             alpha("Konto1", 40),
             number("WartoscNettoSuma"),
             number("WartoscVatSuma"),
             number("WartoscBruttoSuma"),
             memo("Opis")},
            {primary("Numer"), index("NumerInd", {"Numer"}), index("SymbolInd", {"Symbol"})}};
}

// Basic goods file: NrGrupySymbolInd is the index through which the data module ties goods to the
// current group.
TableLayout basicGoodsLayout() {
    return {"TowaryPodstawowe.db",
            {autoInc("Numer"),       integer("NumerGrupy"),
             integer("NrKol"),       alpha("Nazwa", 100),
             alpha("Symbol", 50),    alpha("Indeks", 30),
             alpha("TypTowaru", 40), alpha("Grupa", 40),
             date("DataDodania"),    number("CenaNetto"),
             number("CenaBrutto"),   alpha("JednostkaMiary", 10),
             alpha("VatTyp", 10),    number("CenaReferencyjna"),
             logical("Uzywany"),     logical("Zablokawany"),
             logical("Pom1"),        logical("Pom2"),
             integer("Pom3"),        integer("Pom4"),
             number("Pom5"),         number("Pom6"),
             date("Pom7"),           date("Pom8"),
             alpha("Pom9", 50),      alpha("Pom10", 30),
             memo("OpisTowaru")},
            {primary("Numer"), index("NrGrupySymbolInd", {"NumerGrupy", "Symbol"}),
             index("NumerGrupyNrKolInd", {"NumerGrupy", "NrKol"})}};
}

// NumerInd orders the groups by their ordinal number: the goods groups window offers it under "Nr kol.".
TableLayout goodsGroupsLayout() {
    // Groups file: GrupaInd orders by group name, the order the entry window picks on a click on
    // the group column.
    return {"GrupyTowarow.DB",
            {autoInc("Numer"), integer("NrKol"), alpha("Grupa", 40), alpha("TypTowaru", 40)},
            {primary("Numer"), index("NumerInd", {"NrKol"}), index("GrupaInd", {"Grupa"})}};
}

// Owners file, opened by the data module as its restaurants table; it has only the primary index.
TableLayout ownersLayout() {
    return {"Wlasciciel.DB",
            {autoInc("Numer"),      integer("NrKolejny"),     alpha("Nazwa", 100),
             alpha("Symbol", 40),   alpha("Miasto", 35),      alpha("Ulica", 55),
             alpha("Adres", 100),   alpha("TypDostawcy", 50), alpha("Nip", 18),
             alpha("Regon", 15),    alpha("Pesel", 15),       alpha("NrDowodu", 20),
             alpha("Telefon1", 30), alpha("Telefon", 30),     alpha("Telefon2", 30),
             alpha("Fax", 30),      alpha("E_mail", 50),      alpha("Umowa", 40),
             alpha("Bank", 60),     alpha("Konto", 40),       alpha("Bank1", 60),
             alpha("Konto1", 40),   logical("CzyVat"),        memo("Opis"),
             logical("Par1"),       logical("Par2"),          logical("Par3"),
             integer("Par5"),       integer("Par6"),          alpha("Par7", 100),
             alpha("Par8", 50),     alpha("Par9", 25),        alpha("AktywnyString", 10),
             logical("Aktywny")},
            {primary("Numer")}};
}

// Parameters file with no autoincrement key and no index at all, so its indexes list is empty.
TableLayout parametersLayout() {
    return {"Parametry.db",
            {logical("Par1"), logical("CzyscJednostkiMiar"), logical("CzyscStawkiVat"),
             integer("IleDyskietek"), integer("RozmiarDanych")},
            {}};
}

// Units of measure file: a numbered list of unit codes with descriptions.
TableLayout unitsLayout() {
    return {"JednostkiMiar.DB",
            {autoInc("Numer"), integer("NrKol"), alpha("Jednostka", 10), alpha("OpisJednostki", 40)},
            {primary("Numer")}};
}

// VAT rates file: each rate has a code, a description and the rate as a number.
TableLayout vatRatesLayout() {
    return {"StawkiVat.db",
            {autoInc("Numer"), integer("NrKol"), alpha("VatOznaczenie", 10), alpha("OpisStawki", 30),
             number("StawkaLiczba"), alpha("Informacja", 150), logical("Par1"), number("Par2"),
             alpha("Par3", 50), integer("Par4")},
            {primary("Numer")}};
}

} // namespace

// A function-local static: the eight layouts are built on the first call and the same list is
// returned afterwards.
const QList<TableLayout>& dataFolderLayouts() {
    // Purchases come first; tableLayout returns the first layout whose name matches.
    static const QList<TableLayout> layouts{purchasesLayout(),   suppliersLayout(), basicGoodsLayout(),
                                            goodsGroupsLayout(), ownersLayout(),    parametersLayout(),
                                            unitsLayout(),       vatRatesLayout()};
    return layouts;
}

// Compares names exactly, case included: "Towary.DB" is found, while "Towary.db" throws.
const TableLayout& tableLayout(const QString& fileName) {
    for (const TableLayout& layout : dataFolderLayouts())
        if (layout.fileName == fileName)
            return layout;
    // The message carries the asked-for name, converted with toStdString.
    throw std::invalid_argument("no table file " + fileName.toStdString() + " in the data folder");
}

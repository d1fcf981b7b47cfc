/*
 * Builds the VAT-rates window from the shared register parts over the StawkiVat.db file, with
 * columns for mark, rate and description. The exit closes the table before the window.
 */
#include "app/registers/StawkiVat_Talerzan.h"

#include "app/registers/RegisterGridWindow.h"
#include "app/windows/WindowParts.h"

TStawkiVatTalerzan* StawkiVatTalerzan = nullptr;

TStawkiVatTalerzan::TStawkiVatTalerzan(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("STAWKI VAT"));
    setFont(windowFont());
    // The returned parts are kept in the form's fields, and the goods window reaches
    // TableStawkiVat through them.
    const OwnTableGrid parts = createOwnTableGrid(
        *this, QStringLiteral("StawkiVat.db"),
        {maroonTitledColumn(QStringLiteral("VatOznaczenie"), QStringLiteral("VAT"), 70),
         maroonTitledColumn(QStringLiteral("StawkaLiczba"), QStringLiteral("Stawka VAT"), 90),
         maroonTitledColumn(QStringLiteral("OpisStawki"), QStringLiteral("Opis stawki VAT"), 240)});
    TableStawkiVat = parts.table;
    DataSourceStawkiVat = parts.source;
    DBNavigator1 = parts.navigator;
    DBGrid1 = parts.grid;

    BitBtn1 = hintedButton(QStringLiteral("&Wyjście"),
                           QStringLiteral("Zamknięcie i opuszczenie formatki VAT-u"), this);
    BitBtn1->onClick.bind(this, &TStawkiVatTalerzan::BitBtn1Click);

    layOutRegisterGridWindow(*this, *DBNavigator1, *DBGrid1, *BitBtn1);
    resize(450, 330);
}

void TStawkiVatTalerzan::BitBtn1Click(QObject*) {
    TableStawkiVat->close();
    close();
}

/*
 * Builds the units-of-measure window. Unlike the other registers, it owns its table on
 * JednostkiMiar.DB, together with the data source, navigator and grid that createOwnTableGrid
 * creates for it. The table is opened only after the layout is done and is closed by Wyjście.
 */
#include "app/registers/JednostkiMiar_Talerzan.h"

#include "app/registers/RegisterGridWindow.h"
#include "app/windows/WindowParts.h"

TJednostkiMiarTalerzan* JednostkiMiarTalerzan = nullptr;

TJednostkiMiarTalerzan::TJednostkiMiarTalerzan(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("JEDNOSTKI MIAR"));
    setFont(windowFont());
    // Both columns get maroon titles; the Jednostka column has no heading text.
    const OwnTableGrid parts = createOwnTableGrid(
        *this, QStringLiteral("JednostkiMiar.DB"),
        {maroonTitledColumn(QStringLiteral("Jednostka"), QString(), 90),
         maroonTitledColumn(QStringLiteral("OpisJednostki"), QStringLiteral("Opis jednostki miar"), 260)});
    TableJednostkiMiar = parts.table;
    DataSourceJednostkiMiar = parts.source;
    DBNavigator1 = parts.navigator;
    DBGrid1 = parts.grid;

    Zamknij = hintedButton(QStringLiteral("&Wyjście"),
                           QStringLiteral("Zamknięcie i opuszczenie formatki jednostek miar"), this);
    Zamknij->onClick.bind(this, &TJednostkiMiarTalerzan::ZamknijClick);

    layOutRegisterGridWindow(*this, *DBNavigator1, *DBGrid1, *Zamknij);
    resize(400, 330);

    // The table is opened last, after the grid and navigator are bound to its data source and laid
    // out.
    TableJednostkiMiar->open();
}

void TJednostkiMiarTalerzan::ZamknijClick(QObject*) {
    // The constructor holds the only open call shown, so after Wyjście this window's table stays
    // closed.
    TableJednostkiMiar->close();
    close();
}

/*
 * Builds the goods-groups window: a grid and a navigator share the data module's groups data
 * source, so the navigator moves, edits, posts and cancels the row the grid shows. Clicking the Nr
 * kol. or Grupa heading switches the table to the matching index. This window never opens the
 * groups table; Wyjście closes it and then the window.
 */
#include "app/registers/GrupyTowarowTalz.h"

#include "app/data/Modul_Danych1.h"
#include "app/registers/RegisterGridWindow.h"
#include "app/registers/TitleIndex.h"
#include "app/windows/WindowParts.h"

TGrupyTowarow* GrupyTowarow = nullptr;

namespace {
// These texts are both the grid headings and the keys DBGrid1TitleClick looks up.
const QString kNrKolTitle = QStringLiteral("Nr kol.");
const QString kGrupaTitle = QStringLiteral("Grupa towaru");
} // namespace

TGrupyTowarow::TGrupyTowarow(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("GRUPY TOWARÓW"));
    setFont(windowFont());

    DBGrid1 = new tz::forms::DataGrid(this);
    DBGrid1->setDataSource(ModulDanych1->DataSourceGrupyTowarow);
    DBGrid1->setColumns({tz::forms::GridColumn(QStringLiteral("NrKol"), kNrKolTitle, 60),
                         tz::forms::GridColumn(QStringLiteral("Grupa"), kGrupaTitle, 280)});
    DBGrid1->onTitleClick.bind(this, &TGrupyTowarow::DBGrid1TitleClick);

    DBNavigator1 = new tz::forms::DataNavigator(this);
    DBNavigator1->setDataSource(ModulDanych1->DataSourceGrupyTowarow);
    // The ten hints are given as one list and are taken in list order.
    DBNavigator1->setHints({QStringLiteral("pierwszy zapis"), QStringLiteral("poprzedni zapis"),
                            QStringLiteral("następny zapis"), QStringLiteral("ostatni zapis"),
                            QStringLiteral("dodaj nowy zapis"), QStringLiteral("usuń"),
                            QStringLiteral("edytuj"), QStringLiteral("zapisz"), QStringLiteral("anuluj"),
                            QStringLiteral("odśwież")});

    Zamknij = hintedButton(QStringLiteral("&Wyjście"),
                           QStringLiteral("Zamknięcie aktywnych tablic  i opuszczenie formatki "), this);
    Zamknij->onClick.bind(this, &TGrupyTowarow::ZamknijClick);

    layOutRegisterGridWindow(*this, *DBNavigator1, *DBGrid1, *Zamknij);
    resize(400, 420);
}

void TGrupyTowarow::DBGrid1TitleClick(const tz::forms::GridColumn& Column) {
    const QString index = indexNameForTitle(
        Column, {{kNrKolTitle, QStringLiteral("NumerInd")}, {kGrupaTitle, QStringLiteral("GrupaInd")}});
    // Headings that are not in the map give an empty name, and the ordering is then left as it
    // was.
    if (index.isEmpty())
        return;
    tz::db::Table& groups = *ModulDanych1->TableGrupyTowarow;
    // Unlike the suppliers window, no master link is cleared here; only the index name is reset
    // and then set.
    groups.setIndexName(QString());
    groups.setIndexName(index);
}

void TGrupyTowarow::ZamknijClick(QObject*) {
    // Closes the shared groups table before the window, so that table stays closed until it is
    // opened again.
    ModulDanych1->TableGrupyTowarow->close();
    close();
}

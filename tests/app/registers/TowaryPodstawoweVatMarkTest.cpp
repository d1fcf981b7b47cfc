// The basic goods window hides its VAT box, whose text the save copies into the good: a stored good
// saved there must keep its own mark and the gross price computed from it.
#include "app/data/Modul_Danych1.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/registers/WindowRoads.h"
#include "tests/support/PolishSettings.h"
#include "tests/support/UserGestures.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Polish settings let the comma in typed prices such as 2,6 be read as a decimal point.
class TowaryPodstawoweVatMarkTest : public WindowRoadsTest {
protected:
    const PolishSettings m_polish;
};

void storeVatMarks(const QStringList& marks) {
    tz::db::Table& rates = *StawkiVatTalerzan->TableStawkiVat;
    rates.open();
    for (const QString& mark : marks) {
        rates.append();
        rates.setFieldValue("VatOznaczenie", mark);
        rates.post();
    }
}

// Both list-clearing parameters get the same value, so each case runs with both lists cleared or
// both kept.
void storeListClearing(bool clear) {
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    parameters.open();
    parameters.edit();
    parameters.setFieldValue("CzyscStawkiVat", clear);
    parameters.setFieldValue("CzyscJednostkiMiar", clear);
    parameters.post();
}

// The save may run from queued events after the key press, so this waits until goods() is browsing
// again.
void saveWithAccelerator() {
    pressKey(Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return goods().state() == tz::db::DataSetState::Browse; }));
}

// The window opens on the stored good; the reference price is typed and saved without touching the
// grid, then a good is added and saved beside it.
TEST_F(TowaryPodstawoweVatMarkTest, AStoredGoodKeepsItsMarkAndGrossPriceWhileAnAddedOneTakesTheFirstMark) {
    // 7 is the first stored mark, which the good added in the window is expected to take.
    storeVatMarks({"7", "23", "8", "5"});
    const struct {
        const char* group;
        bool clearLists;
        const char* mark;
        const char* gross;
    } cases[] = {
        {"listed mark", false, "8", "2.7"},
        {"listed mark, lists cleared", true, "8", "2.7"},
        {"unlisted mark, lists cleared", true, "7,5", "2.5"},
    };
    const QStringList columns{"Grupa",          "Symbol",     "VatTyp",
                              "JednostkaMiary", "CenaBrutto", "CenaReferencyjna"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        storeListClearing(c.clearLists);
        addGroup(c.group);
        goods().open();
        goods().append();
        goods().setFieldValue("NumerGrupy", groups().fieldValue("Numer"));
        goods().setFieldValue("Grupa", c.group);
        goods().setFieldValue("Symbol", "mleko 2%");
        goods().setFieldValue("Nazwa", "MLEKO 2%");
        goods().setFieldValue("VatTyp", c.mark);
        goods().setFieldValue("JednostkaMiary", "0,5l");
        goods().setFieldValue("CenaNetto", 2.5);
        goods().setFieldValue("CenaBrutto", QString::fromLatin1(c.gross).toDouble());
        goods().post();
        TTowaryPodstawowe& w = *TowaryPodstawowe;
        inWindow(
            &w, false, [] { Meni->SpeedButtonTowary->click(); },
            [&] {
                EXPECT_EQ(w.DBComboBoxVatTyp->text().toStdString(), c.mark);
                EXPECT_EQ(w.DBComboBoxJednostkaMiary->text().toStdString(), "0,5l");
                retype(w.DBEditCenaReferencyjna, "2,6");
                saveWithAccelerator();
                click(w.BitBtnDodaj);
                retype(w.DBEditNazwaTowaru, "NOWY");
                retype(w.DBEditSymbolTowaru, "nowy");
                saveWithAccelerator();
            });
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
        messages.clear();
        const QString group = QString::fromLatin1(c.group);
        // Only rows whose Grupa equals this case's group are kept, matched as the group text
        // followed by "|".
        const QStringList rows =
            stored("TowaryPodstawowe.db", columns)
                .filter(QRegularExpression("^" + QRegularExpression::escape(group) + "\\|"));
        // The stored good keeps its mark, unit and gross and gains reference price 2.6; the added
        // one has mark 7 and empty unit, gross and reference price.
        EXPECT_EQ(rows.join("\n").toStdString(), QStringLiteral("%1|mleko 2%|%2|0,5l|%3|2.6\n%1|nowy|7|||")
                                                     .arg(group, c.mark, c.gross)
                                                     .toStdString());
    }
    // The window was shown modeless and stays visible after the last road, so it is hidden here.
    TowaryPodstawowe->hide();
}

} // namespace

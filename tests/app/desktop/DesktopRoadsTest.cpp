// The roads on which a typed text was lost, walked through a real X server with a window manager:
// the server and openbox decide where the clicks, the keys and the focus go, as they do for a user.
#include "app/data/Modul_Danych1.h"
#include "app/registers/DostawcyTalz.h"
#include "app/registers/GrupyTowarowTalz.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/DesktopGestures.h"
#include "tests/support/PrivateDesktop.h"
#include "tests/support/UserGestures.h"

#include <QApplication>
#include <QTest>

namespace {

using tz::forms::NavigateButton;

class DesktopRoadsTest : public OnPrivateDesktop<ProgramFixture> {
protected:
    void SetUp() override {
        OnPrivateDesktop::SetUp();
        if (IsSkipped())
            return;
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    }

    // The one row of the data file, as the given columns' texts.
    QStringList storedRow(const QString& file, const QStringList& columns) const {
        QApplication::processEvents();
        const QList<QVariantMap> rows = readStoredRows(dataPath(file));
        EXPECT_EQ(rows.size(), 1);
        QStringList values;
        for (const QString& column : columns)
            values << rows.value(0).value(column).toString();
        return values;
    }
};

TEST_F(DesktopRoadsTest, ARateTypedIntoTheGridAndPostedByTheNavigatorKeepsItsLastCell) {
    Meni->StawkiVAT1Click(nullptr);
    TStawkiVatTalerzan& w = *StawkiVatTalerzan;
    showOnDesktop(&w);
    deskClick(w.DBNavigator1->button(NavigateButton::Insert));
    deskClickCell(w.DBGrid1, 0, 0);
    deskType("22");
    deskKey("Tab");
    deskType("22");
    deskKey("Tab");
    deskType("Podstawowa");
    ASSERT_TRUE(openCellEditor(w.DBGrid1)) << "the last cell's editor is not open";
    deskClick(w.DBNavigator1->button(NavigateButton::Post));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(storedRow("StawkiVat.db", {"VatOznaczenie", "StawkaLiczba", "OpisStawki"}),
              QStringList({"22", "22", "Podstawowa"}));
    EXPECT_EQ(cellText(w.DBGrid1, 0, "OpisStawki"), "Podstawowa");
    deskClick(w.BitBtn1);
    EXPECT_FALSE(w.isVisible());
}

// A group posted with only its name typed takes its own number as its ordinal, also among stored
// groups: the editor that the post closes gives the focus back without moving the table off the row.
TEST_F(DesktopRoadsTest, AGroupPostedByTheNavigatorWithItsNameStillInItsCellIsNumbered) {
    tz::db::Table& groups = *ModulDanych1->TableGrupyTowarow;
    groups.open();
    groups.append();
    groups.setFieldValue("Grupa", "Owoce");
    groups.post();
    whenModalShown([&](QWidget* window) {
        TGrupyTowarow& w = *GrupyTowarow;
        showOnDesktop(window);
        deskClick(w.DBNavigator1->button(NavigateButton::Insert));
        deskClickCell(w.DBGrid1, 0, 1);
        deskType("Nabial");
        ASSERT_TRUE(openCellEditor(w.DBGrid1)) << "the cell's editor is not open";
        deskClick(w.DBNavigator1->button(NavigateButton::Post));
        deskClick(w.Zamknij);
        EXPECT_FALSE(window->isVisible());
    });
    Meni->Grupytowarw1Click(Meni->Grupytowarw1);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    QApplication::processEvents();
    QStringList rows;
    for (const QVariantMap& row : readStoredRows(dataPath("GrupyTowarow.DB")))
        rows << row.value("Numer").toString() + "|" + row.value("NrKol").toString() + "|" +
                    row.value("Grupa").toString();
    EXPECT_EQ(rows, QStringList({"1|1|Owoce", "2|2|Nabial"}));
}

// The save reads the symbol before it posts the row: the symbol typed last, with the focus left in
// its edit, must be in the field by then.
TEST_F(DesktopRoadsTest, ASupplierSavedByAltZWithTheFocusInAnEditKeepsWhatWasTypedThere) {
    whenModalShown([&](QWidget* window) {
        TDostawcy& w = *Dostawcy;
        showOnDesktop(window);
        deskClick(w.BitBtnDodaj);
        const struct {
            tz::forms::DataEdit* edit;
            const char* text;
        } typed[] = {{w.DBEditNazwaDostawcy, "HURTOWNIA POLNA"},
                     {w.DBEditAdresDostawcy, "Polna 1"},
                     {w.DBEditSymbolDostawcy, "HURT"}};
        for (const auto& t : typed) {
            deskClick(t.edit, t.edit->rect().center());
            deskKey("ctrl+a");
            deskType(t.text);
        }
        ASSERT_EQ(QApplication::focusWidget(), w.DBEditSymbolDostawcy);
        deskKey("alt+z");
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return ModulDanych1->TableDostawcy->state() == tz::db::DataSetState::Browse; }));
        EXPECT_EQ(QApplication::focusWidget(), w.DBEditSymbolDostawcy) << "the accelerator moved the focus";
        deskClick(w.BitBtnZamknij);
        EXPECT_FALSE(window->isVisible());
    });
    Meni->SpeedButtonDostawcyClick(nullptr);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(storedRow("Dostawcy.db", {"Symbol", "Nazwa", "Adres"}),
              QStringList({"HURT", "HURTOWNIA POLNA", "Polna 1"}));
}

} // namespace

/*
 * Tests of the goods-groups window that drive its navigator, its grid model and its title clicks
 * directly, then read the fixture's groups() table. storeGroups appends and posts one row per
 * pair, setting only NrKol and Grupa. namesInOrder walks the table from first to end in whichever
 * index is active, and leaves the cursor past the last row. The tests rely on the grid showing the
 * rows stored through the helper.
 */
#include "app/data/Modul_Danych1.h"
#include "app/registers/GrupyTowarowTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"

#include <QTest>

namespace {

using tz::db::Value;
using tz::forms::NavigateButton;

class GrupyTowarowTest : public ProgramFixture {
protected:
    void storeGroups(const QList<QPair<int, const char*>>& rows) {
        groups().open();
        for (const auto& [nrKol, name] : rows) {
            groups().append();
            groups().setFieldValue("NrKol", nrKol);
            groups().setFieldValue("Grupa", name);
            groups().post();
        }
    }

    QStringList namesInOrder() {
        QStringList names;
        for (groups().first(); !groups().eof(); groups().next())
            names << groups().fieldValue("Grupa").toString();
        return names;
    }
};

TEST_F(GrupyTowarowTest, TheNavigatorPostsANewGroupThroughTheSaveRule) {
    groups().open();
    TGrupyTowarow& w = *GrupyTowarow;
    w.DBNavigator1->press(NavigateButton::Insert);
    // The name goes into column 1 of the inserted row and column 0 stays empty, so Post hands the
    // save rule a group without NrKol.
    w.DBGrid1->model()->setData(w.DBGrid1->model()->index(0, 1), QStringLiteral("Nabiał"));
    w.DBNavigator1->press(NavigateButton::Post);
    EXPECT_EQ(groups().fieldValue("Grupa"), Value("Nabiał"));
    EXPECT_FALSE(groups().fieldValue("Numer").isNull());
    // The save rule gives the new group a Numer and NrKol takes the same value.
    EXPECT_EQ(groups().fieldValue("NrKol"), groups().fieldValue("Numer"));
}

TEST_F(GrupyTowarowTest, TheGridPostsAnEmptiedNumberThroughTheSaveRuleOnMovingAway) {
    storeGroups({{7, "Mięso"}, {8, "Ryby"}});
    TGrupyTowarow& w = *GrupyTowarow;
    QAbstractItemModel& cells = *w.DBGrid1->model();
    // Emptying NrKol of row 0 leaves the row unposted; moving the current index to row 1 then
    // posts it through the save rule.
    cells.setData(cells.index(0, 0), QString());
    w.DBGrid1->setCurrentIndex(cells.index(1, 1));
    groups().first();
    EXPECT_EQ(groups().fieldValue("Grupa"), Value("Mięso"));
    EXPECT_EQ(groups().fieldValue("NrKol"), groups().fieldValue("Numer"));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(GrupyTowarowTest, TheTitlesSortByNumberAndByName) {
    // The names are stored out of order. Under GrupaInd they come back alphabetically; under
    // NumerInd they come back as Owoce, Warzywa, Chleb, which follows their NrKol of 1, 2 and 3.
    storeGroups({{2, "Warzywa"}, {3, "Chleb"}, {1, "Owoce"}});
    const QList<tz::forms::GridColumn> columns = GrupyTowarow->DBGrid1->columns();
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[0].caption(), "Nr kol.");
    EXPECT_EQ(columns[1].caption(), "Grupa towaru");
    GrupyTowarow->DBGrid1->onTitleClick(columns[1]);
    EXPECT_EQ(groups().indexName(), "GrupaInd");
    EXPECT_EQ(namesInOrder(), QStringList({"Chleb", "Owoce", "Warzywa"}));
    GrupyTowarow->DBGrid1->onTitleClick(columns[0]);
    EXPECT_EQ(groups().indexName(), "NumerInd");
    EXPECT_EQ(namesInOrder(), QStringList({"Owoce", "Warzywa", "Chleb"}));
}

TEST_F(GrupyTowarowTest, TheExitClosesTheSharedGroupsTable) {
    storeGroups({{1, "Owoce"}});
    groups().close();
    // The callback runs once the modal window shows. The groups table, closed just before, must be
    // open by then, and clicking Zamknij ends the showing, after which the table must be closed
    // and the window hidden.
    whenModalShown([&](QWidget*) {
        EXPECT_TRUE(groups().active());
        QTest::mouseClick(GrupyTowarow->Zamknij, Qt::LeftButton);
    });
    Meni->Grupytowarw1Click(Meni->Grupytowarw1);
    EXPECT_FALSE(groups().active());
    EXPECT_FALSE(GrupyTowarow->isVisible());
}

} // namespace

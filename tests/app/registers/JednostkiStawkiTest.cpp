/*
 * Tests of the units and VAT-rates windows, each run as one loop over both windows. registers()
 * builds a SmallRegister for each window from the program's current window objects. show() opens a
 * window by calling its menu command through a member pointer with a null sender, then asserts
 * that the window is visible and its table active. Every expectation streams the register's name,
 * so a failure tells which window broke.
 */
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/support/ProgramFixture.h"

#include <QTest>

namespace {

using tz::forms::NavigateButton;

// The units and the VAT-rates windows behave alike; each case names one of them.
struct SmallRegister {
    const char* name;
    tz::forms::Form* window;
    tz::db::Table* table;
    tz::forms::DataNavigator* navigator;
    tz::forms::Button* exit;
    // Menu command that shows the window, called through a pointer to a TMeni member.
    void (TMeni::*command)(QObject*);
    // Field the insert test writes "kg" into and reads back.
    const char* textField;
};

class JednostkiStawkiTest : public ProgramFixture {
protected:
    QList<SmallRegister> registers() const {
        return {{"units", JednostkiMiarTalerzan, JednostkiMiarTalerzan->TableJednostkiMiar,
                 JednostkiMiarTalerzan->DBNavigator1, JednostkiMiarTalerzan->Zamknij,
                 &TMeni::Jednostkimiar1Click, "Jednostka"},
                {"VAT rates", StawkiVatTalerzan, StawkiVatTalerzan->TableStawkiVat,
                 StawkiVatTalerzan->DBNavigator1, StawkiVatTalerzan->BitBtn1, &TMeni::StawkiVAT1Click,
                 "VatOznaczenie"}};
    }

    void show(const SmallRegister& r) {
        (Meni->*r.command)(nullptr);
        // An ASSERT in this void helper returns only from the helper, so the calling test goes on
        // after a failed showing.
        ASSERT_TRUE(r.window->isVisible()) << r.name;
        ASSERT_TRUE(r.table->active()) << r.name;
    }
};

TEST_F(JednostkiStawkiTest, OnlyTheUnitsTableIsOpenFromStartUp) {
    EXPECT_TRUE(JednostkiMiarTalerzan->TableJednostkiMiar->active());
    EXPECT_FALSE(StawkiVatTalerzan->TableStawkiVat->active());
}

TEST_F(JednostkiStawkiTest, TheNavigatorShowsFiveEditingButtonsWithTheirHints) {
    const struct {
        NavigateButton button;
        const char* hint;
    } shown[] = {{NavigateButton::Insert, "Dodaj"},
                 {NavigateButton::Delete, "Usuń"},
                 {NavigateButton::Edit, "Edytuj"},
                 {NavigateButton::Post, "Zapisz"},
                 {NavigateButton::Cancel, "Anuluj"}};
    for (const SmallRegister& r : registers()) {
        int visible = 0;
        // Every button from 0 to navigateButtonCount - 1 is counted unless hidden. Exactly five
        // may show, and the loop below checks which five they are and their hints.
        for (int i = 0; i < tz::forms::navigateButtonCount; ++i)
            visible += r.navigator->button(static_cast<NavigateButton>(i))->isHidden() ? 0 : 1;
        EXPECT_EQ(visible, 5) << r.name;
        for (const auto& s : shown) {
            EXPECT_FALSE(r.navigator->button(s.button)->isHidden()) << r.name << " " << s.hint;
            EXPECT_EQ(r.navigator->button(s.button)->hint(), QString::fromUtf8(s.hint)) << r.name;
        }
    }
}

TEST_F(JednostkiStawkiTest, RowsAddedThroughTheNavigatorLeaveNrKolEmpty) {
    for (const SmallRegister& r : registers()) {
        show(r);
        r.navigator->press(NavigateButton::Insert);
        r.table->setFieldValue(r.textField, "kg");
        r.navigator->press(NavigateButton::Post);
        // Closing and reopening the table makes the check read the row back from its file.
        r.table->close();
        r.table->open();
        ASSERT_EQ(r.table->recordCount(), 1) << r.name;
        EXPECT_EQ(r.table->fieldValue(r.textField), tz::db::Value("kg")) << r.name;
        // The navigator's insert and save leave NrKol unset for both registers.
        EXPECT_TRUE(r.table->fieldValue("NrKol").isNull()) << r.name;
    }
}

TEST_F(JednostkiStawkiTest, TheExitClosesTheTableAndTheCloseBoxOnlyHides) {
    for (const SmallRegister& r : registers()) {
        show(r);
        r.navigator->press(NavigateButton::Insert);
        // Closing the window only hides it: the table stays open and the unposted insert stays
        // pending in Insert state.
        r.window->close();
        EXPECT_FALSE(r.window->isVisible()) << r.name;
        EXPECT_TRUE(r.table->active()) << r.name;
        EXPECT_EQ(r.table->state(), tz::db::DataSetState::Insert) << r.name;

        show(r);
        // The exit button, unlike the close box, closes the table.
        QTest::mouseClick(r.exit, Qt::LeftButton);
        EXPECT_FALSE(r.window->isVisible()) << r.name;
        EXPECT_FALSE(r.table->active()) << r.name;
    }
}

} // namespace

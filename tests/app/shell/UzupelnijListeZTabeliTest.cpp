/*
 * Tests UzupelnijListeZTabeli, which refills a combo box from one field of a table; a flag in the
 * parameters row chooses between clearing the list first and merging into it. The fixture starts
 * the program and opens the parameters and VAT rate tables. given stores the flag and appends
 * rows, and refilled loads items into the list, runs the function and returns the texts. The cases
 * cover exact-match merging, duplicates kept on clear, an empty flag, the edit text, and a null
 * value.
 */
#include "app/shell/UzupelnijListeZTabeli.h"

#include "app/data/Modul_Danych1.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "tests/app/support/ProgramFixture.h"

#include <QComboBox>

namespace {

using tz::db::Value;

class UzupelnijListeZTabeliTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ModulDanych1->TableParametry->open();
        rates().open();
    }

    tz::db::Table& rates() { return *StawkiVatTalerzan->TableStawkiVat; }

    // Edits the existing parameters row rather than appending one, then appends one rate row per
    // mark, in order.
    void given(bool clearFirst, const QList<Value>& marks) {
        tz::db::Table& parameters = *ModulDanych1->TableParametry;
        parameters.edit();
        parameters.setFieldValue("CzyscStawkiVat", clearFirst);
        parameters.post();
        for (const Value& mark : marks) {
            rates().append();
            rates().setFieldValue("VatOznaczenie", mark);
            rates().post();
        }
    }

    // Items are added on top of whatever list holds; list is a member, so each test starts with an
    // empty one.
    QStringList refilled(QStringList items) {
        list.addItems(items);
        UzupelnijListeZTabeli(&list, &rates(), "VatOznaczenie", "CzyscStawkiVat");
        QStringList result;
        for (int i = 0; i < list.count(); ++i)
            result << list.itemText(i);
        return result;
    }

    QComboBox list;
};

TEST_F(UzupelnijListeZTabeliTest, MergeAppendsOnlyTextsNotListedYetExactly) {
    // Traced: 22 and 7 are already listed; zw is new; ZW differs in case; the second zw is now
    // present; "7 " differs from "7" by its space.
    given(false, {"22", "7", "zw", "ZW", "zw", "7 "});
    EXPECT_EQ(refilled({"22", "7", "0"}), (QStringList{"22", "7", "0", "zw", "ZW", "7 "}));
    // The refill leaves the rates cursor past the last row.
    EXPECT_TRUE(rates().eof());
}

TEST_F(UzupelnijListeZTabeliTest, FillStartsFromScratchAndKeepsDuplicates) {
    given(true, {"22", "zw", "22"});
    EXPECT_EQ(refilled({"22", "7"}), (QStringList{"22", "zw", "22"}));
}

TEST_F(UzupelnijListeZTabeliTest, FillFromAnEmptyTableLeavesAnEmptyList) {
    given(true, {});
    EXPECT_TRUE(refilled({"22", "7"}).isEmpty());
}

TEST_F(UzupelnijListeZTabeliTest, AnEmptyFlagMeansMerge) {
    given(false, {"5"});
    ModulDanych1->TableParametry->edit();
    ModulDanych1->TableParametry->setFieldValue("CzyscStawkiVat", Value());
    ModulDanych1->TableParametry->post();
    EXPECT_EQ(refilled({"22"}), (QStringList{"22", "5"}));
}

TEST_F(UzupelnijListeZTabeliTest, TheShownTextStaysAsItWasWhateverTheListBecomes) {
    const struct {
        bool clearFirst;
        QStringList items;
        QList<Value> marks;
    } cases[] = {
        {true, {"7", "22"}, {"23", "8"}},
        {true, {"7", "22"}, {}},
        {false, {}, {"23", "8"}},
        {false, {"7"}, {"23"}},
    };
    list.setEditable(true);
    for (const auto& c : cases) {
        // The table is emptied for each case, so rows from an earlier case are not read again.
        while (!rates().isEmpty())
            rates().remove();
        given(c.clearFirst, c.marks);
        list.clear();
        list.addItems(c.items);
        list.setEditText("5");
        UzupelnijListeZTabeli(&list, &rates(), "VatOznaczenie", "CzyscStawkiVat");
        EXPECT_EQ(list.currentText(), "5") << c.clearFirst << " " << c.items.join(",").toStdString();
    }
}

// The null second row throws after "8" was added, so 8 is the last item both when the list was
// cleared first and when it was merged after 22.
TEST_F(UzupelnijListeZTabeliTest, AnEmptyTextEndsTheRefillWithTheConversionErrorAndResumesTheControls) {
    for (const bool clearFirst : {true, false}) {
        // Closing and reopening gives each pass a fresh table state after the throw.
        rates().close();
        rates().open();
        while (!rates().isEmpty())
            rates().remove();
        given(clearFirst, {"8", Value(), "5"});
        list.clear();
        try {
            refilled({"22"});
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Invalid variant type conversion");
        }
        EXPECT_EQ(list.itemText(list.count() - 1), "8") << clearFirst;
        EXPECT_FALSE(rates().controlsDisabled());
    }
}

} // namespace

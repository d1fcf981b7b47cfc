/*
 * Tests the purchases window's fixed appearance and start state: captions, hints, combo lists,
 * grid columns with their data sources, what opening the window again resets and what it keeps,
 * and that Return in an edit presses no button. The first three tests read the window as
 * constructed. The others seed a supplier and purchases through the fixture and act inside
 * inReview. Expected texts are compared exactly, so odd spacing and spellings in them are
 * deliberate.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/forms/Colors.h"
#include "platform/os/DateFormat.h"
#include "tests/app/purchases/TowaryFixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using TowaryWindowTest = TowaryFixture;

// Item texts in combo order, so that a whole list can be compared at once.
QStringList items(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

TEST_F(TowaryWindowTest, CaptionSizeAndTheControlsWithTheirCaptionsAndHints) {
    // The trailing space is part of the expected title.
    EXPECT_EQ(Towary->windowTitle(), "AKTUALNE TOWARY DOSTAWCÓW ");
    EXPECT_EQ(Towary->LabelPodsumowanie->text(), "P O D S U M O W A N I E");
    // The designed size; a showing fits it into a smaller screen (the offscreen one is 800x600).
    EXPECT_EQ(Towary->size(), QSize(908, 783));
    // An empty hint means the button has no tooltip, and an ampersand in a caption marks its
    // shortcut letter.
    const struct {
        QAbstractButton* button;
        const char* caption;
        const char* hint;
    } buttons[] = {
        {Towary->BitBtnSzukaj, "&Szukaj", "Szukanie dostawcy po symbolu lub jego części"},
        {Towary->OdswierzanieTablicyDostawcow, "Odśwież", "Odświeżenie tablicy dostawców"},
        {Towary->BitBtnZamknij, "&Wyjście", "Zamknięcie i opuszczenie formatki"},
        {Towary->PoprzedniMc, "", "Poprzedni miesiąc"},
        {Towary->NastepnyMc, "", "Następny miesiąc"},
        {Towary->BitBtnPrzeliczPowtornie, "Przelicz powtórnie", "Powtórne przeliczenie widocznego towaru"},
        {Towary->BitBtnPoprawVat_Brutto, "Popraw Vat i Brutto", ""},
        {Towary->SumujZaznaczonyTowar, "Sumuj zaznaczony towar", "Sumowanie zaznaczonego towaru"},
        {Towary->Kopiuj, "&Kopiuj towary",
         "Kopiowanie danych towarów z dolnej tabeli  do tabeli pomocniczej - układ kolumn jak w raporcie"},
        {Towary->TworzTablice, "Utwórz tablicę kopii", ""},
        {Towary->KopiowanieRekordow, "Czekaj  kopiuję", ""},
        {Towary->BitBtnDrukuj, "Drukuj",
         "Drukowanie na ekranie(drukarce) wszystkich dostawców z wartością zakupionych od nich towarów dla "
         "danego okresu"},
        {Towary->BitBtnDrukuj2, "Drukuj1",
         "Drukowanie na ekranie(drukarce) towarów od wybranego dostawcy za wybrany okres"},
        {Towary->BitBtnDrukuj1, "&Drukuj kopie",
         "Drukowanie na ekranie (drukarce) towarów wraz z podsumowaniem za wybrany okres czasu - do "
         "drukowania "
         "w PDF i EXCEL"},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        // The caption is printed on failure to tell the buttons apart.
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint)) << b.caption;
    }
    const struct {
        QLabel* label;
        const char* caption;
    } labels[] = {
        {Towary->LabelSumaNetto, "Wartość Netto"},
        {Towary->LabelSumaVat, "Wartość Vat"},
        {Towary->LabelSumaBrutto, "Wartość Brutto"},
        {Towary->LabelDataPocz, "Wybierz datę pocz."},
        {Towary->LabelDataKon, "Wybierz datę kon."},
        {Towary->LabelZnak, "< >"},
        {Towary->LabelNumerKolejny, "Numer kolejny:"},
        {Towary->LabelCenaNetto, "Cena Netto:"},
        {Towary->LabelVatTyp, "Vat:"},
        {Towary->LabelCenaBrutto, "Cena Brutto:"},
        {Towary->LabelIlosc, "Ilość:"},
        {Towary->LabelJednostkaMiary, "Jed. miary:"},
        {Towary->LabelWartoscBrutto, "Wart. brutto:"},
        {Towary->LabelData, "Data :"},
        {Towary->LabelCenaReferencyjna, "Cena Referencyjna:"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(l.label->text(), QString::fromUtf8(l.caption));
    EXPECT_EQ(Towary->GroupBoxWybierzOkres->title(), "Wybierz okres raportu");
    EXPECT_EQ(Towary->ComboBoxWybierzOkres->toolTip(), "Wybierz okres");
    EXPECT_EQ(Towary->ComboBoxMiesiace->toolTip(), "Wybierz miesiąc");
    EXPECT_EQ(Towary->Panel5->toolTip(), "Drukowanie na ekranie(drukarce) ");
    EXPECT_EQ(Towary->RadioGroupDlaDostawcow->title(), "Towary i ich podsumowanie od");
    EXPECT_EQ(Towary->RadioGroupDlaDostawcow->items(),
              (QStringList{"wybranego dostawcy", "wszystkich dostawców"}));
    EXPECT_EQ(Towary->RadioGroupCzcionka->title(), "Czcionka Raportu");
    EXPECT_EQ(Towary->RadioGroupCzcionka->items(), (QStringList{"Normalna", "Mała", "Bardzo mała"}));
    // The report font starts at "Normalna".
    EXPECT_EQ(Towary->RadioGroupCzcionka->itemIndex(), 0);
}

TEST_F(TowaryWindowTest, ListsAndStartState) {
    EXPECT_EQ(
        items(Towary->ComboBoxWybierzOkres),
        (QStringList{"Dzień wskazany przez kalendarz", "Bieżący dzień", "Poprzedni dzień", "Bieżący Miesiąc ",
                     "Poprzedni Miesiąc", "Bieżący Kwartał", "Poprzedni Kwartał", "Bieżący Rok",
                     "Poprzedni Rok", "Wybrany Miesiąc", "Wybrany Okres", "Cały Okres"}));
    // "kwiecień " with its trailing space and "pazdziernik" without the accent are the texts the
    // window really holds.
    EXPECT_EQ(items(Towary->ComboBoxMiesiace),
              (QStringList{"styczeń", "luty", "marzec", "kwiecień ", "maj", "czerwiec", "lipiec", "sierpień",
                           "wrzesień", "pazdziernik", "listopad", "grudzień"}));
    EXPECT_EQ(Towary->ComboBoxWybierzOkres->text(), "Dzień wskazany przez kalendarz");
    // The month combo shows a prompt that is not one of its items.
    EXPECT_EQ(Towary->ComboBoxMiesiace->text(), "Wybierz m-c");
    EXPECT_EQ(Towary->DateTimePickerDataPocz->date(), QDate(2010, 12, 1));
    EXPECT_EQ(Towary->DateTimePickerDataKon->date(), QDate(2010, 12, 31));
    EXPECT_EQ(Towary->Calendar1->date(), QDate(2025, 1, 15));
    EXPECT_EQ(Towary->Calendar1->firstDayOfWeek(), Qt::Sunday);
    EXPECT_TRUE(Towary->LabelLiczbaRekorow->isHidden());
    EXPECT_TRUE(Towary->KopiowanieRekordow->isHidden());
    EXPECT_TRUE(Towary->DyskSystemu->isHidden());
    // No period bounds are set before any kind is picked.
    EXPECT_EQ(DataOkresuOd, 0);
    EXPECT_EQ(DataOkresuDo, 0);
    EXPECT_TRUE(Towary->EditSumaNetto->isReadOnly());
    EXPECT_EQ(Towary->DBComboBoxVatTyp->count(), 11);
    EXPECT_EQ(Towary->DBComboBoxJednostkaMiary->count(), 11);
}

TEST_F(TowaryWindowTest, GridsShowTheirFieldsUnderTheirTitles) {
    QStringList supplierColumns;
    // Each column becomes "field|caption" so that order, binding and title are checked together.
    for (const tz::forms::GridColumn& c : Towary->DBGrid2->columns())
        supplierColumns << c.fieldName + u'|' + c.caption();
    EXPECT_EQ(supplierColumns, (QStringList{"Numer|Nr", "Symbol|Dostawca", "WartoscNettoSuma|W.Netto",
                                            "WartoscVatSuma|W.Vat", "WartoscBruttoSuma|W. Brutto"}));
    EXPECT_TRUE(Towary->DBGrid2->isReadOnly());
    EXPECT_EQ(Towary->DBGrid2->dataSource(), ModulDanych1->DataSourceDostawcy);

    QStringList purchaseColumns;
    for (const tz::forms::GridColumn& c : Towary->DBGrid1->columns())
        purchaseColumns << c.fieldName + u'|' + c.caption() + (c.readOnly ? "|ro" : "");
    EXPECT_EQ(purchaseColumns,
              (QStringList{"NumerDostawcy|Nr|ro", "Symbol|Nazwa skrócona (symbol tow.)",
                           "CenaReferencyjna|Cena Ref.", "CenaNetto|Cena Net.", "Ilosc|Ilość",
                           "WartoscNetto|Wart.Net.|ro", "VatTyp|VatTyp", "WartoscVat|Wart.Vat|ro",
                           "Upust|Upust", "WartoscBrutto|Wart.Brut.|ro", "CzyBylaFaktura|Faktura",
                           "JakaCenaRef|Inf.", "DataZakupuString|Data zak."}));
    EXPECT_FALSE(Towary->DBGrid1->isReadOnly());
    EXPECT_EQ(Towary->DBGrid1->dataSource(), ModulDanych1->DataSourceTowary);
    EXPECT_EQ(Towary->DBEditCenaReferencyjna->dataSource(), ModulDanych1->DataSourceTowary);
    EXPECT_EQ(Towary->DBTextNumerKol->dataField(), "Numer");
}

TEST_F(TowaryWindowTest, OpeningPutsTheControlsIntoTheirStartStateButKeepsTheBounds) {
    const int a = addSupplier(QStringLiteral("ALFA"));
    addPurchase(a, {2025, 1, 15}, 1, 0.1, 1.1);
    addPurchase(a, {2025, 1, 14}, 2, 0.2, 2.2);
    Towary->TworzTablice->setEnabled(false);
    inReview([&] {
        // The kind is picked again after the dates are set, so that the range takes the 14th as
        // both its start and end.
        pickKind(ChosenRange);
        Towary->DateTimePickerDataPocz->setDate(QDate(2025, 1, 14));
        Towary->DateTimePickerDataKon->setDate(QDate(2025, 1, 14));
        pickKind(ChosenRange);
        // Mode 1, a disabled period group and a disabled TworzTablice are left behind to see which
        // of them the next opening resets.
        Towary->RadioGroupDlaDostawcow->setItemIndex(1);
        Towary->GroupBoxWybierzOkres->setEnabled(false);
    });
    const QColor face = tz::forms::color(tz::forms::NamedColor::ButtonFace);
    inReview([&] {
        EXPECT_EQ(Towary->ComboBoxWybierzOkres->text(), "Dzień wskazany przez kalendarz");
        // Kind 0 is the calendar day, the first entry of the period list.
        EXPECT_EQ(Towary->RodzajOkresu(), 0);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 Towary->ComboBoxMiesiace, Towary->DateTimePickerDataPocz, Towary->DateTimePickerDataKon,
                 Towary->LabelDataPocz, Towary->LabelDataKon, Towary->LabelZnak})
            EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(Towary->Calendar1->isEnabled());
        EXPECT_EQ(Towary->Calendar1->palette().color(QPalette::Base),
                  tz::forms::color(tz::forms::NamedColor::Window));
        EXPECT_EQ(Towary->LabelM_c_Rok->text(), tz::os::formatDate("d mmmm, yyyy", QDate(2025, 1, 15)));
        EXPECT_EQ(Towary->Dzien->text(), tz::os::formatDate("dddd", QDate(2025, 1, 15)));
        EXPECT_EQ(Towary->RadioGroupDlaDostawcow->itemIndex(), 0);
        tz::db::Table& lines = *ModulDanych1->TableTowary;
        EXPECT_EQ(lines.masterSource(), ModulDanych1->DataSourceDostawcy);
        EXPECT_EQ(lines.masterFields(), "Numer");
        EXPECT_EQ(lines.indexName(), "NrDostawcyDataZakupuInd");
        EXPECT_TRUE(Towary->DBGrid2->isEnabled());
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(*Towary->DBGrid2->columns()[c].color, face);
        EXPECT_EQ(Towary->LabelPodsumowanie->text(), "PODSUMOWANIE DLA WYBRANEGO DOSTAWCY");
        EXPECT_EQ(Towary->EditSumaNetto->text(), "0");
        EXPECT_EQ(Towary->EditSumaVat->text(), "0");
        EXPECT_EQ(Towary->EditSumaBrutto->text(), "0");
        EXPECT_TRUE(Towary->GroupBoxWybierzOkres->isEnabled());
        EXPECT_TRUE(Towary->ComboBoxWybierzOkres->isVisible());
        // The range of the last use is still in force, for a kind that reads a single day.
        EXPECT_EQ(DataOkresuOd, dayNumber(QDate(2025, 1, 14)));
        // Only the line of the 14th matches the kept bounds, out of the supplier's two lines.
        EXPECT_EQ(viewCount(), 1);
        EXPECT_FALSE(Towary->TworzTablice->isEnabled()) << "Par1 is false: the button keeps its state";
    });
}

TEST_F(TowaryWindowTest, EnterTypedInAnyEditPressesNoButton) {
    addPurchase(addSupplier(QStringLiteral("DOSTAWCA")), QDate(2026, 12, 16), 10);
    inReview([&] {
        QObject scope;
        QStringList pressed;
        // The connections hang on the local scope object, so they are removed when it is destroyed
        // at the end of the review.
        for (QPushButton* button : Towary->findChildren<QPushButton*>())
            QObject::connect(button, &QPushButton::clicked, &scope,
                             [&, button] { pressed << button->text(); });
        int typedIn = 0;
        for (QLineEdit* edit : Towary->findChildren<QLineEdit*>()) {
            // Hidden or disabled edits cannot take focus or keys, so they are skipped.
            if (!edit->isVisible() || !edit->isEnabled())
                continue;
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
            ++typedIn;
        }
        // Makes sure the loop really typed into several edits, so an empty pressed list means
        // something.
        EXPECT_GT(typedIn, 3);
        EXPECT_TRUE(pressed.isEmpty()) << pressed.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(Towary->isVisible());
    });
}

} // namespace

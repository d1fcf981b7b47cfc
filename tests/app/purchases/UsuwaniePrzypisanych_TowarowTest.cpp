/*
 * Drives the window that deletes assigned purchase lines and packs the purchase table, always
 * opening it through the main window's menu command with today fixed at 2026-12-14. Each test
 * stores lines through the fixture and queues the answer for the question box before the click
 * that raises it. Inside the modal hook the test sets the radio choice and year, clicks a button,
 * and checks the labels, the counts and which controls are visible. After the window returns, the
 * tests read the stored lines, the recorded message boxes and whether the purchase table is still
 * open.
 */
#include "app/purchases/UsuwaniePrzypisanych_Towarow.h"

#include "app/data/Modul_Danych1.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/purchases/PurchaseRows.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/support/DurabilityCheck.h"
#include "tests/support/FixedToday.h"
#include "tests/support/Places.h"

#include <QRadioButton>
#include <QTest>

namespace {

using tz::forms::Answer;
using tz::forms::BoxKind;

// Prefix of the result label; the tests append the expected deleted count to it, e.g. kResult +
// "600".
const QString kResult = QStringLiteral("Usunąłem następująca ilość zapisów przypisanych towarów : ");

class PurgeWindowTest : public ProgramFixture {
protected:
    // Held for the fixture's lifetime, so every opening sees 2026 as the current year. The
    // "Aktualny rok 2026" label and the two-month cut between 2026-09-30 and 2026-10-01 both
    // follow from it.
    const FixedToday m_today{QDate(2026, 12, 14)};

    // Prepares and shows the window through the main window's command and runs `inside` in it.
    void inWindow(const std::function<void(TUsuwaniePrzypisanychTowarow&)>& inside) {
        // Set only when the modal widget seen by the hook is the purge window itself; `inside`
        // still runs on that window, and the EXPECT after the command reports a mismatch.
        bool shown = false;
        whenModalShown([&](QWidget* w) {
            shown = w == UsuwaniePrzypisanychTowarow;
            inside(*UsuwaniePrzypisanychTowarow);
        });
        // The hook is registered first so it is already in place when this command shows the
        // window.
        Meni->UsuwanietowarwzlatpoprzednichClick(Meni->Usuwanietowarwzlatpoprzednich);
        EXPECT_TRUE(shown);
    }

    // Nine lines: one undated, and dates on each side of the 2024, 2025 and 2026 year boundaries
    // and of the two-month cut before the fixed today, where 2026-09-30 goes and 2026-10-01 stays.
    void storeYearsAroundTheBoundaries() {
        storePurchases({{"bez daty", std::nullopt},
                        {"2023-06-01", QDate(2023, 6, 1)},
                        {"2024-01-01", QDate(2024, 1, 1)},
                        {"2024-12-31", QDate(2024, 12, 31)},
                        {"2025-12-31", QDate(2025, 12, 31)},
                        {"2026-01-01", QDate(2026, 1, 1)},
                        {"2026-09-30", QDate(2026, 9, 30)},
                        {"2026-10-01", QDate(2026, 10, 1)},
                        {"2026-12-14", QDate(2026, 12, 14)}});
    }

    // Returns nullptr for an index out of range, because QList::value gives a default-constructed
    // pointer.
    QRadioButton* radioItem(TUsuwaniePrzypisanychTowarow& w, int index) {
        return w.RadioGroupUsunTowary->findChildren<QRadioButton*>().value(index);
    }
};

TEST_F(PurgeWindowTest, TheCommandShowsTheCountAndTheYearOfTheFirstLineInTableOrder) {
    // the first line in the supplier-and-symbol order is not the oldest one
    storePurchases({{"A", QDate(2019, 3, 1), 2}, {"B", QDate(2021, 5, 5), 1}, {"C", QDate(2022, 1, 1), 2}});
    // Closed here, so the count and year come from the window's own opening of the table.
    purchases().close();
    // Leftover state from an earlier use: choice 1 and both result widgets shown. The checks below
    // expect the opening to reset the choice to 2 and hide them again.
    UsuwaniePrzypisanychTowarow->RadioGroupUsunTowary->setItemIndex(1);
    UsuwaniePrzypisanychTowarow->UsuwamTowary->show();
    UsuwaniePrzypisanychTowarow->LabelIleUsunalem->show();
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        EXPECT_EQ(w.LabelAktualnyRok->text(), " Aktualny rok 2026");
        EXPECT_EQ(w.EditIloscRekordow->text(), "3");
        // Lines are ordered first by their third value, 1 before 2, so B is the first line and
        // 2021 shows even though A dates from 2019.
        EXPECT_EQ(w.EditNajstarszyRok->text(), "2021");
        EXPECT_EQ(w.RadioGroupUsunTowary->itemIndex(), 2);
        EXPECT_FALSE(w.LabelWybranyRok->isVisible());
        EXPECT_FALSE(w.SpinEditWybranyRok->isVisible());
        EXPECT_FALSE(w.UsuwamTowary->isVisible());
        EXPECT_FALSE(w.LabelIleUsunalem->isVisible());
        EXPECT_TRUE(w.Anuluj->isVisible());
        EXPECT_TRUE(w.Zamknij->isVisible());
    });
}

TEST_F(PurgeWindowTest, AnEmptyTableOrAFirstLineWithoutADateShowsTheYear1899) {
    // Runs first on the fixture's empty table, then after one undated line is added; both runs
    // give 1899, and only the count differs.
    for (const bool withLine : {false, true}) {
        if (withLine)
            storePurchases({{"bez daty", std::nullopt}});
        inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
            EXPECT_EQ(w.EditIloscRekordow->text(), withLine ? "1" : "0");
            EXPECT_EQ(w.EditNajstarszyRok->text(), "1899");
        });
    }
}

TEST_F(PurgeWindowTest, WithTheSupplierTableOpenOnlyTheCurrentSuppliersLinesCountAndGo) {
    storePurchases({{"A", QDate(2020, 1, 1), 1}, {"B", QDate(2020, 1, 1), 2}, {"C", QDate(2026, 12, 1), 2}});
    tz::db::Table& suppliers = *ModulDanych1->TableDostawcy;
    suppliers.open();
    for (const char* symbol : {"PIERWSZY", "DRUGI"}) {
        suppliers.append();
        suppliers.setFieldValue("Symbol", symbol);
        suppliers.post();
    }
    // Makes the supplier with Numer 2 current. Rows B and C carry 2, so the window counts 2, and
    // the previous-years choice deletes only B from 2020, leaving A untouched.
    suppliers.locate("Numer", 2);
    messages.answerNext(Answer::Yes);
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        EXPECT_EQ(w.EditIloscRekordow->text(), "2");
        w.RadioGroupUsunTowary->setItemIndex(0);
        QTest::mouseClick(w.Usuwanie, Qt::LeftButton);
        EXPECT_EQ(w.LabelIleUsunalem->text(), kResult + "1");
        EXPECT_EQ(w.EditIloscRekordow->text(), "1");
    });
    suppliers.close();
    EXPECT_EQ(purchaseNames(purchases()), QStringList({"A", "C"}));
}

TEST_F(PurgeWindowTest, AfterARunTheCancelButtonStaysHiddenAtLaterOpenings) {
    messages.answerNext(Answer::Yes);
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        // The pack is answered Yes; after it the cancel button hides, and the second opening
        // checks that it stays hidden.
        QTest::mouseClick(w.PakowanieTablicy, Qt::LeftButton);
        QTest::mouseClick(w.Zamknij, Qt::LeftButton);
    });
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        EXPECT_FALSE(w.Anuluj->isVisible());
        EXPECT_TRUE(w.Zamknij->isVisible());
        // With cancel hidden, Escape does not close the window, while in the exit test Escape
        // closes it because cancel is shown.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible()) << "Esc presses the cancel button only while it is shown";
    });
}

TEST_F(PurgeWindowTest, NoButtonMovesWhenTheYearTheBannerOrTheCancelButtonComesOrGoes) {
    messages.answerNext(Answer::Yes);
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        // The radio group is listed so that its place is checked along with the four buttons.
        const QList<QWidget*> buttons{w.PakowanieTablicy, w.Usuwanie, w.Anuluj, w.Zamknij,
                                      w.RadioGroupUsunTowary};
        // Lets pending layout and show events run before the places are taken, and again after
        // each change.
        QCoreApplication::processEvents();
        const QList<QRect> before = placesIn(w, buttons);
        w.RadioGroupUsunTowary->setItemIndex(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(placesIn(w, buttons), before) << "year shown";

        QTest::mouseClick(w.PakowanieTablicy, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.Anuluj->isHidden());
        EXPECT_EQ(placesIn(w, buttons), before) << "cancel hidden";
        // A click where "Anuluj" stood hits nothing, above all not "Usuń".
        EXPECT_EQ(w.childAt(before[2].center()), nullptr);
    });
}

TEST_F(PurgeWindowTest, OnlyTheChosenYearShowsTheYearControls) {
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        // The order 1, 0, 1, 2 checks that the year controls come back after being hidden and hide
        // again for choice 2 as well as for 0.
        for (const int item : {1, 0, 1, 2}) {
            QRadioButton* radio = radioItem(w, item);
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2)); // on the mark
            EXPECT_EQ(w.RadioGroupUsunTowary->itemIndex(), item);
            EXPECT_EQ(w.LabelWybranyRok->isVisible(), item == 1) << item;
            EXPECT_EQ(w.SpinEditWybranyRok->isVisible(), item == 1) << item;
        }
        // The spin runs from 2010 to 2099; the runs in the next test for choices 0 and 2 still set
        // 2010 to show that the year is ignored there.
        EXPECT_EQ(w.SpinEditWybranyRok->minimum(), 2010);
        EXPECT_EQ(w.SpinEditWybranyRok->maximum(), 2099);
    });
}

TEST_F(PurgeWindowTest, EachChoiceDeletesItsLinesCountsThemAndPacks) {
    struct Run {
        int choice;
        int year;
        QString question;
        QStringList kept;
    };
    // Each run starts from the same nine lines. Choice 0 removes every dated line before 2026 and
    // the undated one (5 go). Choice 1 with 2024 removes only the two 2024 lines, choice 1 with
    // 2026 removes none, and choice 2 removes everything before 2026-10-01 plus the undated line
    // (7 go).
    const Run runs[] = {
        {0,
         2010,
         "USUWAMY PRZYPISANE TOWARY LAT POPRZEDNICH",
         {"2026-01-01", "2026-09-30", "2026-10-01", "2026-12-14"}},
        {1,
         2024,
         "USUWAMY PRZYPISANE TOWARY WYBRANEGO ROKU",
         {"2023-06-01", "2025-12-31", "2026-01-01", "2026-09-30", "2026-10-01", "2026-12-14", "bez daty"}},
        {1,
         2026,
         "USUWAMY PRZYPISANE TOWARY WYBRANEGO ROKU",
         {"2023-06-01", "2024-01-01", "2024-12-31", "2025-12-31", "2026-01-01", "2026-09-30", "2026-10-01",
          "2026-12-14", "bez daty"}},
        {2, 2010, "USUWAMY PRZYPISANE TOWARY STARSZE NIŻ 2 MIESIĄCE", {"2026-10-01", "2026-12-14"}},
    };
    for (const Run& run : runs) {
        // The table is emptied first so each run starts from exactly nine lines, whatever the
        // previous run left.
        purchases().open();
        while (!purchases().isEmpty())
            purchases().remove();
        storeYearsAroundTheBoundaries();
        // Cleared so that the single-message check below sees only this run's question.
        messages.clear();
        messages.answerNext(Answer::Yes);
        inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
            w.RadioGroupUsunTowary->setItemIndex(run.choice);
            w.SpinEditWybranyRok->setValue(run.year);
            QTest::mouseClick(w.Usuwanie, Qt::LeftButton);
            // Nine stored lines minus those expected to stay, e.g. 9 - 4 = 5 for choice 0.
            const QString deleted = QString::number(9 - run.kept.size());
            EXPECT_EQ(w.LabelIleUsunalem->text(), kResult + deleted) << run.choice;
            EXPECT_TRUE(w.LabelIleUsunalem->isVisible());
            EXPECT_EQ(w.EditIloscRekordow->text(), QString::number(run.kept.size()));
            EXPECT_FALSE(w.UsuwamTowary->isVisible());
            EXPECT_FALSE(w.Anuluj->isVisible());
            EXPECT_TRUE(w.Zamknij->isVisible());
            EXPECT_TRUE(w.isVisible()) << "the window stays open with the result";
        });
        // Only the deletion's question is expected; the pack that follows the deletion raises no
        // question of its own.
        ASSERT_EQ(messages.messages().size(), 1) << messages.texts().join("\n").toStdString();
        EXPECT_EQ(messages.messages()[0].kind, BoxKind::Question);
        EXPECT_EQ(messages.messages()[0].caption, "WYBIERZ");
        EXPECT_EQ(messages.messages()[0].text, run.question);
        // reopened shared by the pack; the frame's close leaves it open
        ASSERT_TRUE(purchases().active());
        EXPECT_FALSE(purchases().exclusive());
        EXPECT_EQ(purchaseNames(purchases()), run.kept) << run.choice << " " << run.year;
    }
}

// Long runs of neighbouring lines to delete, one of them ending the table: a walk that steps past
// the row that follows a deletion would keep some of them.
TEST_F(PurgeWindowTest, LongRunsOfNeighbouringLinesGoWholeAndTheOthersStayAsTheyWere) {
    // A dated 2025 line stored ahead of the first run, so it is the first line to be kept.
    QList<PurchaseRow> rows{{"przed", QDate(2025, 3, 1)}};
    for (int i = 0; i < 300; ++i)
        rows << PurchaseRow{QStringLiteral("stary-a%1").arg(i), QDate(2024, 1 + i % 12, 1 + i % 28)};
    // Between the two runs: 2023-12-31, just outside the chosen year, and an undated line; the
    // year choice keeps both.
    rows << PurchaseRow{"miedzy", QDate(2023, 12, 31)} << PurchaseRow{"bez daty", std::nullopt};
    for (int i = 0; i < 300; ++i)
        rows << PurchaseRow{QStringLiteral("stary-b%1").arg(i), QDate(2024, 12, 31)};
    storePurchases(rows);
    // Raw file rows taken before the deletion; the three rows without "|stary-" must come out
    // unchanged.
    QStringList kept;
    for (const QString& row : purchaseFileContents())
        if (!row.contains(QLatin1String("|stary-")))
            kept << row;
    ASSERT_EQ(kept.size(), 3);
    purchases().close();
    messages.answerNext(Answer::Yes);
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        w.RadioGroupUsunTowary->setItemIndex(1);
        w.SpinEditWybranyRok->setValue(2024);
        QTest::mouseClick(w.Usuwanie, Qt::LeftButton);
        // 300 + 300 = 600 deleted, and the 3 other lines remain.
        EXPECT_EQ(w.LabelIleUsunalem->text(), kResult + "600");
        EXPECT_EQ(w.EditIloscRekordow->text(), "3");
    });
    EXPECT_EQ(purchaseFileContents(), kept);
}

TEST_F(PurgeWindowTest, RefusingTheDeletionClosesTheWindowAndTheTableWithoutDeleting) {
    storeYearsAroundTheBoundaries();
    const QStringList before = purchaseFileContents();
    // Refusing the deletion closes the window and the table, and the stored file stays as it was.
    messages.answerNext(Answer::No);
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        QTest::mouseClick(w.Usuwanie, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_FALSE(purchases().active());
    EXPECT_EQ(purchaseFileContents(), before);
}

TEST_F(PurgeWindowTest, RefusingThePackKeepsTheWindowAsItWas) {
    storeYearsAroundTheBoundaries();
    const QStringList before = purchaseFileContents();
    // Refusing the pack leaves the window open with cancel still shown and the table still open,
    // unlike refusing the deletion.
    messages.answerNext(Answer::No);
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        QTest::mouseClick(w.PakowanieTablicy, Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.Anuluj->isVisible());
        EXPECT_FALSE(w.UsuwamTowary->isVisible());
    });
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, "PAKUJEMY TABLICĘ");
    EXPECT_EQ(messages.messages()[0].caption, "WYBIERZ");
    EXPECT_TRUE(purchases().active());
    EXPECT_EQ(purchaseFileContents(), before);
}

TEST_F(PurgeWindowTest, EscapeAndBothExitButtonsCloseTheTable) {
    // 0 presses Escape, 1 clicks Anuluj and 2 clicks Zamknij; each must close the window and the
    // purchase table.
    for (const int way : {0, 1, 2}) {
        inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
            if (way == 0)
                QTest::keyClick(&w, Qt::Key_Escape);
            else
                QTest::mouseClick(way == 1 ? w.Anuluj : w.Zamknij, Qt::LeftButton);
            EXPECT_FALSE(w.isVisible()) << way;
        });
        EXPECT_FALSE(purchases().active()) << way;
    }
}

TEST_F(PurgeWindowTest, TheNoteTellsWhatTheButtonsDo) {
    const QStringList lines = UsuwaniePrzypisanychTowarow->Memo1->toPlainText().split(u'\n');
    // The note has five text lines ending in a newline, so the split yields a sixth, empty item.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1], "Mogę też usunąć obroty za wybrany rok lub lata poprzednie.  Aby to zrobić należy "
                        "wcisnąć przycisk ");
    EXPECT_EQ(lines[2], "\"Usuń\". Jeżeli rezygnujesz wciśnij klawisz \"Anuluj\". Tablicę po usunięciu "
                        "rekordów jest pakowana. ");
    EXPECT_EQ(lines[5], "");
}

// A cut after the result is shown keeps the deletions and the packed file.
TEST_F(PurgeWindowTest, TheDeletionsAndThePackAreOnTheDiskBeforeTheResultShows) {
    // Outside the trace driver the test only names the mark before which the data must be durable.
    // The driver run records the trace from markTraceStart to the mark that carries the result
    // label's text.
    if (!isTraceDriver())
        return expectDurableBefore({kResult});
    storeYearsAroundTheBoundaries();
    messages.answerNext(Answer::Yes);
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        w.RadioGroupUsunTowary->setItemIndex(0);
        markTraceStart();
        QTest::mouseClick(w.Usuwanie, Qt::LeftButton);
        // The mark is the label text itself, so it begins with the kResult prefix given above only
        // once the result shows.
        markTrace(w.LabelIleUsunalem->text());
    });
}
} // namespace

/*
 * Tests packing the purchase file through the window that deletes purchases of earlier years.
 * Helpers store many long lines of 2025 and of December 2026 and delete the old ones, so the file
 * holds freed pages; inWindow runs a body while that window is shown modally. One test packs
 * successfully and checks the file shrank, every live line remained and the shared cursor came
 * back as it was. The others refuse the pack with an exclusive cursor, with another process's
 * shared flock, or with a cursor that opens between the exclusive close and the rebuild, and each
 * checks that the lines stay and the table is left shared.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/UsuwaniePrzypisanych_Towarow.h"
#include "app/shell/MeniTalz.h"
#include "platform/db/Errors.h"
#include "tests/app/purchases/PurchaseRows.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/support/FixedToday.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using tz::forms::Answer;
using tz::forms::BoxKind;

// Holds the file the way another program's cursor does while it is open.
class OtherProgram {
public:
    // A nonblocking shared lock on a read-write descriptor; the lock is held until the object is
    // destroyed.
    explicit OtherProgram(const QString& path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR)) {
        EXPECT_GE(m_fd, 0);
        EXPECT_EQ(::flock(m_fd, LOCK_SH | LOCK_NB), 0);
    }
    ~OtherProgram() { ::close(m_fd); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

private:
    int m_fd;
};

class PackTest : public ProgramFixture {
protected:
    // Today in December 2026 makes the 2025 lines ones of an earlier year and the December lines
    // current.
    const FixedToday m_today{QDate(2026, 12, 14)};

    QString file() const { return dataPath("Towary.DB"); }

    // Lines of 2025 and of December 2026, with long texts so that deleting them frees pages.
    void storeManyLines(int perYear) {
        QList<PurchaseRow> rows;
        for (int i = 0; i < perYear; ++i) {
            // Padded to 100 characters with x, e.g. 7 becomes 99 x's then "7"; days 1 to 28 are
            // valid in every month, and December days 1 to 14 are not after today.
            const QString text = QString::number(i).rightJustified(100, u'x');
            rows.append({QStringLiteral("stary ") + text, QDate(2025, 1 + i % 12, 1 + i % 28)});
            rows.append({QStringLiteral("nowy ") + text, QDate(2026, 12, 1 + i % 14)});
        }
        storePurchases(rows);
    }

    void deleteLinesOf2025() {
        tz::db::Table& table = purchases();
        table.first();
        // The cursor advances only for a kept row, since the loop relies on remove leaving it on
        // the following row.
        while (!table.eof()) {
            if (table.fieldByName("DataZakupu").asDateTime().date().year() == 2025)
                table.remove();
            else
                table.next();
        }
        // Writes the deletions to disk before the tests read the file's contents.
        table.flush();
    }

    void inWindow(const std::function<void(TUsuwaniePrzypisanychTowarow&)>& inside) {
        // Set before the command because the window is modal and the command returns only after it
        // closes.
        whenModalShown([&](QWidget*) { inside(*UsuwaniePrzypisanychTowarow); });
        Meni->UsuwanietowarwzlatpoprzednichClick(Meni->Usuwanietowarwzlatpoprzednich);
    }

    // Only error dialogs count, and the text needs only to contain the part.
    bool errorShown(const QString& part) const {
        for (const tz::forms::Message& m : messages.messages())
            if (m.kind == BoxKind::ErrorDialog && m.text.contains(part))
                return true;
        return false;
    }
};

TEST_F(PackTest, PackingShrinksTheFileAndKeepsEveryLiveLine) {
    // 1500 per year gives 3000 lines, half of them deleted, so a packed file should come out under
    // two thirds of the size.
    storeManyLines(1500);
    deleteLinesOf2025();
    const QStringList live = purchaseFileContents();
    ASSERT_EQ(live.size(), 1500);
    const qint64 sizeBefore = QFileInfo(file()).size();
    // Yes to the confirmation; the one message expected afterwards is that box itself.
    messages.answerNext(Answer::Yes);
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        QTest::mouseClick(w.PakowanieTablicy, Qt::LeftButton);
        EXPECT_FALSE(w.UsuwamTowary->isVisible());
        EXPECT_EQ(w.UsuwamTowary->text(), "");
        EXPECT_FALSE(w.Anuluj->isVisible());
        EXPECT_TRUE(w.Zamknij->isVisible());
        EXPECT_FALSE(w.LabelIleUsunalem->isVisible());
    });
    EXPECT_EQ(messages.messages().size(), 1) << messages.texts().join("\n").toStdString();
    EXPECT_LT(QFileInfo(file()).size(), sizeBefore * 2 / 3);
    EXPECT_EQ(purchaseFileContents(), live);
    // After the pack the cursor is open shared again, on its first record, with its index and
    // filter back.
    ASSERT_TRUE(purchases().active());
    EXPECT_FALSE(purchases().exclusive());
    EXPECT_EQ(purchases().recNo(), 1);
    EXPECT_EQ(purchases().indexName(), "NrDostawcySymbolInd");
    EXPECT_TRUE(purchases().filtered());
}

TEST_F(PackTest, APackRefusedByAnExclusiveCursorLeavesEveryLineAndTheTableShared) {
    storeManyLines(20);
    const QStringList before = purchaseFileContents();
    // The program's cursor is closed first so that the holder can open the file exclusively.
    purchases().close();
    {
        tz::db::Table holder;
        holder.setDatabaseName(kDatabaseName);
        holder.setTableName(QStringLiteral("Towary.DB"));
        holder.setExclusive(true);
        holder.open();
        EXPECT_THROW(PakujTabeleTowary(), tz::db::EngineError);
        EXPECT_FALSE(purchases().active()) << "the holder refuses the shared opening too";
        EXPECT_FALSE(purchases().exclusive());
    }
    // Reopened once the holder is gone, so the contents can be compared.
    purchases().open();
    EXPECT_EQ(purchaseFileContents(), before);
}

TEST_F(PackTest, ARunWhosePackIsRefusedKeepsItsDeletionsAndStopsBeforeTheResult) {
    storeManyLines(20);
    OtherProgram other(file());
    messages.answerNext(Answer::Yes);
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        // Item 0 deletes the earlier years' lines, 20 of them, before the pack is tried and
        // refused by the other program's lock.
        w.RadioGroupUsunTowary->setItemIndex(0);
        QTest::mouseClick(w.Usuwanie, Qt::LeftButton);
        EXPECT_TRUE(w.UsuwamTowary->isVisible());
        EXPECT_EQ(w.UsuwamTowary->text(), "USUWAM PRZYPISANE TOWARY LAT POPRZEDNICH");
        EXPECT_FALSE(w.LabelIleUsunalem->isVisible());
        EXPECT_TRUE(w.Anuluj->isVisible());
        EXPECT_EQ(w.EditIloscRekordow->text(), "20");
    });
    EXPECT_TRUE(errorShown("używany")) << messages.texts().join("\n").toStdString();
    ASSERT_TRUE(purchases().active()) << "reopened shared beside the other program";
    EXPECT_FALSE(purchases().exclusive());
    const QStringList names = purchaseNames(purchases());
    ASSERT_EQ(names.size(), 20);
    for (const QString& name : names)
        EXPECT_TRUE(name.startsWith("nowy ")) << name.toStdString();
}

TEST_F(PackTest, AFailedRebuildLeavesEveryLineAndTheTableShared) {
    storeManyLines(20);
    deleteLinesOf2025();
    const QStringList live = purchaseFileContents();
    // another cursor takes the file in the moment between the exclusive close and the rebuild
    tz::db::Table intruder;
    intruder.setDatabaseName(kDatabaseName);
    intruder.setTableName(QStringLiteral("Towary.DB"));
    // Opens the intruder only on the exclusive close, the one just before the rebuild.
    purchases().events().afterClose = [&](tz::db::Table& t) {
        if (t.exclusive())
            intruder.open();
    };
    messages.answerNext(Answer::Yes);
    inWindow([&](TUsuwaniePrzypisanychTowarow& w) {
        QTest::mouseClick(w.PakowanieTablicy, Qt::LeftButton);
        EXPECT_TRUE(w.UsuwamTowary->isVisible());
        EXPECT_TRUE(w.Anuluj->isVisible());
    });
    // Cleared before the checks, so later closes of the purchase cursor open nothing.
    purchases().events().afterClose = nullptr;
    EXPECT_TRUE(intruder.active());
    EXPECT_TRUE(errorShown("używany")) << messages.texts().join("\n").toStdString();
    EXPECT_FALSE(purchases().exclusive());
    EXPECT_EQ(purchaseFileContents(), live);
}

} // namespace

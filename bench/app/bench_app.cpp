// The program's heavy purchase steps at full size, through its real windows offscreen, each beside
// the least raw SQLite giving the same stored result or rows, on copies of the same files.
//
//   bench_app [lines] [--whole]      (BENCH_DIR: where the data folders go, default the temp folder)
//   bench_app [lines] --copy         only the side-table copy of a year, first and repeat, three times
#include "BenchFolder.h"
#include "RawStatements.h"
#include "WindowSteps.h"
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/TowaryTalz.h"
#include "app/purchases/UsuwaniePrzypisanych_Towarow.h"
#include "app/shell/MeniTalz.h"
#include "app/shell/ProgramStart.h"
#include "platform/forms/MessageLog.h"
#include "platform/os/Clock.h"
#include "platform/os/RegionalLocale.h"
#include "platform/report/PreviewWindow.h"
#include "tests/app/support/ModalWindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTableView>
#include <cstdio>

using namespace bench;

namespace {

enum Kind { Today = 1, ThisMonth = 3, ThisYear = 7, WholePeriod = 11 };

// The program's today is set to this in main, so the periods the window works out end on the same
// day that the raw statements take as their upper bound.
const QDate kToday = kLastDay;
// Used only by the --copy run. It sets how many times the purchases window is opened and the two
// copies are timed.
constexpr int kCopyRounds = 3;
// These fixed bounds give the raw side the ranges the window works out from kToday. They agree
// only while kToday falls in December 2026. The key-Down steps expect November 2026 as the month
// before and 2025 as the year before.
const QDate kMonthFrom(2026, 12, 1), kPreviousMonthFrom(2026, 11, 1), kPreviousMonthTo(2026, 11, 30);
const QDate kYearFrom(2026, 1, 1), kPreviousYearFrom(2025, 1, 1), kPreviousYearTo(2025, 12, 31);

// Each statement is printed under the first step that it is measured against.
void report(const char* step, double program, const RawFigure& raw) {
    // Kept across calls, so a statement measured by more than one step is printed only under the
    // first. The month's periodRows and the entry window's entryDay for today are each reported
    // twice.
    static QStringList printed;
    // The ratio is program time over raw time. When the raw time is 0 it prints 0.0 instead of
    // dividing. For example, 1.2 s against 0.04 s prints 30.0.
    std::printf("| %s | %.3f s | %.4f s | %.1f |\n", step, program, raw.seconds,
                raw.seconds > 0 ? program / raw.seconds : 0.0);
    if (!printed.contains(raw.statement)) {
        printed << raw.statement;
        std::printf("|   raw: `%s` | | | |\n", qPrintable(raw.statement));
    }
    // Flushed after each row, so rows show up as each step ends even when stdout goes to a pipe.
    std::fflush(stdout);
}

// A row for a step with no raw counterpart: the raw and ratio cells stay empty and the text
// follows the last bar.
void note(const char* step, double program, const QString& what = QString()) {
    std::printf("| %s | %.3f s | | | %s\n", step, program, qPrintable(what));
    std::fflush(stdout);
}

// Sets the period item, then calls the box's click handler itself so the window reacts as it would
// to a user's choice. drain() follows, as after every untimed change, before the next timed step.
void pickKind(int kind) {
    Towary->ComboBoxWybierzOkres->setItemIndex(kind);
    Towary->ComboBoxWybierzOkres->onClick(Towary->ComboBoxWybierzOkres);
    drain();
}

// Declared ahead because reviewSteps ends by calling it.
void copySteps(const RawStatements& raw, const QString& rawFolder, const QString& dataFolder);

// Each step starts from the state the one before left: month, then month before, then back. The
// two corrections come next, then the year in both modes. The steps end with all suppliers over
// the year, which copySteps expects.
void reviewSteps(const RawStatements& raw, const QString& rawFolder, const QString& dataFolder) {
    TTowary& w = *Towary;
    pickKind(ThisMonth);
    report("review \"Odśwież\", 2,000 suppliers, one month",
           timed([&] { click(w.OdswierzanieTablicyDostawcow); }), raw.supplierTotals(kMonthFrom, kToday));
    report("switch to all suppliers with totals, month",
           timed([&] { clickItem(w.RadioGroupDlaDostawcow, 1); }), raw.periodRows(kMonthFrom, kToday));
    report("period change in all-suppliers mode, month to the month before",
           timed([&] { press(w.ComboBoxWybierzOkres, Qt::Key_Down); }),
           raw.periodRows(kPreviousMonthFrom, kPreviousMonthTo));
    report("period change in all-suppliers mode, back to the month",
           timed([&] { press(w.ComboBoxWybierzOkres, Qt::Key_Up); }), raw.periodRows(kMonthFrom, kToday));
    std::printf("  (lines in view: %d)\n", ModulDanych1->TableTowary->recordCount());

    // The correction is timed for one day, then for one month. Each is compared with the raw
    // correction over the same range.
    pickKind(Today);
    report("\"Popraw Vat i Brutto\", all suppliers, one day", timed([&] { click(w.BitBtnPoprawVat_Brutto); }),
           raw.correction(kToday, kToday));
    pickKind(ThisMonth);
    report("\"Popraw Vat i Brutto\", all suppliers, one month",
           timed([&] { click(w.BitBtnPoprawVat_Brutto); }), raw.correction(kMonthFrom, kToday));

    // Back to the first mode, untimed, so the next timed click at the year is a real change of
    // mode and not a click on an item already chosen.
    clickItem(w.RadioGroupDlaDostawcow, 0);
    drain();
    pickKind(ThisYear);
    report("switch to all suppliers with totals, year",
           timed([&] { clickItem(w.RadioGroupDlaDostawcow, 1); }), raw.periodRows(kYearFrom, kToday));
    report("period change in all-suppliers mode, year to the year before",
           timed([&] { press(w.ComboBoxWybierzOkres, Qt::Key_Down); }),
           raw.periodRows(kPreviousYearFrom, kPreviousYearTo));
    // Key Up returns from the year before to this year, so the copy steps work on this year's
    // lines.
    press(w.ComboBoxWybierzOkres, Qt::Key_Up);
    drain();
    std::printf("  (lines in view: %d)\n", ModulDanych1->TableTowary->recordCount());
    copySteps(raw, rawFolder, dataFolder);
}

// The review shows all suppliers' lines of the year.
void copySteps(const RawStatements& raw, const QString& rawFolder, const QString& dataFolder) {
    // Run from reviewSteps and, with --copy, once per round from main; both callers leave the
    // window showing all suppliers of the year. The closing click at the end is what lets main's
    // whileShown reopen the window for the next round.
    TTowary& w = *Towary;
    // over a closed side table the create starts it afresh, so each round's first copy fills an empty one
    w.TworzTablice->setEnabled(true);
    note("\"Utwórz tablicę kopii\"", timed([&] { click(w.TworzTablice); }));
    // The side table the window just created replaces the raw folder's one, so both sides copy
    // into the same starting table. The old file is removed first because QFile::copy does not
    // overwrite an existing file.
    QFile::remove(rawFolder + QStringLiteral("/TowaryRaport.db"));
    QFile::copy(dataFolder + QStringLiteral("/TowaryRaport.db"),
                rawFolder + QStringLiteral("/TowaryRaport.db"));
    // Both sides run the same copy twice: first into the fresh table, then again over the table
    // the first copy filled.
    report("\"Kopiuj towary\" of a year, first", timed([&] { click(w.Kopiuj); }),
           raw.sideTableCopy(kYearFrom, kToday));
    report("\"Kopiuj towary\" of a year, repeat over the full table", timed([&] { click(w.Kopiuj); }),
           raw.sideTableCopy(kYearFrom, kToday));
    click(w.BitBtnZamknij);
}

void entrySteps(const RawStatements& raw) {
    TPrzypisywanieTowarow& w = *PrzypisywanieTowarow;
    // The key presses go to the calendar's inner table view, found as a child of Calendar1.
    auto* days = w.Calendar1->findChild<QTableView*>();
    // The supplier number is read from the supplier table's current record, so the raw statement
    // asks for the same supplier's lines as the entry window shows.
    const int supplier = ModulDanych1->TableDostawcy->fieldValue("Numer").toInt();
    // Key Right moves the calendar from kToday to the next day, and Key Left moves it back; the
    // raw side reads the same two days.
    report("entry window: day without purchases (key Right on the calendar)",
           timed([&] { press(days, Qt::Key_Right); }), raw.entryDay(supplier, kToday.addDays(1)));
    report("entry window: day with purchases (key Left on the calendar)",
           timed([&] { press(days, Qt::Key_Left); }), raw.entryDay(supplier, kToday));
    report("entry window: \"&Odśwież\"", timed([&] { click(w.Odswiez); }), raw.entryDay(supplier, kToday));
    // as the user leaves it: its tables closed, so the purge is not held to one supplier
    click(w.BitBtnZamknij);
}

void purgeSteps(const RawStatements& raw, tz::forms::MessageLog& log) {
    TUsuwaniePrzypisanychTowarow& w = *UsuwaniePrzypisanychTowarow;
    // The mode and the year are set untimed; the year is that of kFirstDay.
    w.RadioGroupUsunTowary->setItemIndex(1);
    w.SpinEditWybranyRok->setValue(kFirstDay.year());
    // Queues a Yes for the next question the log gets, so the purge's confirmation does not stop
    // the timed click.
    log.answerNext(tz::forms::Answer::Yes);
    report("purge of one year + pack", timed([&] { click(w.Usuwanie); }),
           raw.purge(kFirstDay, QDate(kFirstDay.year(), 12, 31)));
    // The label's text, set by the purge, is printed under the row.
    std::printf("  (%s)\n", qPrintable(w.LabelIleUsunalem->text()));
}

// In a process of its own, so that its peak memory is the preview's.
int previewOnly(const QString& drive, int kind) {
    useDrive(drive);
    tz::forms::MessageLog log;
    if (!startProgram())
        return 1;
    double seconds = 0;
    int pages = 0;
    whileShown([] { Meni->SpeedButtonTowaryDostawcyClick(Meni); },
               [&] {
                   clickItem(Towary->RadioGroupDlaDostawcow, 1);
                   pickKind(kind);
                   // Registered before the print click, so the page count is taken from the report
                   // the preview window holds when it is shown modally.
                   whenModalShown([&](QWidget* window) {
                       if (auto* preview = qobject_cast<tz::report::PreviewWindow*>(window))
                           pages = preview->report().pageCount();
                   });
                   seconds = timed([] { click(Towary->BitBtnDrukuj1); });
               });
    shutDownProgram();
    std::printf("%d %.3f %.1f\n", pages, seconds, peakMegabytes());
    return 0;
}

// Starts this same executable with --preview, the drive and the kind, forwarding its error output,
// and waits with no timeout. Any output that does not split into exactly three fields gives a
// "failed" row.
void preview(const QString& drive, int kind, const char* what) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--preview"), drive, QString::number(kind)});
    child.waitForFinished(-1);
    const QStringList f =
        QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u' ', Qt::SkipEmptyParts);
    if (f.size() != 3) {
        std::printf("| \"Drukuj1\" preview, %s | failed | | |\n", what);
        return;
    }
    // Pages per second is the page field over the time field; for example, 120 pages in 2.0 s
    // prints 60.
    const double seconds = f[1].toDouble();
    std::printf(
        "| \"Drukuj1\" preview, all suppliers, %s: %s pages | %.3f s (%.0f pages/s) | peak %s MB | |\n", what,
        qPrintable(f[0]), seconds, f[0].toDouble() / seconds, qPrintable(f[2]));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, because the platform plugin is chosen when the application
    // is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The date and locale are fixed before either branch, so the preview child works out the same
    // periods as the parent.
    tz::os::setToday(kToday);
    tz::os::setRegionalLocale(QLocale(QLocale::Polish, QLocale::Poland));
    const QStringList args = app.arguments().mid(1);
    // The child branch returns before any folder is built or copied, and works on the parent's
    // drive as given.
    if (args.value(0) == QLatin1String("--preview"))
        return previewOnly(args.value(1), args.value(2).toInt());

    Sizes sizes;
    // Only a positive first argument changes the line count. "--whole" or "--copy" in first place
    // gives toInt 0, so the default stays.
    if (!args.isEmpty() && args[0].toInt() > 0)
        sizes.lines = args[0].toInt();
    const QString root =
        qEnvironmentVariable("BENCH_DIR", QDir::tempPath()) + QStringLiteral("/talerzan-bench-app");
    QElapsedTimer clock;
    clock.start();
    const QString pristine = pristineFolder(root, sizes);
    std::printf("data folder of %d lines, %d suppliers, %d basic goods: %s (%.1f s)\n", sizes.lines,
                sizes.suppliers, sizes.goods, qPrintable(pristine), clock.elapsed() / 1000.0);
    const QString drive = root + QStringLiteral("/run"), rawFolder = root + QStringLiteral("/raw");
    const QString dataFolder = dataFolderOf(drive);
    // Both working folders are emptied and filled from the same pristine copy, so the program and
    // raw SQLite start each run from identical files.
    QDir(drive).removeRecursively();
    QDir(rawFolder).removeRecursively();
    copyFolder(pristine, dataFolder);
    copyFolder(pristine, rawFolder);
    const RawStatements raw(rawFolder);

    useDrive(drive);
    // Created before startProgram, so messages from start-up are collected too and can be shown if
    // it fails.
    tz::forms::MessageLog log;
    clock.restart();
    if (!startProgram()) {
        std::fprintf(stderr, "the program did not start: %s\n", qPrintable(log.texts().join(u'\n')));
        return 1;
    }
    std::printf("start-up: %.3f s\n\n| step | program | raw SQLite | ratio |\n|---|---|---|---|\n",
                clock.elapsed() / 1000.0);
    if (args.contains(QStringLiteral("--copy"))) {
        // Each round opens the purchases window and chooses all suppliers over the year. copySteps
        // then times the copies and closes the window, and the next round reopens it. The run ends
        // after the last round and skips every other step.
        for (int round = 0; round < kCopyRounds; ++round)
            whileShown([] { Meni->SpeedButtonTowaryDostawcyClick(Meni); },
                       [&] {
                           clickItem(Towary->RadioGroupDlaDostawcow, 1);
                           pickKind(ThisYear);
                           std::printf("  (round %d, lines in view: %d)\n", round + 1,
                                       ModulDanych1->TableTowary->recordCount());
                           copySteps(raw, rawFolder, dataFolder);
                       });
        std::printf("\npeak memory of the copy steps: %.0f MB\n", peakMegabytes());
        shutDownProgram();
        return 0;
    }
    whileShown([] { Meni->SpeedButtonTowaryDostawcyClick(Meni); },
               [&] { reviewSteps(raw, rawFolder, dataFolder); });
    // The entry window is opened after the purchases window has been closed by whileShown.
    whileShown([] { Meni->SpeedButtonPowiazaniaClick(nullptr); }, [&] { entrySteps(raw); });
    // Each preview runs in its own child process on the same drive, so the peak memory reported is
    // that child's alone.
    preview(drive, ThisYear, "year");
    if (args.contains(QStringLiteral("--whole")))
        preview(drive, WholePeriod, "whole period");
    // The purge runs last because it deletes lines and packs the table that the earlier steps and
    // the previews read.
    whileShown([] { Meni->UsuwanietowarwzlatpoprzednichClick(Meni->Usuwanietowarwzlatpoprzednich); },
               [&] { purgeSteps(raw, log); });
    std::printf("\npeak memory of the window steps: %.0f MB\n", peakMegabytes());
    // Messages gathered from every step of the run are printed together.
    if (!log.texts().isEmpty())
        std::printf("messages: %s\n", qPrintable(log.texts().join(QStringLiteral(" / "))));
    shutDownProgram();
    return 0;
}

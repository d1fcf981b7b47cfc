// The archive copy of a data folder of about 80 MB through the copy window, shown on the screen and
// hidden, beside a plain copy of the same files with an fsync of each (what cp + sync does), in one
// run: warm cache, the three alternated, median of three rounds each.
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/data/DataFolder.h"
#include "app/shell/ProgramStart.h"
#include "platform/db/Table.h"
#include "platform/forms/MessageLog.h"
#include "platform/os/Clock.h"
#include "platform/os/Drives.h"
#include "tests/app/support/DataAlias.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

// An odd number of rounds, so the median is one measured value.
constexpr int kRounds = 3;

double seconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    // Taken from nanoseconds for precision on short copies.
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Takes the values by copy, so sorting leaves the caller's order alone. It needs at least one
// value; with three it returns the middle one.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Purchase lines of about 700 bytes each until the goods table holds ~60 MB, and a few other files.
void fillData(const QString& folder) {
    // The table file is filled through the program's own table class, so the archive copies a
    // table the program wrote itself.
    tz::db::Table goods;
    goods.setDatabaseName(folder);
    goods.setTableName(QStringLiteral("Towary.DB"));
    goods.open();
    // Only the first 120 and the first 40 characters of this string go into the two text fields.
    const QString description(600, u'o');
    for (int i = 0; i < 200'000; ++i) {
        goods.append();
        goods.setFieldValue(QStringLiteral("Nazwa"), QStringLiteral("TOWAR %1").arg(i));
        goods.setFieldValue(QStringLiteral("Dostawca"), description.left(120));
        goods.setFieldValue(QStringLiteral("Pochodzenie"), description.left(40));
        goods.setFieldValue(QStringLiteral("Ilosc"), i);
        goods.post();
    }
    // Flushed and closed before the program starts, so the copy reads the finished file.
    goods.flush();
    goods.close();
    // A 20 MiB file of a single repeated byte sits beside the table in the folder and is copied
    // along with it; QFile closes it when it goes out of scope.
    QFile notes(QDir(folder).filePath(QStringLiteral("notatki.bin")));
    notes.open(QIODevice::WriteOnly);
    notes.write(QByteArray(20 * 1024 * 1024, 'n'));
}

// Counts only files directly in the folder, not subfolders, which matches what plainCopy copies.
qint64 folderSize(const QString& folder) {
    qint64 total = 0;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files))
        total += info.size();
    return total;
}

// Each file read and written in blocks of 128 kB and synced, as cp followed by sync of that file.
void plainCopy(const QString& from, const QString& to) {
    QDir().mkpath(to);
    // Static, so the 128 kB buffer is not on the stack; it is reused for every file.
    static char block[128 * 1024];
    for (const QFileInfo& info : QDir(from).entryInfoList(QDir::Files)) {
        const int in = ::open(QFile::encodeName(info.filePath()).constData(), O_RDONLY);
        // O_TRUNC lets each round write over the last round's files in the same target.
        const int out = ::open(QFile::encodeName(QDir(to).filePath(info.fileName())).constData(),
                               O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ssize_t count;
        while ((count = ::read(in, block, sizeof block)) > 0)
            (void)!::write(out, block, static_cast<size_t>(count));
        ::fsync(out);
        ::close(out);
        ::close(in);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir root(qEnvironmentVariable("BENCH_DIR", QDir::tempPath()) +
                       QStringLiteral("/archive-XXXXXX"));
    // Set before the program starts, so any settings it writes go inside the temporary folder and
    // are removed with it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    tz::os::DriveMap map;
    // Drives c and d are mapped to folders under the temporary root. The program's data is on c,
    // and both copies go to d.
    for (const char* letter : {"c", "d"}) {
        QDir().mkpath(root.filePath(QString::fromLatin1(letter)));
        map.set(QLatin1Char(letter[0]), root.filePath(QString::fromLatin1(letter)));
    }
    tz::os::setDrives(map);
    QDir::setCurrent(root.filePath(QStringLiteral("c")));
    // The program's date is fixed and the data folder is created, registered and filled before
    // startProgram, so the program opens a folder that is already full.
    tz::os::setToday(QDate(2004, 3, 1));
    const QString data = root.filePath(QStringLiteral("c/Talz/Dane_bar"));
    createDataFolder(data);
    registerDataAlias();
    fillData(data);
    tz::forms::MessageLog messages;
    if (!startProgram()) {
        std::fprintf(stderr, "the program did not start: %s\n", qPrintable(messages.texts().join('\n')));
        return 1;
    }
    std::printf("platform %s, data folder %.1f MB\n", qPrintable(QGuiApplication::platformName()),
                static_cast<double>(folderSize(data)) / 1e6);

    // Showing waits until the window is exposed and then 100 ms more; hiding also waits 100 ms.
    // This lets the window settle before timing starts.
    auto archiveCopy = [&](bool shown) {
        if (shown) {
            KopiowanieDanych->show();
            (void)QTest::qWaitForWindowExposed(KopiowanieDanych);
            QTest::qWait(100);
        } else {
            KopiowanieDanych->hide();
            QTest::qWait(100);
        }
        // The log is cleared so that only this copy's messages are checked against the single
        // success message. A mismatch is printed to stderr, but the time still counts.
        messages.clear();
        const double time = seconds([] {
            KopiowanieDanych->DyskDlaArchiwum->setDrive(u'd');
            KopiowanieDanych->Kopiuj->click();
        });
        if (messages.texts() != QStringList{QStringLiteral("KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO")})
            std::fprintf(stderr, "copy: %s\n", qPrintable(messages.texts().join('|')));
        return time;
    };
    const QString plainTarget = root.filePath(QStringLiteral("d/cp"));
    // This first untimed pair warms the file cache and creates the target folders, so the rounds
    // measure only copying.
    archiveCopy(false); // warms the cache and makes the archive folders
    plainCopy(data, plainTarget);

    std::vector<double> shown, hidden, plain;
    // Each round runs all three copies in turn, so a change in the machine's load falls on all
    // three alike.
    for (int round = 0; round < kRounds; ++round) {
        shown.push_back(archiveCopy(true));
        hidden.push_back(archiveCopy(false));
        plain.push_back(seconds([&] { plainCopy(data, plainTarget); }));
        std::printf("round %d: shown %.3f s, hidden %.3f s, cp + fsync %.3f s\n", round + 1, shown.back(),
                    hidden.back(), plain.back());
    }
    const double s = median(shown), h = median(hidden), p = median(plain);
    std::printf("median: shown %.3f s, hidden %.3f s, cp + fsync %.3f s\n", s, h, p);
    // Only the shown-to-hidden ratio has a target here, and it is only printed, not checked.
    std::printf("ratio shown / hidden %.2f (target <= 1.5), shown / cp %.2f, hidden / cp %.2f\n", s / h,
                s / p, h / p);
    shutDownProgram();
    return 0;
}

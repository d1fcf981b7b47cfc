/*
 * Drives durabilityFaults with hand-written strace -f -y lines, parsed by parseStraceOutput under
 * the folder /w. In these lines "%1" and "%2" expand to the access() calls built from markPath for
 * two marks. Each parameterized case pairs a trace with the exact fault lines expected before the
 * mark "Gotowe": a correct copy, renames ahead of the file sync, missing folder syncs, a sync
 * after the mark, calls that should not count, names written as strace writes them, and a nameless
 * file linked into place. Two further tests check that only marks holding the given text are
 * checked, and that an empty text checks the end of the run.
 */
#include "tests/support/DurabilityCheck.h"

#include <gtest/gtest.h>

namespace {

// strace -f -y lines of a run in /w, with "%1" standing for the access() of the mark "Gotowe" and
// "%2" for that of "Włóż dyskietkę".
RecordedRun runOf(const QString& lines, QSet<QString> existing = {}) {
    // A mark appears in the trace as a failed access() on the path that markPath gives for its
    // text.
    const auto access = [](const QString& mark) {
        return QStringLiteral("access(\"%1\", F_OK) = -1 ENOENT (No such file or directory)")
            .arg(QString::fromUtf8(markPath(mark)));
    };
    // The lines are copied because QString::replace changes the string in place.
    const QString text = QString(lines)
                             .replace(QStringLiteral("%1"), access(QStringLiteral("Gotowe")))
                             .replace(QStringLiteral("%2"), access(QStringLiteral("Włóż dyskietkę")));
    // Only folder, existing and calls are set. The other fields keep RecordedRun's defaults, which
    // the NoMark case expects to show as exit code -1.
    RecordedRun run;
    run.folder = QStringLiteral("/w");
    run.existing = std::move(existing);
    run.calls = parseStraceOutput(text.toUtf8(), run.folder);
    return run;
}

// The correct order is: create, write, fsync the file, rename, then open and fsync the folder, all
// before the mark. The one fsync of /w/a covers both the creation and the rename, so no fault is
// expected.
const char* const kDurableCopy = R"(
7 openat(AT_FDCWD</w>, "/w/a/T.db.$$$", O_WRONLY|O_CREAT|O_CLOEXEC, 0666) = 5</w/a/T.db.$$$>
7 write(5</w/a/T.db.$$$>, ""..., 1024) = 1024
7 fsync(5</w/a/T.db.$$$>) = 0
7 rename("/w/a/T.db.$$$", "/w/a/T.db") = 0
7 openat(AT_FDCWD</w>, "/w/a", O_RDONLY|O_CLOEXEC|O_DIRECTORY) = 6</w/a>
7 fsync(6</w/a>) = 0
7 %1
)";

struct Case {
    const char* name;
    const char* lines;
    QStringList faults;
    // The paths that exist before the trace, handed to Unsynced so that an O_CREAT open of one of
    // them is not a new name.
    QSet<QString> existing = {};
};

// The lists are joined into one string so that a mismatch shows both whole lists.
std::string shown(const QStringList& faults) {
    return faults.join(u'\n').toStdString();
}

class DurabilityCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(DurabilityCheckTest, FindsWhatACutBeforeTheMarkCouldUndo) {
    const RecordedRun run = runOf(QString::fromUtf8(GetParam().lines), GetParam().existing);
    EXPECT_EQ(shown(durabilityFaults(run, QStringLiteral("Gotowe"))), shown(GetParam().faults));
}

// In NoFolderSyncAfterRenameOrMkdir the mkdir's entry waits under /w, which sorts before /w/a,
// where the creation and the rename wait, so the folder line comes first. In
// RenameBeforeTheFileSync the only fault is the one raised at the rename itself, because the later
// fsync of /w/a clears every name pending there. Test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    Calls, DurabilityCheckTest,
    ::testing::Values(
        Case{"DurableCopy", kDurableCopy, {}},
        Case{"RenameBeforeTheFileSync",
             R"(
7 openat(AT_FDCWD</w>, "a/T.db.$$$", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0666) = 5</w/a/T.db.$$$>
7 pwrite64(5</w/a/T.db.$$$>, ""..., 1024, 0) = 1024
7 renameat2(AT_FDCWD</w>, "a/T.db.$$$", AT_FDCWD</w>, "a/T.db", 0) = 0
7 fsync(5</w/a/T.db>) = 0
7 fsync(6</w/a>) = 0
7 %1
)",
             {"a/T.db.$$$ renamed to a/T.db before its bytes were synced"}},
        Case{"NoFolderSyncAfterRenameOrMkdir",
             R"(
7 mkdir("/w/a", 0777) = 0
7 openat(AT_FDCWD</w>, "/w/a/T.db.$$$", O_WRONLY|O_CREAT|O_CLOEXEC, 0666) = 5</w/a/T.db.$$$>
7 fsync(5</w/a/T.db.$$$>) = 0
7 rename("/w/a/T.db.$$$", "/w/a/T.db") = 0
7 %1
)",
             {"before \"Gotowe\": folder a made without a sync of its folder",
              "before \"Gotowe\": made a/T.db.$$$ without a sync of its folder",
              "before \"Gotowe\": a/T.db.$$$ renamed to a/T.db without a sync of its folder"}},
        // a journal that comes back after a cut rolls the commit back
        Case{"RemovalAndWriteInPlaceUnsynced",
             R"(
7 pwrite64(3</w/T.db>, ""..., 4096, 0) = 4096
7 unlinkat(AT_FDCWD</w>, "T.db-journal", 0) = 0
7 %1
)",
             {"before \"Gotowe\": bytes written to T.db",
              "before \"Gotowe\": T.db-journal removed without a sync of its folder"}},
        Case{"SyncAfterTheMarkIsTooLate",
             R"(
7 write(3</w/notatka.txt>, ""..., 10) = 10
7 %1
7 fsync(3</w/notatka.txt>) = 0
)",
             {"before \"Gotowe\": bytes written to notatka.txt"}},
        // outside the run's folder, failed calls, and a file that existed before its O_CREAT open
        Case{"OnlyChangesInTheFolderCount",
             R"(
7 openat(AT_FDCWD</w>, "/home/u/.cache/x", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 5</home/u/.cache/x>
7 write(5</home/u/.cache/x>, ""..., 10) = 10
7 rename("/w/brak", "/w/inny") = -1 ENOENT (No such file or directory)
7 openat(AT_FDCWD</w>, "/w/T.db", O_RDWR|O_CREAT|O_CLOEXEC, 0644) = 4</w/T.db>
7 %1
)",
             {},
             {"/w/T.db"}},
        // relative names after chdir, a call split between threads, a name in octal escapes
        Case{"NamesAsStraceWritesThem",
             R"(
7 chdir("/w/a") = 0
8 rename("\305\273.$$$", "\305\273" <unfinished ...>
7 write(1<pipe:[1]>, ""..., 3) = 3
8 <... rename resumed>) = 0
7 %1
)",
             {"before \"Gotowe\": a/Ż.$$$ renamed to a/Ż without a sync of its folder"}},
        // how QSaveFile writes: a file without a name, synced, then linked under its name
        Case{"NamelessFileLinkedIntoPlace",
             R"(
7 openat(AT_FDCWD</w>, "/w", O_RDWR|O_CLOEXEC|O_TMPFILE, 0666) = 4</w/#123>(deleted)
7 write(4</w/#123>(deleted), ""..., 100) = 100
7 fdatasync(4</w/#123>(deleted)) = 0
7 linkat(AT_FDCWD</w>, "/proc/self/fd/4", AT_FDCWD</w>, "/w/r.tzr", AT_SYMLINK_FOLLOW) = 0
7 %1
)",
             {"before \"Gotowe\": #123 linked as r.tzr without a sync of its folder"}},
        Case{"NoMark", "7 fsync(3</w/T.db>) = 0\n", {"no mark \"Gotowe\" in the run (exit code -1):\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

// "dyskietk" matches both "Włóż dyskietkę" marks. Before the first one everything is synced.
// Before the second one the U rename still waits for /w/a's sync. The "Gotowe" mark comes after
// that sync, so it finds nothing pending.
TEST(DurabilityCheckTest, ChecksBeforeEveryMarkOfTheText) {
    const RecordedRun run = runOf(QStringLiteral(R"(
7 openat(AT_FDCWD</w>, "/w/a/T.db.$$$", O_WRONLY|O_CREAT|O_CLOEXEC, 0666) = 5</w/a/T.db.$$$>
7 fsync(5</w/a/T.db.$$$>) = 0
7 rename("/w/a/T.db.$$$", "/w/a/T.db") = 0
7 fsync(6</w/a>) = 0
7 %2
7 rename("/w/a/U.db.$$$", "/w/a/U.db") = 0
7 %2
7 fsync(6</w/a>) = 0
7 %1
)"),
                                  {QStringLiteral("/w/a/U.db.$$$")});
    EXPECT_EQ(shown(durabilityFaults(run, QStringLiteral("dyskietk"))),
              "before \"Włóż dyskietkę\": a/U.db.$$$ renamed to a/U.db without a sync of its folder");
    EXPECT_EQ(shown(durabilityFaults(run, QStringLiteral("Gotowe"))), "");
}

// The mkdir is covered by the fsync of /w before the mark, while the write that follows the mark
// is still unsynced when the run ends.
TEST(DurabilityCheckTest, WithoutAMarkTextChecksTheEndOfTheRun) {
    const RecordedRun run = runOf(QStringLiteral(R"(
7 mkdir("/w/Dane", 0777) = 0
7 fsync(6</w>) = 0
7 %1
7 write(3</w/drives.ini>, ""..., 10) = 10
)"),
                                  {QStringLiteral("/w/drives.ini")});
    EXPECT_EQ(shown(durabilityFaults(run, QString())), "at the end: bytes written to drives.ini");
}

} // namespace

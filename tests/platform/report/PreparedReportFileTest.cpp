/*
 * Checks that a prepared report saved to a file loads back with the same page count, paper size
 * and rendered page images. It also checks that the file is on disk by the time save returns, and
 * that empty, foreign, truncated or missing files are refused with runtime_error.
 */
#include "ListLayout.h"
#include "platform/report/PageRenderer.h"
#include "tests/support/DurabilityCheck.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tz::report;

TEST(PreparedReportFile, SavedReportLoadsBackDrawingTheSamePages) {
    QTemporaryDir dir;
    auto rows = list::makeRows(40);
    auto report = list::makeReport(*rows);
    const PreparedReport prepared = report->prepare();
    const QString path = dir.filePath("saved.tzr");
    prepared.save(path);

    const PreparedReport loaded = PreparedReport::load(path);
    ASSERT_EQ(loaded.pageCount(), prepared.pageCount());
    EXPECT_EQ(loaded.paperSize, prepared.paperSize);
    // Each loaded page is rendered and compared with the same page of the in-memory report, drawn
    // with the same third argument.
    for (int page = 0; page < prepared.pageCount(); ++page)
        EXPECT_EQ(pageImage(loaded, page, 4), pageImage(prepared, page, 4)) << "page " << page + 1;
}

TEST(PreparedReportFile, ASavedReportIsOnTheDiskWhenSaveReturns) {
    // A normal run asks expectDurableBefore to check the "zapisany" mark. Under the trace driver,
    // the test saves between markTraceStart and that mark instead. The mark text must be the same
    // in both branches.
    if (!isTraceDriver())
        return expectDurableBefore({QStringLiteral("zapisany")});
    QTemporaryDir dir;
    auto rows = list::makeRows(5);
    auto report = list::makeReport(*rows);
    const PreparedReport prepared = report->prepare();
    markTraceStart();
    prepared.save(dir.filePath("saved.tzr"));
    markTrace(QStringLiteral("zapisany"));
}

TEST(PreparedReportFile, ForeignOrDamagedFilesAreRefused) {
    QTemporaryDir dir;
    auto rows = list::makeRows(5);
    auto report = list::makeReport(*rows);
    const QString good = dir.filePath("good.tzr");
    report->prepare().save(good);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    struct Case {
        const char* name;
        QByteArray content;
    };
    // The third case keeps only the first half of a valid saved file, so loading must notice the
    // missing rest.
    for (const Case& c : {Case{"empty", {}}, Case{"text", "hello world, not a report"},
                          Case{"cut short", bytes.left(bytes.size() / 2)}}) {
        const QString path = dir.filePath(c.name);
        QFile bad(path);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(c.content);
        bad.close();
        EXPECT_THROW(PreparedReport::load(path), std::runtime_error) << c.name;
    }
    // A path that does not exist is refused with the same exception type.
    EXPECT_THROW(PreparedReport::load(dir.filePath("missing.tzr")), std::runtime_error);
}

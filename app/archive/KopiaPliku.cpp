#include "app/archive/KopiaPliku.h"

#include "app/archive/OknoArchiwum.h"
#include "platform/forms/FileList.h"
#include "platform/os/DiskSpace.h"
#include "platform/os/Errors.h"
#include "platform/os/Files.h"

#include <cerrno>
#include <optional>

namespace {

constexpr qint64 kBlock = 1024;

// A name from a file list is one plain component: a host name holding a separator or a
// wildcard would lead the path out of its folder or stand for other files.
void checkPlainName(const QString& name, const QString& targetFolder) {
    const bool plain = !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'\\') &&
                       !name.contains(u'/') && !name.contains(u'*') && !name.contains(u'?');
    if (!plain)
        throw tz::os::IoError(EINVAL, tz::forms::inFolder(targetFolder, name));
}

int percent(qint64 part, qint64 whole) {
    return static_cast<int>(qMin<qint64>(part * 100 / whole, 100));
}

} // namespace

void kopiujPlikBlokami(TOknoArchiwum& window, const QString& sourceFolder, const QString& targetFolder,
                       const QString& name, qint64& moved, qint64 total, const OpisKopii& texts) {
    checkPlainName(name, targetFolder);
    tz::os::File source = tz::os::File::openRead(tz::forms::inFolder(sourceFolder, name));
    const QString target = tz::forms::inFolder(targetFolder, name);
    const QString temporary = target + QStringLiteral(".$$$");
    ++window.LicznikZbiorow;
    std::optional<tz::os::File> written = tz::os::File::create(temporary);
    try {
        const qint64 size = source.size();
        qint64 done = 0;
        char block[kBlock];
        while (const qint64 count = source.read(block, kBlock)) {
            if (written->write(block, count) < count)
                throw tz::os::Error(texts.BladZapisu);
            done += count;
            moved += count;
            if (total != 0 && size != 0)
                TOknoArchiwum::ustaw(window.LabelProcent,
                                     QString::number(percent(done, size)) + QStringLiteral("% zbioru"));
            const qint64 freeKb = tz::os::diskFree(targetFolder.at(0)) / 1024;
            TOknoArchiwum::ustaw(window.LabelIleMiejsca,
                                 texts.PrzedWolnymMiejscem + QString::number(freeKb) + QStringLiteral(" kB"));
            TOknoArchiwum::ustaw(window.LabelLicznik,
                                 QStringLiteral("Zbiór ") + QString::number(window.LicznikZbiorow));
            if (total != 0) {
                if (size != 0)
                    TOknoArchiwum::ustaw(window.ProgressBar1, percent(done, size));
                TOknoArchiwum::ustaw(window.ProgressBar2, percent(moved, total));
            }
        }
        written->sync();
        written->close();
        tz::os::replaceFile(temporary, target);
    } catch (...) {
        written.reset();
        tz::os::deleteFile(temporary);
        throw;
    }
    source.close();
}

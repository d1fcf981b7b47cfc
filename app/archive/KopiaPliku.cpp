#include "app/archive/KopiaPliku.h"

#include "app/archive/OknoArchiwum.h"
#include "platform/db/ExclusiveFile.h"
#include "platform/db/SharedLock.h"
#include "platform/forms/FileList.h"
#include "platform/os/DiskSpace.h"
#include "platform/os/DosPath.h"
#include "platform/os/Errors.h"
#include "platform/os/FileSearch.h"
#include "platform/os/Files.h"

#include <QElapsedTimer>
#include <array>
#include <cerrno>
#include <optional>

namespace {

constexpr qint64 kBlock = 1024;
// Painting after every block cost far more than the disk; the eye sees no difference.
constexpr qint64 kRepaintMs = 50;
const QString kTemporary = QStringLiteral(".$$$");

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

// The progress of one file: the controls take their values after every block and are painted at
// most every kRepaintMs and once the file is done. The free space is counted down from the figure
// at the start of the file.
class PostepPliku {
public:
    PostepPliku(TOknoArchiwum& window, const OpisKopii& texts, const QString& targetFolder, qint64 size,
                qint64& moved, qint64 total)
        : window_(window), texts_(texts), size_(size), moved_(moved), total_(total),
          freeBefore_(tz::os::diskFree(targetFolder.at(0))) {
        ++window_.LicznikZbiorow;
        // A bar paints itself at once on every visible step; here it waits for the others.
        for (QWidget* bar : bars())
            bar->setUpdatesEnabled(false);
        sincePaint_.start();
    }
    ~PostepPliku() {
        for (QWidget* bar : bars())
            bar->setUpdatesEnabled(true);
    }
    PostepPliku(const PostepPliku&) = delete;
    PostepPliku& operator=(const PostepPliku&) = delete;

    void przybylo(qint64 count) {
        done_ += count;
        moved_ += count;
        if (total_ != 0 && size_ != 0)
            window_.LabelProcent->setText(QString::number(percent(done_, size_)) +
                                          QStringLiteral("% zbioru"));
        const qint64 freeKb = qMax<qint64>(freeBefore_ - done_, 0) / 1024;
        window_.LabelIleMiejsca->setText(texts_.PrzedWolnymMiejscem + QString::number(freeKb) +
                                         QStringLiteral(" kB"));
        window_.LabelLicznik->setText(QStringLiteral("Zbiór ") + QString::number(window_.LicznikZbiorow));
        if (total_ != 0) {
            if (size_ != 0)
                window_.ProgressBar1->setValue(percent(done_, size_));
            window_.ProgressBar2->setValue(percent(moved_, total_));
        }
        if (sincePaint_.elapsed() >= kRepaintMs)
            odmaluj();
    }

    qint64 done() const { return done_; }

    // The last values on the screen; a file that moved nothing changed nothing.
    void zakoncz() {
        if (done_ != 0)
            odmaluj();
    }

private:
    std::array<QWidget*, 2> bars() const { return {window_.ProgressBar1, window_.ProgressBar2}; }

    void odmaluj() {
        for (QWidget* bar : bars())
            bar->setUpdatesEnabled(true);
        for (QWidget* control : std::initializer_list<QWidget*>{window_.LabelProcent, window_.LabelIleMiejsca,
                                                                window_.LabelLicznik, window_.ProgressBar1,
                                                                window_.ProgressBar2})
            control->repaint();
        for (QWidget* bar : bars())
            bar->setUpdatesEnabled(false);
        sincePaint_.restart();
    }

    TOknoArchiwum& window_;
    const OpisKopii& texts_;
    const qint64 size_;
    qint64& moved_;
    const qint64 total_;
    const qint64 freeBefore_;
    qint64 done_ = 0;
    QElapsedTimer sincePaint_;
};

// The user's file, never the temporary one, is what an error names.
[[noreturn]] void rethrowFor(const tz::os::IoError& error, const QString& target) {
    throw tz::os::IoError(error.code(), target);
}

QString host(const QString& dosPath) {
    return tz::os::resolveHostPath(dosPath);
}

} // namespace

bool CzyPlikRoboczy(const QString& name) {
    return name.endsWith(QStringLiteral("-journal"), Qt::CaseInsensitive) || name.endsWith(kTemporary);
}

void usunPorzuconeKopie(const QString& folder) {
    try {
        for (const tz::os::DirEntry& entry :
             tz::os::findEntries(tz::forms::inFolder(folder, QStringLiteral("*"))))
            if (!entry.isFolder && entry.name.endsWith(kTemporary))
                tz::os::deleteUnheldFile(tz::forms::inFolder(folder, entry.name));
    } catch (const tz::os::IoError&) {
        // a folder that cannot be read holds nothing to remove; the copy itself reports it
    }
}

void kopiujPlikBlokami(TOknoArchiwum& window, const QString& sourceFolder, const QString& targetFolder,
                       const QString& name, qint64& moved, qint64 total, const OpisKopii& texts,
                       tz::db::ExclusiveFile* heldTarget) {
    checkPlainName(name, targetFolder);
    const QString sourcePath = tz::forms::inFolder(sourceFolder, name);
    tz::os::File source = tz::os::File::openRead(sourcePath);
    const QString target = tz::forms::inFolder(targetFolder, name);
    const QString temporary = target + kTemporary;
    {
        // Ends before the source closes: closing a descriptor drops the process's locks on the file.
        const tz::db::SharedLock consistent(host(sourcePath));
        const qint64 size = source.size();
        PostepPliku progress(window, texts, targetFolder, size, moved, total);
        std::optional<tz::os::File> written;
        try {
            written = tz::os::File::createHeld(temporary);
            char block[kBlock];
            while (const qint64 count = source.read(block, kBlock)) {
                if (written->write(block, count) < count)
                    throw tz::os::Error(texts.BladZapisu);
                progress.przybylo(count);
            }
            progress.zakoncz();
            written->sync();
            if (heldTarget) {
                heldTarget->replaceBy(host(temporary));
                written->close();
            } else {
                tz::os::replaceFile(temporary, target);
                written->close();
            }
        } catch (const tz::os::IoError& error) {
            written.reset();
            tz::os::deleteFile(temporary);
            rethrowFor(error, target);
        } catch (...) {
            written.reset();
            tz::os::deleteFile(temporary);
            throw;
        }
    }
    source.close();
}

void odtworzTabeleNaMiejscu(TOknoArchiwum& window, const QString& sourceFolder, const QString& targetFolder,
                            const QString& name, tz::db::ExclusiveFile& target, qint64& moved, qint64 total,
                            const OpisKopii& texts) {
    checkPlainName(name, targetFolder);
    const QString sourcePath = tz::forms::inFolder(sourceFolder, name);
    const qint64 size = tz::os::File::openRead(sourcePath).size();
    PostepPliku progress(window, texts, targetFolder, size, moved, total);
    try {
        target.copyFrom(host(sourcePath), [&](int pagesDone, int pagesTotal) {
            const qint64 reached = pagesTotal > 0 ? size * pagesDone / pagesTotal : size;
            progress.przybylo(reached - progress.done());
        });
    } catch (const tz::os::IoError& error) {
        rethrowFor(error, tz::forms::inFolder(targetFolder, name));
    }
    progress.przybylo(size - progress.done());
    progress.zakoncz();
}

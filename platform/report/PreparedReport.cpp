/*
 * Saves a prepared report to a file and loads it back with QDataStream. The file has a header of
 * magic number, version, paper size and page count, then each page's step count followed by every
 * step written field by field. Saving unpacks each page from PreparedPages and loading packs them
 * again, so the file layout does not depend on the in-memory packing.
 */
#include "platform/report/PreparedReport.h"

#include "platform/os/DurableFiles.h"
#include "platform/os/OsTexts.h"
#include "platform/report/ReportTexts.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace tz::report {
namespace {

constexpr quint32 magic = 0x545a5250; // "TZRP"
constexpr quint16 version = 1;

QDataStream& operator<<(QDataStream& out, const ReportFont& font) {
    return out << font.name << font.size << font.bold << font.italic << font.underline;
}

QDataStream& operator>>(QDataStream& in, ReportFont& font) {
    return in >> font.name >> font.size >> font.bold >> font.italic >> font.underline;
}

QDataStream& operator<<(QDataStream& out, const PageOp& op) {
    return out << quint8(op.kind) << op.rect << op.line << op.clip << op.font << op.text
               << quint8(op.alignment);
}

QDataStream& operator>>(QDataStream& in, PageOp& op) {
    quint8 kind = 0;
    quint8 alignment = 0;
    in >> kind >> op.rect >> op.line >> op.clip >> op.font >> op.text >> alignment;
    // A kind or alignment byte out of range marks the stream corrupt, which load then reports as
    // damaged.
    if (kind > quint8(PageOp::Kind::Text) || alignment > quint8(Alignment::Right))
        in.setStatus(QDataStream::ReadCorruptData);
    op.kind = PageOp::Kind(kind);
    op.alignment = Alignment(alignment);
    return in;
}

std::runtime_error fileError(ReportText what, const QString& path) {
    return std::runtime_error(reportText(what).arg(tz::os::shownPath(path)).toStdString());
}

} // namespace

void PreparedReport::save(const QString& path) const {
    // QSaveFile writes to a separate file and replaces the target only on commit, so a failed save
    // leaves any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fileError(ReportText::CannotWrite, path);
    QDataStream out(&file);
    // A fixed stream version keeps the byte layout the same whichever Qt version is running.
    out.setVersion(QDataStream::Qt_6_4);
    out << magic << version << paperSize << quint32(pages.size());
    for (const auto& page : pages) {
        out << quint32(page.ops.size());
        for (const auto& op : page.ops)
            out << op;
    }
    if (out.status() != QDataStream::Ok || !file.commit())
        throw fileError(ReportText::CannotWrite, path);
    tz::os::syncFolderOf(path);
}

PreparedReport PreparedReport::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(ReportText::CannotRead, path);
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 fileMagic = 0;
    quint16 fileVersion = 0;
    PreparedReport report;
    quint32 pageCount = 0;
    in >> fileMagic >> fileVersion >> report.paperSize >> pageCount;
    // The header is checked before any page is read, so a foreign file fails as not a report
    // rather than as damaged.
    if (fileMagic != magic || fileVersion != version)
        throw fileError(ReportText::NotAReport, path);
    // Both loops stop at the first stream error, such as a truncated file, and that error is then
    // reported as damaged below.
    for (quint32 p = 0; p < pageCount && in.status() == QDataStream::Ok; ++p) {
        quint32 opCount = 0;
        in >> opCount;
        PreparedPage page;
        for (quint32 i = 0; i < opCount && in.status() == QDataStream::Ok; ++i) {
            PageOp op;
            in >> op;
            page.ops.push_back(std::move(op));
        }
        report.pages.push_back(std::move(page));
    }
    if (in.status() != QDataStream::Ok)
        throw fileError(ReportText::Damaged, path);
    return report;
}

} // namespace tz::report

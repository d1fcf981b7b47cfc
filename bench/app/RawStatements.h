#pragma once

#include <QDate>
#include <QString>

// The least raw SQLite that gives the program's stored result or the rows it shows, on copies of the
// same files, each timed with its commit (journal_mode=DELETE, synchronous=FULL and the page cache
// of the engine).
namespace bench {

struct RawFigure {
    double seconds = 0;
    QString statement;
};

class RawStatements {
public:
    explicit RawStatements(QString folder) : m_folder(std::move(folder)) {}

    RawFigure entryDay(int supplier, const QDate& day) const;
    RawFigure correction(const QDate& from, const QDate& to) const;
    RawFigure purge(const QDate& from, const QDate& to) const;
    RawFigure supplierTotals(const QDate& from, const QDate& to) const;
    RawFigure periodRows(const QDate& from, const QDate& to) const;
    RawFigure sideTableCopy(const QDate& from, const QDate& to) const;

private:
    QString m_folder;
};

} // namespace bench

#pragma once

#include "MemoryRowSource.h"
#include "platform/report/Report.h"

#include <memory>

// A ruled list like the registers print: a title block, column titles, one row per record and a total.
namespace list {

inline const QStringList fields{"Symbol", "Adres", "NrKol", "Cena", "Faktura"};

struct Column {
    QString title;
    QString field; // empty: the detail number
    double x;
    double width;
};

inline const Column columns[] = {
    {"Lp", {}, 0.3, 9.5},          {"Symbol", "Symbol", 10.8, 46.6}, {"Adres", "Adres", 58.5, 55.3},
    {"Numer", "NrKol", 114.6, 20}, {"Cena", "Cena", 135.6, 20},      {"Faktura", "Faktura", 156.6, 33.3},
};

const Column& column(const QString& field);

constexpr double headerHeight = 22.2;
constexpr double detailHeight = 7.1;
constexpr double detailTop = 2.1;
constexpr double titleTop = 16.9;
constexpr double sumX = 135.6;

std::unique_ptr<tz::report::Report> makeReport(tz::report::RowSource& rows);

// Rows "S1".."Sn" with short addresses, NrKol = n, Cena = n + 0.5, Faktura alternating.
std::unique_ptr<tz::report::MemoryRowSource> makeRows(int count);

} // namespace list

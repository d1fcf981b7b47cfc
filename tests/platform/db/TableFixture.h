#pragma once

#include "platform/db/Table.h"
#include "tests/support/Printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A temporary data folder with a small goods table: Numer AutoInc key, Grupa Integer, Symbol Alpha 10,
// Cena Number, Dzien Date, Jest Logical, Opis Memo; indexes GrupaSymbolInd (Grupa, Symbol), SymbolInd,
// CenaInd and DzienInd.
class TableFixture : public ::testing::Test {
protected:
    void SetUp() override;
    QString folder() const { return m_dir.path(); }
    QString filePath(const QString& name = QStringLiteral("Towary.DB")) const;
    void createGoods(const QString& name = QStringLiteral("Towary.DB"));
    std::unique_ptr<tz::db::Table> openTable(const QString& name = QStringLiteral("Towary.DB"));
    // appends and posts rows (Grupa, Symbol, Cena)
    void addRows(tz::db::Table& t, const QList<std::tuple<int, QString, double>>& rows);
    QStringList symbols(tz::db::Table& t); // walks the view from the first row

private:
    QTemporaryDir m_dir;
};

/*
 * Helpers shared by the table tests. Every table lives in the fixture's QTemporaryDir, is created
 * with the fixed goods layout and opened by name from that folder. It can then be filled with rows
 * and read back by Symbol.
 */
#include "TableFixture.h"

#include <QDir>

using namespace tz::db;

void TableFixture::SetUp() {
    // A temporary folder that could not be made fails every test using the fixture.
    ASSERT_TRUE(m_dir.isValid());
}

QString TableFixture::filePath(const QString& name) const {
    return QDir(m_dir.path()).filePath(name);
}

void TableFixture::createGoods(const QString& name) {
    Table t;
    t.setDatabaseName(folder());
    t.setTableName(name);
    // The other helpers and tests set Grupa, Symbol, Cena and Opis and read Symbol by these names.
    t.fieldDefs() = {{"Numer", FieldType::AutoInc},    {"Grupa", FieldType::Integer},
                     {"Symbol", FieldType::Alpha, 10}, {"Cena", FieldType::Number},
                     {"Dzien", FieldType::Date},       {"Jest", FieldType::Logical},
                     {"Opis", FieldType::Memo}};
    t.indexDefs() = {{"", {"Numer"}, true},
                     {"GrupaSymbolInd", {"Grupa", "Symbol"}},
                     {"SymbolInd", {"Symbol"}},
                     {"CenaInd", {"Cena"}},
                     {"DzienInd", {"Dzien"}}};
    t.createTable();
}

std::unique_ptr<Table> TableFixture::openTable(const QString& name) {
    auto t = std::make_unique<Table>();
    t->setDatabaseName(folder());
    t->setTableName(name);
    t->open();
    return t;
}

// Each row is posted on its own and nothing is flushed, so callers flush when the rows must be on
// disk.
void TableFixture::addRows(Table& t, const QList<std::tuple<int, QString, double>>& rows) {
    for (const auto& [group, symbol, price] : rows) {
        t.append();
        t.fieldByName("Grupa").setValue(group);
        t.fieldByName("Symbol").setValue(symbol);
        t.fieldByName("Cena").setValue(price);
        t.post();
    }
}

QStringList TableFixture::symbols(Table& t) {
    QStringList out;
    // Starts from the first row so the list is the whole view whatever the cursor's position.
    t.first();
    while (!t.eof()) {
        out << t.fieldByName("Symbol").asString();
        t.next();
    }
    return out;
}

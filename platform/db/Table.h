#pragma once

#include "platform/db/Field.h"
#include "platform/db/FieldDef.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace tz::db {

class DataSource;
enum class EngineText;
class TableStore;
class TableView;
struct ViewQuery;

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum LocateOption { NoLocateOptions = 0, CaseInsensitive = 1, PartialKey = 2 };
using LocateOptions = int;

struct Bookmark {
    qint64 rowId = 0;
    bool valid = false;
};

// The folder a table's database name leads to; the handle the engine calls hand out for a database.
struct DatabaseHandle {
    QString folder;
};

using DataSetEvent = std::function<void(class Table&)>;
using FilterRecordEvent = std::function<void(class Table&, bool& accept)>;

// The bounds of a field, both inclusive, outside which the record filter accepts no row.
struct FilterRange {
    QString field;
    Value from, to;
};
using FilterRangeEvent = std::function<std::optional<FilterRange>(class Table&)>;

struct DataSetEvents {
    DataSetEvent beforeOpen, afterOpen, beforeClose, afterClose;
    DataSetEvent beforeInsert, afterInsert, beforeEdit, afterEdit;
    DataSetEvent beforePost, afterPost, beforeCancel, afterCancel;
    DataSetEvent beforeDelete, afterDelete, beforeScroll, afterScroll;
};

// A cursor on one table file with the dataset states and rules: moving posts a changed row and
// cancels an unchanged one, closing discards an unposted row, edit on an empty view inserts.
class Table : public QObject {
    Q_OBJECT
public:
    explicit Table(QObject* parent = nullptr);
    ~Table() override;

    // settings (kept across close and open)
    void setDatabaseName(const QString& name);
    QString databaseName() const { return m_databaseName; }
    void setTableName(const QString& name);
    QString tableName() const { return m_tableName; }
    void setExclusive(bool on);
    bool exclusive() const { return m_exclusive; }
    void setIndexName(const QString& name);
    QString indexName() const { return m_indexName; }
    void setFiltered(bool on);
    bool filtered() const { return m_filtered; }
    void setOnFilterRecord(FilterRecordEvent filter) { m_filter = std::move(filter); }
    // Asked whenever the record filter is about to judge the rows, so at the same moment: a range
    // it returns spares the filter every row outside it (an empty field is outside every range),
    // which the engine then finds through an index, one of its own when the file has none.
    void setOnFilterRange(FilterRangeEvent range) { m_filterRange = std::move(range); }
    // The fields the record filter reads ("A;B"); only they are read for the rows it judges. Any
    // other field it reads costs a read of that row by its id. Empty: every field.
    void setFilterFields(const QString& fields);
    // Makes now the index of the engine's own that a range of the field reads through, which the
    // first filtered read would make otherwise; for a new file. The table must be open. A failure
    // raises.
    void makeRangeIndex(const QString& field);
    void setMasterSource(DataSource* source);
    DataSource* masterSource() const;
    void setMasterFields(const QString& fields); // "Numer" or "A;B"
    QString masterFields() const { return m_masterFields; }
    DataSetEvents& events() { return m_events; }

    // create from definitions (the file must not be open); the table name may lack its extension
    FieldDefs& fieldDefs() { return m_fieldDefs; }
    IndexDefs& indexDefs() { return m_indexDefs; }
    void createTable();

    void open();
    void close();
    void setActive(bool on);
    bool active() const { return m_state != DataSetState::Inactive; }
    DataSetState state() const { return m_state; }
    QString filePath() const { return m_filePath; }
    QString tableType() const { return QStringLiteral("PARADOX"); }
    const DatabaseHandle& databaseHandle() const { return m_dbHandle; }

    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance);
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    void refresh();

    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void remove(); // Delete
    // Deletes every row of the file in one statement, as remove() from the first row to the end
    // would, row events aside, and makes it durable at once; the cursor then stands on the empty
    // view.
    void emptyTable();
    bool modified() const { return m_modified; }
    void checkBrowseMode(); // posts a changed row, cancels an unchanged one

    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    Field& field(int index) const;
    Field& fieldByName(const QString& name) const;
    Field* findField(const QString& name) const;
    Value fieldValue(const QString& name) const { return fieldByName(name).value(); }
    void setFieldValue(const QString& name, const Value& v) { fieldByName(name).setValue(v); }

    bool locate(const QString& fields, const QList<Value>& values, LocateOptions options = NoLocateOptions);
    bool locate(const QString& field, const Value& value, LocateOptions options = NoLocateOptions) {
        return locate(field, QList<Value>{value}, options);
    }

    // The named fields ("A;B") of every row of the view, in its order, without moving the cursor. The
    // rows are read by id in the file's order, a long view slice by slice, instead of in view order.
    void forEachRow(const QString& fields, const std::function<void(const std::vector<Value>&)>& row);

    int recordCount() const;
    int recNo() const; // 1-based; -1 while inserting
    void setRecNo(int recNo);
    Bookmark bookmark() const;
    void gotoBookmark(const Bookmark& mark);
    bool bookmarkValid(const Bookmark& mark) const;

    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    void flush(); // makes every post of the file durable

    // Rows as a grid shows them: the view plus a row being inserted, 0-based.
    int rowCount() const;
    int currentRow() const;
    Value rowValue(int row, int fieldIndex) const;
    void moveToRow(int row);

    // engine internals used by fields and data sources
    Value currentValue(int fieldIndex) const;
    void storeFieldValue(int fieldIndex, const Value& v);
    void attachSource(DataSource* source);
    void detachSource(DataSource* source);
    void notifySources(int event, Field* field = nullptr);
    void masterChanged();

private:
    struct ViewRow;
    QString describe() const;
    void requireActive() const;
    void requireEditing() const;
    void buildFields();
    void rebuildView(bool keepPosition, bool stale = false, bool keptFromChange = false);
    ViewQuery viewQuery(bool stale);
    std::function<bool(sqlite3_stmt*)> judge();
    // A change of index, link or filter leaves the view stale; the next read rebuilds it once.
    void invalidateView(bool keepPosition);
    void freshView() const;
    void syncView();
    void loadCurrent();
    void scrollTo(int position, bool markBof, bool markEof);
    void startNewRow(bool atEnd);
    // Refuses the post of a row another program deleted or changed since this cursor read it.
    void requireRowAsRead(qint64 rowId);
    [[noreturn]] void refuseRow(EngineText action, int code, EngineText reason);
    void dataEvent(int event, Field* field = nullptr);
    void fire(const DataSetEvent& event);
    QList<Value> masterValues(QStringList& detailColumns) const;
    qint64 rowIdAt(int position) const;

    QString m_databaseName, m_tableName, m_indexName, m_masterFields, m_filePath;
    bool m_exclusive = false, m_filtered = false;
    FilterRecordEvent m_filter;
    FilterRangeEvent m_filterRange;
    QString m_filterFields;
    DataSetEvents m_events;
    FieldDefs m_fieldDefs;
    IndexDefs m_indexDefs;
    DatabaseHandle m_dbHandle;

    std::shared_ptr<TableStore> m_store;
    std::unique_ptr<TableView> m_view;
    std::vector<std::unique_ptr<Field>> m_fields;
    QHash<QString, Field*> m_fieldsByName; // as spelt in the file and in lower case
    QList<DataSource*> m_sources;
    class MasterLink;
    std::unique_ptr<MasterLink> m_masterLink;

    DataSetState m_state = DataSetState::Inactive;
    int m_position = -1;         // index into the view of the current row, -1 when the view is empty
    int m_insertAt = -1;         // where the row being inserted shows
    quint64 m_currentReadIn = 0; // the store's lock epoch in which the current row was read, 0: not read
    std::vector<Value> m_buffer;
    std::vector<bool> m_changed;
    std::vector<Value> m_asRead; // of each changed field of the row being edited, what it held when read
    bool m_modified = false;
    bool m_eof = true, m_bof = true;
    bool m_stale = false, m_staleKeepsPosition = false;
    qint64 m_staleKeepRow = 0; // the row to keep, and where it stood
    int m_staleKeepPosition = -1;
    QStringList m_staleOrder, m_staleLinkColumns; // order and link as they stood at the last change
    QString m_staleIndexName;
    QList<Value> m_staleLinkValues;
    int m_disableCount = 0;
    bool m_changedWhileDisabled = false;
    sqlite3_stmt* m_judging = nullptr; // the row the record filter is judging
    std::vector<int> m_judgedColumn;   // column of each field in m_judging, -1: not read
};

} // namespace tz::db

#pragma once

#include <QObject>
#include <QPointer>

namespace tz::db {

class Field;
class Table;
class DataSource;

// What a data-aware control (or a detail table) hears from its data source. Links of a table whose
// controls are disabled hear nothing until the controls are enabled again, then dataSetChanged().
class DataLink {
public:
    DataLink() = default;
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;
    virtual ~DataLink();

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return m_source; }
    Table* dataSet() const;
    bool active() const;
    // Puts the table into edit (as typing does); false when the source does not allow it.
    bool edit();

    virtual void activeChanged() {}
    virtual void dataSetChanged() {}                // rows changed as a whole: open, refresh, post, delete
    virtual void dataSetScrolled() {}               // the current row moved
    virtual void recordChanged(Field* /*field*/) {} // a field of the current row changed; null: all
    virtual void editingChanged() {}                // the table's state changed
    // Write the control's pending edit into its field: before a post, a move, a refresh, a change of
    // index, link or filter, and a close of a row being edited.
    virtual void updateData() {}

private:
    DataSource* m_source = nullptr;
};

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    void setDataSet(Table* table);
    Table* dataSet() const { return m_table; }
    void setAutoEdit(bool on) { m_autoEdit = on; }
    bool autoEdit() const { return m_autoEdit; }
    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }

    // Internal to the engine: the table notifies its sources.
    enum class Event { ActiveChanged, DataSetChanged, Scrolled, RecordChanged, StateChanged, UpdateData };
    void notify(Event event, Field* field = nullptr);

signals:
    void activeChanged();
    void dataChanged();
    void scrolled();
    void recordChanged(tz::db::Field* field);
    void stateChanged();

private:
    friend class DataLink;
    void attach(DataLink* link);
    void detach(DataLink* link);

    QPointer<Table> m_table;
    QList<DataLink*> m_links;
    bool m_autoEdit = true;
    bool m_enabled = true;
};

} // namespace tz::db

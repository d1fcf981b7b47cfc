/*
 * A Table is one cursor over a TableStore that every cursor on the same file shares. open acquires
 * the store, builds Field objects and fills a TableView with row ids ordered by the current index
 * and narrowed by a master link, a range and a record filter; moves and edits then work on
 * m_position and on m_buffer, the copy of the current row. Changing the index, filter or master
 * only marks the view stale and captures the pending order and link; freshView and syncView
 * rebuild it when it is next used. The store's generation tells a cursor that another cursor
 * wrote, and dataEvent reports every change to the attached data sources.
 */
#include "platform/db/Table.h"

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/EngineTexts.h"
#include "platform/db/Errors.h"
#include "platform/db/TableStore.h"
#include "platform/db/TableView.h"

#include <algorithm>
#include <cmath>

namespace tz::db {

using Event = DataSource::Event;

// Makes the detail follow its master's moves while the master is open.
class Table::MasterLink : public DataLink {
public:
    // All three notifications go to masterChanged, which does nothing while the detail is closed.
    explicit MasterLink(Table& detail) : m_detail(detail) {}
    void activeChanged() override { m_detail.masterChanged(); }
    void dataSetChanged() override { m_detail.masterChanged(); }
    void dataSetScrolled() override { m_detail.masterChanged(); }

private:
    Table& m_detail;
};

Table::Table(QObject* parent) : QObject(parent), m_view(std::make_unique<TableView>()) {}

// A failing close cannot be reported from here, so its error is dropped. The sources are then told
// to let go, over a copy of m_sources so the loop is unaffected if setDataSet changes the list.
Table::~Table() {
    try {
        close();
    } catch (...) {
        // destruction cannot report; the journal keeps the file whole
    }
    m_masterLink.reset();
    for (DataSource* s : QList<DataSource*>(m_sources))
        s->setDataSet(nullptr);
}

// The name used in error texts: once a file has been resolved, its engine path; before that, the
// table name as set.
QString Table::describe() const {
    return m_filePath.isEmpty() ? m_tableName : enginePath(m_filePath);
}

void Table::requireActive() const {
    if (!active())
        throw DatabaseError(engineText(EngineText::ClosedDataSet).arg(describe()));
}

// Edit and Insert are the only states that hold a row being typed; any other state throws
// ErrNotEditing.
void Table::requireEditing() const {
    requireActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw EngineError(ErrNotEditing, engineText(EngineText::NotEditing).arg(describe()));
}

// Database, table name and exclusive mode decide which file is opened and how, so they can change
// only while closed.
void Table::setDatabaseName(const QString& name) {
    if (active())
        throw DatabaseError(engineText(EngineText::OpenTableDatabase).arg(describe()));
    m_databaseName = name;
}

void Table::setTableName(const QString& name) {
    if (active())
        throw DatabaseError(engineText(EngineText::OpenTableName).arg(describe()));
    m_tableName = name;
}

void Table::setExclusive(bool on) {
    if (active())
        throw DatabaseError(engineText(EngineText::OpenTableExclusive).arg(describe()));
    m_exclusive = on;
}

// On an open table, a row being edited is posted or cancelled first, and an unknown index throws
// before the name changes. The view is then marked stale, keeping the current row; a closed table
// only stores the name, which open checks.
void Table::setIndexName(const QString& name) {
    if (active()) {
        checkBrowseMode();
        if (!m_store->indexColumns(name))
            throw EngineError(ErrNoSuchIndex, engineText(EngineText::NoSuchIndex).arg(name, describe()));
    }
    m_indexName = name;
    if (active()) {
        invalidateView(true);
        dataEvent(int(Event::DataSetChanged));
    }
}

// Turning the filter on or off does not keep the position: the lazy rebuild puts the cursor on the
// first row with bof set.
void Table::setFiltered(bool on) {
    if (on == m_filtered)
        return;
    if (active())
        checkBrowseMode();
    m_filtered = on;
    if (active()) {
        invalidateView(false);
        dataEvent(int(Event::DataSetChanged));
    }
}

// No edit is ended and no event is sent here; only an open, filtered table is marked stale,
// keeping its current row.
void Table::setFilterFields(const QString& fields) {
    m_filterFields = fields;
    if (active() && m_filtered)
        invalidateView(true);
}

// fieldByName throws for an unknown field; the store reports its own failure as an optional error,
// which is rethrown.
void Table::makeRangeIndex(const QString& field) {
    requireActive();
    if (const auto failure = m_store->ensureIndexOn(fieldByName(field).fieldName()))
        throw *failure;
}

// A table cannot be its own master. Setting or clearing the link marks the view stale through
// masterChanged.
void Table::setMasterSource(DataSource* source) {
    if (masterSource() == source)
        return;
    if (!source) {
        m_masterLink.reset();
    } else {
        if (source->dataSet() == this)
            throw DatabaseError(engineText(EngineText::OwnMaster).arg(describe()));
        m_masterLink = std::make_unique<MasterLink>(*this);
        m_masterLink->setDataSource(source);
    }
    masterChanged();
}

DataSource* Table::masterSource() const {
    return m_masterLink ? m_masterLink->dataSource() : nullptr;
}

void Table::setMasterFields(const QString& fields) {
    if (fields == m_masterFields)
        return;
    m_masterFields = fields;
    masterChanged();
}

// Only creates the file from the field and index definitions; the table stays closed.
void Table::createTable() {
    if (active())
        throw DatabaseError(engineText(EngineText::CreateOpenTable).arg(describe()));
    const QString path = resolveTableFile(m_databaseName, m_tableName);
    TableStore::create(path, m_fieldDefs, m_indexDefs);
}

// The layout is the same only if count, names, types and sizes all match. Each Field is entered
// under its exact name and its lower-case name, which findField relies on.
void Table::buildFields() {
    const FieldDefs& defs = m_store->fields();
    bool same = static_cast<int>(m_fields.size()) == defs.size();
    for (int i = 0; same && i < defs.size(); ++i)
        same = m_fields[i]->fieldName() == defs[i].name && m_fields[i]->dataType() == defs[i].type &&
               m_fields[i]->size() == defs[i].size;
    // field objects outlive a close and reopen when the layout stays, as persistent fields do
    if (same)
        return;
    m_fields.clear();
    m_fieldsByName.clear();
    for (int i = 0; i < defs.size(); ++i) {
        m_fields.push_back(std::make_unique<Field>(*this, i, defs[i]));
        m_fieldsByName.insert(defs[i].name, m_fields.back().get());
        m_fieldsByName.insert(defs[i].name.toLower(), m_fields.back().get());
    }
}

// The index is checked on the acquired store before m_store is set, so a bad index name leaves the
// table closed. If building the view fails, the cursor is detached and the state set back to
// Inactive before the error goes on, so afterOpen fires only on success.
void Table::open() {
    if (active())
        return;
    fire(m_events.beforeOpen);
    m_filePath = resolveTableFile(m_databaseName, m_tableName);
    m_dbHandle.folder = resolveDatabaseFolder(m_databaseName);
    auto store = TableStore::acquire(m_filePath, m_exclusive);
    if (!store->indexColumns(m_indexName))
        throw EngineError(ErrNoSuchIndex,
                          engineText(EngineText::NoSuchIndex).arg(m_indexName, enginePath(m_filePath)));
    m_store = std::move(store);
    m_store->attachCursor(this);
    buildFields();
    m_state = DataSetState::Browse;
    m_modified = false;
    try {
        rebuildView(false);
    } catch (...) {
        m_state = DataSetState::Inactive;
        m_store->detachCursor(this);
        m_store.reset();
        throw;
    }
    dataEvent(int(Event::ActiveChanged));
    fire(m_events.afterOpen);
}

// The order matters: state and view are reset first, the store is moved to a local so the table no
// longer holds it, the cursor is detached and the sources are told, and only then is the store's
// posted work committed.
void Table::close() {
    if (!active())
        return;
    // the controls hand over what was typed, so that the discarded row is the one the user saw
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        dataEvent(int(Event::UpdateData));
    fire(m_events.beforeClose);
    // a row still being edited is discarded, as the dataset does on closing
    m_state = DataSetState::Inactive;
    m_modified = false;
    m_view->dropReader(*m_store);
    m_view->rows.clear();
    m_stale = false;
    m_position = -1;
    m_eof = m_bof = true;
    auto store = std::move(m_store);
    store->detachCursor(this);
    dataEvent(int(Event::ActiveChanged));
    store->commit();
    store.reset();
    fire(m_events.afterClose);
}

void Table::setActive(bool on) {
    on ? open() : close();
}

// The i-th master field is matched against the i-th column of the current index. E.g. master
// fields "CustNo;Region" with an index on (CustNo, Region, Date) link CustNo and Region to the
// master's current values. An index with fewer columns than names throws. Without an active master
// or master fields, the result is empty with no columns.
QList<Value> Table::masterValues(QStringList& detailColumns) const {
    detailColumns.clear();
    Table* master = masterSource() ? masterSource()->dataSet() : nullptr;
    if (!master || !master->active() || m_masterFields.isEmpty())
        return {};
    const QStringList names = m_masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList keys = m_store->indexColumns(m_indexName).value_or(QStringList());
    if (keys.size() < names.size())
        throw DatabaseError(
            engineText(EngineText::IndexNotForMaster)
                .arg(m_masterFields,
                     m_indexName.isEmpty() ? engineText(EngineText::PrimaryIndex) : m_indexName, describe()));
    QList<Value> values;
    for (int i = 0; i < names.size(); ++i) {
        detailColumns << keys[i];
        values << master->fieldByName(names[i].trimmed()).value();
    }
    return values;
}

// A stale query uses the order and link captured by invalidateView; a fresh one reads them now.
// m_judgedColumn maps a field index to its column in the judged row, column 0 being the rowid,
// with -1 for a field not fetched. With no filter fields, every field i is column i+1. E.g.
// "Name;Qty" with Name at index 2 and Qty at 5 gives judgedFields {2,5}, column 1 for Name and
// column 2 for Qty; a repeated name is fetched once.
ViewQuery Table::viewQuery(bool stale) {
    ViewQuery q;
    if (stale) {
        q.orderColumns = m_staleOrder;
        q.orderIndex = m_staleIndexName;
        q.linkColumns = m_staleLinkColumns;
        q.linkValues = m_staleLinkValues;
    } else {
        q.orderColumns = m_store->indexColumns(m_indexName).value_or(QStringList());
        q.orderIndex = m_indexName;
        q.linkValues = masterValues(q.linkColumns);
    }
    m_judgedColumn.clear();
    if (!m_filtered)
        return q;
    if (m_filterRange)
        if (const std::optional<FilterRange> range = m_filterRange(*this)) {
            q.rangeColumn = fieldByName(range->field).fieldName();
            q.rangeFrom = range->from;
            q.rangeTo = range->to;
        }
    m_judgedColumn.assign(m_fields.size(), -1);
    if (m_filterFields.trimmed().isEmpty()) {
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_judgedColumn[i] = static_cast<int>(i) + 1;
    } else {
        for (const QString& name : m_filterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int index = fieldByName(name.trimmed()).index();
            if (m_judgedColumn[index] < 0) {
                q.judgedFields.push_back(index);
                m_judgedColumn[index] = static_cast<int>(q.judgedFields.size());
            }
        }
    }
    return q;
}

// No filter, or no handler, gives an empty judge. Otherwise each candidate row is exposed through
// m_judging while the handler runs, so its field reads come from that row; the row is accepted
// unless the handler clears accept. m_judging is reset on an error as well.
std::function<bool(sqlite3_stmt*)> Table::judge() {
    if (!m_filtered || !m_filter)
        return {};
    return [this](sqlite3_stmt* row) {
        bool accept = true;
        m_judging = row;
        try {
            m_filter(*this, accept);
        } catch (...) {
            m_judging = nullptr;
            throw;
        }
        m_judging = nullptr;
        return accept;
    };
}

// stale: the order and link of the pending change; keptFromChange: the row kept is the one current
// at that change
void Table::rebuildView(bool keepPosition, bool stale, bool keptFromChange) {
    // kept takes the row and position captured when the view went stale; otherwise the current row
    // is kept. After the build, that row is looked up; if it has gone, the old position is
    // clamped, e.g. old position 7 in a view of 5 rows gives 4. bof is set when the position is
    // not kept or nothing is shown; eof only when nothing is shown.
    const bool kept = keptFromChange && keepPosition;
    m_stale = false;
    const qint64 keep = kept ? m_staleKeepRow : keepPosition ? rowIdAt(m_position) : 0;
    const int oldPosition = kept ? m_staleKeepPosition : m_position;
    m_view->build(*m_store, viewQuery(stale), judge());
    const int size = static_cast<int>(m_view->rows.size());
    int position = size > 0 ? 0 : -1;
    if (keepPosition && size > 0) {
        const int found = keep ? m_view->find(keep) : -1;
        position = found >= 0 ? found : std::clamp(oldPosition, 0, size - 1);
    }
    m_position = position;
    m_bof = !keepPosition || size == 0;
    m_eof = size == 0;
    loadCurrent();
}

// Order and master row are taken at once, as a rebuild would take them; the record filter judges at
// the next read.
void Table::invalidateView(bool keepPosition) {
    // The first invalidation records the current row. A further one, while a pending change that
    // did not keep the position is still unbuilt, records the row that change would have made
    // current: its first row, at position 0. If the pending change kept the position, the row
    // recorded first stays.
    if (keepPosition && !m_stale) {
        m_staleKeepRow = rowIdAt(m_position);
        m_staleKeepPosition = m_position;
    } else if (keepPosition && !m_staleKeepsPosition) {
        // the row a rebuild for the pending change would have made current
        m_staleKeepRow = m_view->firstRow(*m_store, viewQuery(true), judge());
        m_staleKeepPosition = 0;
    }
    m_staleKeepsPosition = keepPosition;
    // The order and link are captured now, so a master that moves before the rebuild does not
    // change what this change shows.
    m_staleOrder = m_store->indexColumns(m_indexName).value_or(QStringList());
    m_staleIndexName = m_indexName;
    m_staleLinkValues = masterValues(m_staleLinkColumns);
    m_stale = true;
}

// const readers rebuild the stale view through a const_cast, so every read sees the pending
// change.
void Table::freshView() const {
    if (m_stale && active())
        const_cast<Table*>(this)->rebuildView(m_staleKeepsPosition, true, true);
}

void Table::syncView() {
    // other cursors of this process are seen at every move; other programs at open and refresh
    if (!active())
        return;
    freshView();
    // A different generation means another cursor on the store wrote since this view was built.
    if (m_view->generation != m_store->generation())
        rebuildView(true);
}

qint64 Table::rowIdAt(int position) const {
    // 0 stands for no row throughout: bookmarks, rowValue and the kept row all test for it.
    if (position < 0 || position >= static_cast<int>(m_view->rows.size()))
        return 0;
    return m_view->rows[position];
}

void Table::loadCurrent() {
    // Every change flag is cleared on each load. m_currentReadIn records the store's lock epoch at
    // the read, 0 when no row was read; edit and post compare it to learn whether the file was let
    // go of since.
    m_changed.assign(m_store->fields().size(), false);
    if (m_position >= 0 && m_view->readAt(*m_store, m_position, m_buffer)) {
        m_currentReadIn = m_store->lockEpoch();
        return;
    }
    m_currentReadIn = 0;
    m_buffer.assign(m_store->fields().size(), Value());
}

void Table::fire(const DataSetEvent& event) {
    if (event)
        event(*this);
}

void Table::scrollTo(int position, bool markBof, bool markEof) {
    // Listeners see the order beforeScroll, the new position and flags, the loaded row,
    // afterScroll, and then the Scrolled event.
    fire(m_events.beforeScroll);
    m_position = position;
    m_bof = markBof;
    m_eof = markEof;
    loadCurrent();
    fire(m_events.afterScroll);
    dataEvent(int(Event::Scrolled));
}

// UpdateData first lets controls hand over what was typed. A modified row is then posted, an
// unmodified one cancelled; a failing post throws and leaves the row in editing.
void Table::checkBrowseMode() {
    requireActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
        dataEvent(int(Event::UpdateData));
        if (m_modified)
            post();
        else
            cancel();
    }
}

void Table::first() {
    checkBrowseMode();
    syncView();
    const bool empty = m_view->rows.empty();
    // An empty view leaves the cursor at position -1 with both bof and eof.
    scrollTo(empty ? -1 : 0, true, empty);
}

void Table::last() {
    checkBrowseMode();
    syncView();
    const int size = static_cast<int>(m_view->rows.size());
    // In an empty view, size - 1 is -1, and bof is set as well.
    scrollTo(size - 1, size == 0, true);
}

void Table::next() {
    checkBrowseMode();
    syncView();
    if (m_position + 1 < static_cast<int>(m_view->rows.size()))
        scrollTo(m_position + 1, false, false);
    else if (!m_eof) // a step forward leaves the beginning even when it meets the end at once
        m_bof = false, m_eof = true;
}

void Table::prior() {
    checkBrowseMode();
    syncView();
    if (m_position > 0)
        scrollTo(m_position - 1, false, false);
    else if (!m_bof)
        m_eof = false, m_bof = true;
}

// Returns the steps actually taken. E.g. at position 3 of 5, moveBy(4) moves 1 and sets eof; at
// position 1, moveBy(-3) moves -1 and sets bof. Without a move, no scroll event is sent, but an
// overshoot still sets the flag.
int Table::moveBy(int distance) {
    checkBrowseMode();
    syncView();
    const int size = static_cast<int>(m_view->rows.size());
    if (size == 0) {
        m_eof = m_bof = true;
        return 0;
    }
    const int from = m_position;
    const int target = std::clamp(from + distance, 0, size - 1);
    const int moved = target - from;
    if (moved != 0)
        scrollTo(target, false, false);
    // only a step that could not be taken in full meets the end
    if (from + distance >= size)
        m_eof = true;
    if (from + distance < 0)
        m_bof = true;
    return moved;
}

// A closed table shows no row, so it counts as empty, as a dataset's emptiness test answers.
bool Table::isEmpty() const {
    if (!active())
        return true;
    if (m_stale) {
        // only emptiness is asked: the view stays stale, and the walk ends at the first row shown
        auto& self = const_cast<Table&>(*this);
        return !m_view->anyRow(*m_store, self.viewQuery(true), self.judge());
    }
    // A table inserting its first row is not empty: the new row counts.
    return m_view->rows.empty() && m_state != DataSetState::Insert;
}

bool Table::eof() const {
    freshView();
    return m_eof;
}

bool Table::bof() const {
    freshView();
    return m_bof;
}

void Table::refresh() {
    checkBrowseMode();
    // The store looks for changes made by other programs, which moves alone do not see.
    m_store->checkExternalChange();
    if (m_stale) {
        // one build for the pending change and the refresh, which reads the link afresh
        rebuildView(m_staleKeepsPosition, false, true);
        // After this build, bof follows only whether anything is shown, whether or not the
        // position was kept.
        m_bof = m_view->rows.empty();
    } else {
        rebuildView(true);
    }
    dataEvent(int(Event::DataSetChanged));
}

// Editing an empty view starts an insert instead; calling it while editing already does nothing.
void Table::edit() {
    requireActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    syncView();
    if (m_view->rows.empty()) {
        insert();
        return;
    }
    // a row read while the file was let go of may have been deleted by another program since
    if (m_currentReadIn != m_store->lockEpoch() && !m_store->hasRow(rowIdAt(m_position)))
        refuseRow(EngineText::EditRow, ErrRowGone, EngineText::ReasonRowGone);
    fire(m_events.beforeEdit);
    // m_asRead only gets its size here; storeFieldValue fills each slot with the value as read
    // when that field is first changed.
    m_asRead.resize(m_buffer.size());
    m_state = DataSetState::Edit;
    m_modified = false;
    dataEvent(int(Event::StateChanged));
    fire(m_events.afterEdit);
}

void Table::startNewRow(bool atEnd) {
    checkBrowseMode();
    syncView();
    fire(m_events.beforeInsert);
    const int size = static_cast<int>(m_view->rows.size());
    // insert puts the new row at the current position, or at 0 when there is none; append puts it
    // after the last row. rowCount, currentRow and rowValue show it there as an extra row.
    m_insertAt = atEnd ? size : std::max(m_position, 0);
    m_buffer.assign(m_store->fields().size(), Value());
    m_changed.assign(m_store->fields().size(), false);
    m_state = DataSetState::Insert;
    m_modified = false;
    m_bof = m_eof = false;
    dataEvent(int(Event::StateChanged));
    dataEvent(int(Event::DataSetChanged));
    fire(m_events.afterInsert);
}

void Table::insert() {
    startNewRow(false);
}

void Table::append() {
    startNewRow(true);
}

void Table::post() {
    requireEditing();
    dataEvent(int(Event::UpdateData));
    fire(m_events.beforePost);
    // the before-post handler may have cancelled the row: then nothing is stored
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    const FieldDefs& defs = m_store->fields();
    // An AutoInc field is exempt from the required check, as the file fills it.
    for (int i = 0; i < defs.size(); ++i)
        if (defs[i].required && defs[i].type != FieldType::AutoInc && m_buffer[i].isNull())
            throw DatabaseError(engineText(EngineText::FieldRequired).arg(defs[i].name, describe()));

    // Whether the view was current is taken before this write, whose changed() call moves the
    // generation on.
    const bool upToDate = m_view->generation == m_store->generation();
    const bool inserting = m_state == DataSetState::Insert;
    qint64 rowId = rowIdAt(m_position);
    if (inserting) {
        m_store->beginWrite();
        sqlite3_stmt* st = m_store->insertRow();
        int n = 0;
        // The insert binds every field but the AutoInc one, in field order, and the new rowid
        // becomes the AutoInc value.
        for (int i = 0; i < defs.size(); ++i)
            if (i != m_store->autoIncField())
                TableStore::bind(st, ++n, m_buffer[i], defs[i].type);
        m_store->write(st, EngineText::StoreRow);
        rowId = sqlite3_last_insert_rowid(m_store->db());
        if (m_store->autoIncField() >= 0)
            m_buffer[m_store->autoIncField()] = Value(static_cast<int>(rowId));
    } else if (m_modified) {
        m_store->beginWrite();
        // while the process has held the file since the read, no other program can have changed the row
        if (m_currentReadIn != m_store->lockEpoch())
            requireRowAsRead(rowId);
        // Only changed fields are bound, in field order, and the rowid comes last; e.g. with
        // fields 1 and 3 changed, ?1 and ?2 take their values and ?3 the rowid. An update that
        // touches no row means another program deleted it.
        sqlite3_stmt* st = m_store->updateRow(m_changed);
        int n = 0;
        for (int i = 0; i < defs.size(); ++i)
            if (m_changed[i])
                TableStore::bind(st, ++n, m_buffer[i], defs[i].type);
        sqlite3_bind_int64(st, n + 1, rowId);
        if (m_store->write(st, EngineText::StoreRow) == 0)
            refuseRow(EngineText::StoreRow, ErrRowGone, EngineText::ReasonRowGone);
        // The view's cached copy of the row is dropped, so later reads fetch the stored values.
        m_view->forget(rowId);
    }
    if (inserting || m_modified) {
        // what was posted is what the file holds, and nobody else writes it until it is let go of
        m_currentReadIn = m_store->lockEpoch();
        m_store->changed();
        // Only a view that was current adopts the new generation, so writes by other cursors are
        // still picked up by a later rebuild. An edit with nothing changed writes nothing and just
        // returns to Browse.
        if (upToDate) {
            // the posted row moves to its place in the index order; link and filter are not judged again
            if (inserting)
                m_position = m_view->insert(*m_store, rowId, m_insertAt);
            else if (m_view->orderedBy(m_changed))
                m_position = m_view->place(*m_store, m_position);
            m_view->generation = m_store->generation();
        } else {
            // another cursor wrote meanwhile: take in its rows and stand on the posted one
            rebuildView(true);
            if (const int found = m_view->find(rowId); found >= 0 && found != m_position) {
                m_position = found;
                loadCurrent();
            }
        }
    }
    m_state = DataSetState::Browse;
    m_modified = false;
    m_changed.assign(defs.size(), false);
    m_eof = m_bof = false;
    dataEvent(int(Event::StateChanged));
    dataEvent(int(Event::DataSetChanged));
    fire(m_events.afterPost);
}

// The typed values are discarded by reloading the current row from the view; bof is set at the
// first row or with no row.
void Table::cancel() {
    requireActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    fire(m_events.beforeCancel);
    m_state = DataSetState::Browse;
    m_modified = false;
    loadCurrent();
    m_bof = m_position <= 0;
    m_eof = m_view->rows.empty();
    dataEvent(int(Event::StateChanged));
    dataEvent(int(Event::DataSetChanged));
    fire(m_events.afterCancel);
}

// Deleting the row being inserted just cancels it.
void Table::remove() {
    requireActive();
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    syncView();
    if (m_view->rows.empty())
        throw EngineError(ErrEmptyTable, engineText(EngineText::EmptyDataSet).arg(describe()));
    fire(m_events.beforeDelete);
    const qint64 rowId = rowIdAt(m_position);
    m_store->beginWrite();
    sqlite3_stmt* st =
        m_store->statement(QStringLiteral("DELETE FROM %1 WHERE rowid=?1").arg(m_store->quotedTable()));
    sqlite3_bind_int64(st, 1, rowId);
    // No row deleted means another program removed it first.
    const bool deleted = m_store->write(st, EngineText::DeleteRow) > 0;
    const bool upToDate = m_view->generation == m_store->generation();
    m_store->changed();
    m_view->forget(rowId);
    m_view->erase(m_position);
    if (upToDate)
        m_view->generation = m_store->generation();
    // E.g. deleting position 4 of 5 leaves 4 rows, sets wasLast and moves to position 3 with eof;
    // deleting position 1 stays at 1, which now shows the next row.
    const int size = static_cast<int>(m_view->rows.size());
    // the row after the deleted one becomes current; past the last row the cursor stands at the end
    const bool wasLast = m_position >= size;
    m_position = std::min(m_position, size - 1);
    m_state = DataSetState::Browse;
    m_modified = false;
    // a row another program deleted first is gone as asked; what else it changed is shown too
    if (deleted)
        loadCurrent();
    else
        rebuildView(true);
    m_eof = wasLast || m_view->rows.empty();
    m_bof = m_position <= 0;
    dataEvent(int(Event::StateChanged));
    dataEvent(int(Event::DataSetChanged));
    fire(m_events.afterDelete);
}

// Pending edits end first, and the view's reader is dropped before all rows are removed, as close
// drops it before the store lets go. The rebuilt view starts at its first row.
void Table::emptyTable() {
    checkBrowseMode();
    m_view->dropReader(*m_store);
    m_store->removeAllRows();
    m_store->changed();
    rebuildView(false);
    dataEvent(int(Event::DataSetChanged));
}

Field& Table::field(int index) const {
    if (index < 0 || index >= fieldCount())
        throw DatabaseError(engineText(EngineText::FieldOutOfRange).arg(describe()));
    return *m_fields[index];
}

// A lookup by a name in other case, e.g. "CUSTNO", misses the exact key and finds the field
// through its lower-case key "custno".
Field* Table::findField(const QString& name) const {
    if (Field* exact = m_fieldsByName.value(name))
        return exact;
    return m_fieldsByName.value(name.toLower());
}

Field& Table::fieldByName(const QString& name) const {
    if (Field* f = findField(name))
        return *f;
    throw EngineError(ErrNoSuchField, engineText(EngineText::NoSuchField).arg(name, describe()));
}

Value Table::currentValue(int fieldIndex) const {
    // While a filter judges a row, a fetched field comes from the statement and any other field
    // from the view's cached row, keyed by the rowid in column 0. m_judgedColumn has entries only
    // when filtered, which is the only time judge sets m_judging.
    if (m_judging) {
        if (const int column = m_judgedColumn[fieldIndex]; column >= 0)
            return TableStore::column(m_judging, column, m_store->fields()[fieldIndex].type);
        return (*m_view->cached(*m_store, sqlite3_column_int64(m_judging, 0)))[fieldIndex];
    }
    requireActive();
    freshView();
    return m_buffer[fieldIndex];
}

// Values are converted to the field's type before they are stored. A null clears any field, an
// AutoInc one included, while a non-null AutoInc value throws. E.g. a Date of 45000.75 is stored
// as 45000, while a Timestamp keeps the fraction; an Alpha field of size 3 stores "abcd" as "abc".
// An infinite or NaN number throws.
void Table::storeFieldValue(int fieldIndex, const Value& v) {
    requireEditing();
    const FieldDef& def = m_store->fields()[fieldIndex];
    // an overflowed or undefined result is never stored, whatever computed it
    const auto finite = [&](double x) {
        if (!std::isfinite(x))
            throw DatabaseError(engineText(EngineText::NotFiniteValue).arg(def.name, describe()));
        return x;
    };
    Value stored;
    if (!v.isNull()) {
        switch (def.type) {
        case FieldType::AutoInc:
            throw DatabaseError(engineText(EngineText::FieldReadOnly).arg(def.name, describe()));
        case FieldType::Integer:
            stored = Value(static_cast<int>(v.toInt()));
            break;
        case FieldType::Number:
            stored = Value(finite(v.toDouble()));
            break;
        case FieldType::Date:
            stored = Value::date(std::floor(finite(v.toDayNumber())));
            break;
        case FieldType::Timestamp:
            stored = Value::date(finite(v.toDayNumber()));
            break;
        case FieldType::Logical:
            stored = Value(v.toBool());
            break;
        // A text field holds no empty text: it is then empty, that is null.
        case FieldType::Alpha:
            if (const QString text = v.toString().left(def.size); !text.isEmpty())
                stored = Value(text);
            break;
        case FieldType::Memo:
            if (const QString text = v.toString(); !text.isEmpty())
                stored = Value::memo(text);
            break;
        }
    }
    // In Edit, the value as read is kept on a field's first change, so requireRowAsRead can
    // compare it with the file.
    if (m_state == DataSetState::Edit && !m_changed[fieldIndex])
        m_asRead[fieldIndex] = m_buffer[fieldIndex];
    m_buffer[fieldIndex] = stored;
    m_changed[fieldIndex] = true;
    m_modified = true;
    dataEvent(int(Event::RecordChanged), m_fields[fieldIndex].get());
}

// A linear scan of the view's rows in order, through the row cache. A null matches only a null.
// Two texts compare with the case option, and PartialKey makes only the last key a prefix test;
// other values use Value::compare. E.g. "Name;City" with {"Smith","Lon"} and PartialKey matches
// City "London". A count of values that differs from the fields throws; without a match, the
// cursor stays put and the result is false.
bool Table::locate(const QString& fields, const QList<Value>& values, LocateOptions options) {
    checkBrowseMode();
    syncView();
    const QStringList names = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QList<int> columns;
    for (const QString& n : names)
        columns << fieldByName(n.trimmed()).index();
    if (columns.size() != values.size())
        throw DatabaseError(engineText(EngineText::LocateValues).arg(describe()));
    const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    auto matches = [&](const Value& have, const Value& want, bool lastKey) {
        if (have.isNull() || want.isNull())
            return have.isNull() && want.isNull();
        if (have.isText() && want.isText()) {
            const QString h = have.toString(), w = want.toString();
            return (lastKey && (options & PartialKey)) ? h.startsWith(w, cs) : h.compare(w, cs) == 0;
        }
        return Value::compare(have, want) == 0;
    };
    for (int r = 0; r < m_view->rows.size(); ++r) {
        const std::vector<Value>* row = m_view->cached(*m_store, m_view->rows[r]);
        bool all = true;
        for (int k = 0; all && k < columns.size(); ++k)
            all = matches((*row)[columns[k]], values[k], k == columns.size() - 1);
        if (all) {
            scrollTo(r, false, false);
            return true;
        }
    }
    return false;
}

void Table::forEachRow(const QString& fields, const std::function<void(const std::vector<Value>&)>& row) {
    checkBrowseMode();
    syncView();
    std::vector<int> indexes;
    for (const QString& name : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        indexes.push_back(fieldByName(name.trimmed()).index());
    m_view->forEachRow(*m_store, indexes, row);
}

int Table::recordCount() const {
    requireActive();
    freshView();
    return static_cast<int>(m_view->rows.size());
}

int Table::recNo() const {
    requireActive();
    freshView();
    // -1 while inserting; otherwise 1-based, so an empty view, at position -1, gives 0.
    if (m_state == DataSetState::Insert)
        return -1;
    return m_position + 1;
}

void Table::setRecNo(int recNo) {
    checkBrowseMode();
    syncView();
    const int size = static_cast<int>(m_view->rows.size());
    if (size == 0)
        return;
    // Out-of-range numbers are clamped: 0 or less goes to the first row, beyond the count to the
    // last.
    scrollTo(std::clamp(recNo, 1, size) - 1, false, false);
}

Bookmark Table::bookmark() const {
    requireActive();
    freshView();
    const qint64 id = rowIdAt(m_position);
    // Only a cursor standing on a row gives a valid bookmark.
    return Bookmark{id, id != 0};
}

bool Table::bookmarkValid(const Bookmark& mark) const {
    freshView();
    return active() && mark.valid && m_view->find(mark.rowId) >= 0;
}

void Table::gotoBookmark(const Bookmark& mark) {
    checkBrowseMode();
    syncView();
    const int found = mark.valid ? m_view->find(mark.rowId) : -1;
    if (found < 0)
        throw EngineError(ErrRecordNotFound, engineText(EngineText::RecordNotFound).arg(describe()));
    scrollTo(found, false, false);
}

// Calls nest: events stay held until as many enableControls calls have been made.
void Table::disableControls() {
    ++m_disableCount;
}

void Table::enableControls() {
    if (m_disableCount == 0)
        return;
    // Only if events were held back, one StateChanged is sent, then DataSetChanged or, for a
    // closed table, ActiveChanged. An extra enableControls does nothing.
    if (--m_disableCount == 0 && m_changedWhileDisabled) {
        m_changedWhileDisabled = false;
        dataEvent(int(Event::StateChanged));
        dataEvent(active() ? int(Event::DataSetChanged) : int(Event::ActiveChanged));
    }
}

void Table::flush() {
    // Commits the work the store has posted for every cursor on the file, not only this one's.
    requireActive();
    m_store->commit();
}

// The next three serve row-by-row displays, where an inserted row is an extra row at m_insertAt.
int Table::rowCount() const {
    if (!active())
        return 0;
    freshView();
    return static_cast<int>(m_view->rows.size()) + (m_state == DataSetState::Insert ? 1 : 0);
}

int Table::currentRow() const {
    if (!active())
        return -1;
    freshView();
    return m_state == DataSetState::Insert ? m_insertAt : m_position;
}

// E.g. with m_insertAt 2, row 2 shows the new row's buffer and row 3 shows view row 2. In Edit,
// the current row shows the edited buffer.
Value Table::rowValue(int row, int fieldIndex) const {
    requireActive();
    freshView();
    if (row == currentRow() && m_state != DataSetState::Browse)
        return m_buffer[fieldIndex];
    if (m_state == DataSetState::Insert && row > m_insertAt)
        --row;
    const qint64 id = rowIdAt(row);
    if (id == 0)
        return Value();
    if (m_state == DataSetState::Browse && row == m_position)
        return m_buffer[fieldIndex];
    return (*m_view->cached(*m_store, id))[fieldIndex];
}

// The target row id is taken before checkBrowseMode, because posting or cancelling an inserted row
// changes the positions. A target that has left the view causes no move.
void Table::moveToRow(int row) {
    freshView();
    if (row == currentRow())
        return;
    if (m_state == DataSetState::Insert && row > m_insertAt)
        --row;
    const qint64 target = rowIdAt(row);
    checkBrowseMode();
    syncView();
    const int found = m_view->find(target);
    if (found >= 0)
        scrollTo(found, false, false);
}

void Table::attachSource(DataSource* source) {
    // A source is listed only once, so it is notified once per event.
    if (!m_sources.contains(source))
        m_sources.append(source);
}

void Table::detachSource(DataSource* source) {
    m_sources.removeAll(source);
}

// Called inside the write transaction, so that nobody can change the row between this read and the
// post. The values are compared as read, so a value the engine cannot write back exactly (a fraction
// of a day in a date field) never makes a row unsavable.
void Table::requireRowAsRead(qint64 rowId) {
    std::vector<Value> stored;
    if (!m_view->read(*m_store, rowId, stored))
        refuseRow(EngineText::StoreRow, ErrRowGone, EngineText::ReasonRowGone);
    // Every field is compared: a changed one against its value as read, an unchanged one against
    // the buffer. A different type counts as a change too.
    for (size_t i = 0; i < stored.size(); ++i) {
        const Value& read = m_changed[i] ? m_asRead[i] : m_buffer[i];
        if (stored[i].type() != read.type() || stored[i] != read)
            refuseRow(EngineText::StoreRow, ErrRowChanged, EngineText::ReasonRowChanged);
    }
}

// Whatever was typed into the row goes; the view shows the file again before the action ends with
// the error, so that nothing looks saved.
void Table::refuseRow(EngineText action, int code, EngineText reason) {
    // The state goes back to Browse before refresh, because refresh's checkBrowseMode would
    // otherwise post or cancel the refused row.
    m_state = DataSetState::Browse;
    m_modified = false;
    m_store->changed(); // the other cursors on the file read it afresh too
    refresh();
    dataEvent(int(Event::StateChanged));
    throw EngineError(
        code, engineText(EngineText::ActionFailed).arg(engineText(action), engineText(reason), describe()));
}

void Table::dataEvent(int event, Field* field) {
    // UpdateData still goes through while controls are disabled, so typed text reaches the buffer
    // before a post; any other event only notes that something changed. The loop runs over a copy
    // of the source list.
    if (m_disableCount > 0 && event != int(Event::UpdateData)) {
        m_changedWhileDisabled = true;
        return;
    }
    for (DataSource* s : QList<DataSource*>(m_sources))
        s->notify(static_cast<Event>(event), field);
}

void Table::notifySources(int event, Field* field) {
    dataEvent(event, field);
}

// A row being edited is posted or cancelled, and the view goes stale without keeping the position,
// so the detail starts at its first row for the new master row.
void Table::masterChanged() {
    if (!active())
        return;
    checkBrowseMode();
    invalidateView(false);
    dataEvent(int(Event::DataSetChanged));
}

} // namespace tz::db

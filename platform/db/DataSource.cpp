/*
 * Connects one table to any number of data-aware links: the table calls notify(), which calls each
 * link's matching virtual method and then emits the matching Qt signal. A link registers by
 * calling setDataSource(), which leaves its old source first. The source holds its table through a
 * QPointer, detaches from it when destroyed, and also clears the source of every remaining link.
 * While the source is disabled, only ActiveChanged gets through.
 */
#include "platform/db/DataSource.h"

#include "platform/db/Table.h"

namespace tz::db {

// Leaving the source here means the source never calls back into a destroyed link.
DataLink::~DataLink() {
    setDataSource(nullptr);
}

void DataLink::setDataSource(DataSource* source) {
    if (source == m_source)
        return;
    if (m_source)
        m_source->detach(this);
    m_source = source;
    if (m_source)
        m_source->attach(this);
}

Table* DataLink::dataSet() const {
    return m_source ? m_source->dataSet() : nullptr;
}

bool DataLink::active() const {
    Table* t = dataSet();
    return t && t->active();
}

// Returns false unless the table is active and the source enabled; a table in Browse is put into
// edit only when autoEdit is on. The result is true only if the table ends up in Edit or Insert,
// so with autoEdit off a browsing table gives false.
bool DataLink::edit() {
    Table* t = dataSet();
    if (!t || !t->active() || !m_source->enabled())
        return false;
    if (t->state() == DataSetState::Browse && m_source->autoEdit())
        t->edit();
    return t->state() == DataSetState::Edit || t->state() == DataSetState::Insert;
}

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::~DataSource() {
    if (m_table)
        m_table->detachSource(this);
    // Iterates over a copy, because each setDataSource(nullptr) calls detach(), which removes the
    // link from m_links during the loop.
    for (DataLink* link : QList<DataLink*>(m_links))
        link->setDataSource(nullptr);
}

void DataSource::setDataSet(Table* table) {
    if (table == m_table)
        return;
    if (m_table)
        m_table->detachSource(this);
    m_table = table;
    if (m_table)
        m_table->attachSource(this);
    // ActiveChanged is sent even when the new table is null, so links and listeners see that the
    // source now has no table.
    notify(Event::ActiveChanged);
}

void DataSource::setEnabled(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    notify(Event::ActiveChanged);
}

void DataSource::attach(DataLink* link) {
    if (!m_links.contains(link))
        m_links.append(link);
}

void DataSource::detach(DataLink* link) {
    m_links.removeAll(link);
}

void DataSource::notify(Event event, Field* field) {
    if (!m_enabled && event != Event::ActiveChanged)
        return;
    // Iterates over a copy, because a handler may attach or detach links. The contains() check
    // skips any link detached earlier in this same pass, while links attached during the pass are
    // not called until the next event.
    for (DataLink* link : QList<DataLink*>(m_links)) {
        if (!m_links.contains(link))
            continue;
        switch (event) {
        case Event::ActiveChanged:
            link->activeChanged();
            break;
        case Event::DataSetChanged:
            link->dataSetChanged();
            break;
        case Event::Scrolled:
            link->dataSetScrolled();
            break;
        case Event::RecordChanged:
            link->recordChanged(field);
            break;
        case Event::StateChanged:
            link->editingChanged();
            break;
        case Event::UpdateData:
            link->updateData();
            break;
        }
    }
    switch (event) {
    case Event::ActiveChanged:
        emit activeChanged();
        break;
    case Event::DataSetChanged:
        emit dataChanged();
        break;
    case Event::Scrolled:
        emit scrolled();
        break;
    case Event::RecordChanged:
        emit recordChanged(field);
        break;
    case Event::StateChanged:
        emit stateChanged();
        break;
    // UpdateData has no signal: only links hear it, so they can write their pending edits.
    case Event::UpdateData:
        break;
    }
}

} // namespace tz::db

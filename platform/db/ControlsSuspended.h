#pragma once

#include "platform/db/Table.h"

namespace tz::db {

// Suspends the display of a table's controls for a walk and resumes it however the walk ends.
class ControlsSuspended {
public:
    explicit ControlsSuspended(Table& table) : m_table(table) { m_table.disableControls(); }
    ~ControlsSuspended() { m_table.enableControls(); }
    ControlsSuspended(const ControlsSuspended&) = delete;
    ControlsSuspended& operator=(const ControlsSuspended&) = delete;

private:
    Table& m_table;
};

} // namespace tz::db

#pragma once

#include "platform/db/Table.h"

namespace tz::db {

// Suspends the display of a table's controls for a walk and resumes it however the walk ends.
class ControlsSuspended {
public:
    explicit ControlsSuspended(Table& table) : table_(table) { table_.disableControls(); }
    ~ControlsSuspended() { table_.enableControls(); }
    ControlsSuspended(const ControlsSuspended&) = delete;
    ControlsSuspended& operator=(const ControlsSuspended&) = delete;

private:
    Table& table_;
};

} // namespace tz::db

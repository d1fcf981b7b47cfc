#pragma once

class QKeyEvent;
class QWidget;

namespace tz::forms {

// The keyboard's way out of a grid, where Tab goes from cell to cell: Ctrl+Tab and Ctrl+Shift+Tab.
bool leavesGrid(const QKeyEvent& event);
// Moves the focus to the window's control after or before the grid, as Tab would were the grid and
// whatever it holds one control; false for any other key.
bool leaveGrid(QWidget& grid, const QKeyEvent& event);

} // namespace tz::forms

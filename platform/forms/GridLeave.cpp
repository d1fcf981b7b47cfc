/*
 * Lets Ctrl+Tab and Ctrl+Shift+Tab move the focus out of a grid: leaveGrid walks the focus chain
 * from the grid to the first control outside it that Tab could reach.
 */
#include "platform/forms/GridLeave.h"

#include <QKeyEvent>
#include <QWidget>

namespace tz::forms {

namespace {

QWidget* neighbour(QWidget& grid, bool forward) {
    for (QWidget* w = forward ? grid.nextInFocusChain() : grid.previousInFocusChain(); w != &grid;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (!grid.isAncestorOf(w) && w->window() == grid.window() && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

} // namespace

bool leavesGrid(const QKeyEvent& event) {
    // Shift and keypad are masked off, so Ctrl+Shift+Tab matches while Alt+Ctrl+Tab does not.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return modifiers == Qt::ControlModifier && (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab);
}

bool leaveGrid(QWidget& grid, const QKeyEvent& event) {
    if (!leavesGrid(event))
        return false;
    const bool forward = event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier);
    if (QWidget* next = neighbour(grid, forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // True even when no neighbour is found, so the key is still taken.
    return true;
}

} // namespace tz::forms

#pragma once

#include "app/archive/ArchiveWindow.h"

// Disables a window's action, help and exit buttons while a copy or restore runs; every way out
// of it, an error included, enables them again.
class ButtonLock {
public:
    ButtonLock(ArchiveWindow& window, QAbstractButton* action) : m_window(window), m_action(action) {
        m_window.lockButtons(m_action, true);
    }
    ~ButtonLock() { m_window.lockButtons(m_action, false); }
    ButtonLock(const ButtonLock&) = delete;
    ButtonLock& operator=(const ButtonLock&) = delete;

private:
    ArchiveWindow& m_window;
    QAbstractButton* m_action;
};

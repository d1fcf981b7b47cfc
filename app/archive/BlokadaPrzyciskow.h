#pragma once

#include "app/archive/OknoArchiwum.h"

// Disables a window's action, help and exit buttons while a copy or restore runs; every way out
// of it, an error included, enables them again.
class BlokadaPrzyciskow {
public:
    BlokadaPrzyciskow(TOknoArchiwum& window, QAbstractButton* action) : m_window(window), m_action(action) {
        m_window.zablokujPrzyciski(m_action, true);
    }
    ~BlokadaPrzyciskow() { m_window.zablokujPrzyciski(m_action, false); }
    BlokadaPrzyciskow(const BlokadaPrzyciskow&) = delete;
    BlokadaPrzyciskow& operator=(const BlokadaPrzyciskow&) = delete;

private:
    TOknoArchiwum& m_window;
    QAbstractButton* m_action;
};

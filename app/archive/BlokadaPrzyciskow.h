#pragma once

#include "app/archive/OknoArchiwum.h"

// Disables a window's action, help and exit buttons while a copy or restore runs; every way out
// of it, an error included, enables them again.
class BlokadaPrzyciskow {
public:
    BlokadaPrzyciskow(TOknoArchiwum& window, QAbstractButton* action) : window_(window), action_(action) {
        window_.zablokujPrzyciski(action_, true);
    }
    ~BlokadaPrzyciskow() { window_.zablokujPrzyciski(action_, false); }
    BlokadaPrzyciskow(const BlokadaPrzyciskow&) = delete;
    BlokadaPrzyciskow& operator=(const BlokadaPrzyciskow&) = delete;

private:
    TOknoArchiwum& window_;
    QAbstractButton* action_;
};

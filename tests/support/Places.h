#pragma once

#include <QList>
#include <QRect>
#include <ostream>

class QWidget;

// Where each control stands in its window, so that a move inside any panel shows.
QList<QRect> placesIn(const QWidget& window, const QList<QWidget*>& controls);

// Places read as "x,y wxh" in a failure.
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

/*
 * Maps each control's top-left corner into the window and pairs it with the control's size.
 */
#include "tests/support/Places.h"

#include <QWidget>

QList<QRect> placesIn(const QWidget& window, const QList<QWidget*>& controls) {
    QList<QRect> places;
    for (const QWidget* control : controls)
        places << QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
    return places;
}

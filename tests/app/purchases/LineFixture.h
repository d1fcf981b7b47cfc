#pragma once

#include "platform/db/Value.h"
#include "tests/app/purchases/TowaryFixture.h"
#include "tests/support/Printers.h"

#include <QList>
#include <QPair>

using Fields = QList<QPair<QString, tz::db::Value>>;

// The review window over purchase lines whose every field a test may give.
class LineFixture : public TowaryFixture {
protected:
    // Appends a purchase line of the supplier on the day with the given fields; returns its Numer.
    int addLineOn(int supplier, const QDate& day, const Fields& fields);
    // Appends a basic good with the symbol; returns its Numer.
    int addGood(const QString& symbol);
    // A field of a stored line, read without moving the shared purchase cursor.
    tz::db::Value stored(int line, const QString& field) const;
    // The line the shared purchase cursor is on.
    static int currentLine();
    // Puts the shared purchase cursor on the line.
    static void goToLine(int line);
};

// A line as purchase recording writes it: net 2.35, mark "22", quantity 3, gross price 2.87.
Fields recordedLine();

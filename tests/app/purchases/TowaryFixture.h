#pragma once

#include "platform/db/Value.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/support/FixedToday.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <functional>

// The program started with a fixed today; rows are added to the shared tables directly, and the
// review window is used as the main window's command shows it.
class TowaryFixture : public ProgramFixture {
protected:
    const FixedToday m_today{QDate(2025, 1, 15)};

    // Appends a supplier and returns its Numer.
    int addSupplier(const QString& symbol);
    // Appends a row with the fields given to a table file of the data folder; returns its Numer.
    static int appendRow(const QString& file, const QList<QPair<QString, tz::db::Value>>& fields);
    // Appends a purchase line of that supplier with the fields given, the others empty; returns its Numer.
    static int addLine(int supplier, const QList<QPair<QString, tz::db::Value>>& fields);
    // Appends a purchase line of that supplier; an invalid day leaves the date empty.
    void addPurchase(int supplier, const QDate& day, double net, double vat = 0, double gross = 0,
                     const QString& symbol = QStringLiteral("TOWAR"));
    // Runs `inside` while the review window is shown modally by the main window's command.
    void inReview(const std::function<void()>& inside);
    // Picks a period kind in the list as the user does.
    void pickKind(int kind);
    // Stored totals of a supplier, read without moving the shared supplier cursor.
    QList<double> storedTotals(int supplier) const;
    // Lines the purchase table shows.
    int viewCount() const;
};

double dayNumber(const QDate& day);
